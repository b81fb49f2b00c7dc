// The shipped programs, each in a process of its own, and phones without screens that reach them
// over real sockets.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "foundation/table_entry.h"
#include "platform/engine/real_scheduler.h"
#include "platform/http/socket_client.h"
#include "platform/net/socket_link.h"
#include "session/phone/phone_session.h"
#include "support/world.h"

namespace rummy::test {

inline constexpr int kPatienceMs = 90'000;

// Starts a program from the build and gives the address that it says it listens on.
QUrl Launch(QProcess& process, const QString& program, const QStringList& words);

// A phone without screens, signed in as a guest of its own device. A phone that comes back on the
// same device is handed the preferences that the device kept.
class RemotePhone final : public SignedInPlayer {
 public:
  RemotePhone(const QUrl& services, net::Dialer& dialer, const QString& device_id,
              const QVariantMap& preferences = {});
  RemotePhone(const QUrl& services, const QUrl& server, const QString& device_id,
              const QVariantMap& preferences = {});

  const BackendPlayerData& Record() const override { return record; }
  QString Ticket() const override { return ticket; }

  void Enter(const RummyGameData& table);
  // Waits until the phone is at its table.
  bool Seated() const;
  const GameState* State() const;
  const PlayerState* Seat() const;
  PlayerManager& Player() const { return *scene.Get<TableSession>().localPlayer(); }

  bool signed_in = false;
  BackendPlayerData record;
  QString ticket;
  engine::RealScheduler clock;
  engine::SecureRandom random;
  http::SocketClient web{clock};
  std::optional<net::SocketDialer> own_dialer;
  device::FakeDevice device;
  engine::Scene scene;

 private:
  void Start(const QUrl& services, net::Dialer& dialer);
};

// A data folder with the services and the table server running on it.
class Programs {
 public:
  ~Programs();
  // Gives the services' address, or an invalid one. `port` 0 takes any free one.
  QUrl StartServices(int port = 0, const QStringList& more = {});
  // With `scripts`, the table server moves money by running the services' scripts.
  QUrl StartServer(bool scripts = false, const QStringList& more = {});

  // What the operator sees of a player's chips or cash.
  double Chips(const QString& player);
  double Cash(const QString& player);
  QString Operate(const QStringList& words);
  // Stops both and says whether each ended by itself and cleanly.
  bool StopBoth();

  QTemporaryDir data;
  QProcess services;
  QProcess server;
  QUrl services_url;
  QUrl server_url;
};

// Seats the phones at `table` one after the other, so that each finds the room of the first, and
// waits until the turns have begun.
bool SitDownForTurns(const std::vector<RemotePhone*>& phones, const RummyGameData& table);
// The phone on turn drops, which ends a round of two and costs it twenty points; gives that phone.
RemotePhone& DropOnTurn(RemotePhone& one, RemotePhone& other);
// Waits until the phone sees its round over.
bool RoundOver(const RemotePhone& phone);

// Waits until `holds`, or the patience runs out.
bool Until(const std::function<bool()>& holds, int patience_ms = kPatienceMs);
// Waits until the program has ended, or the patience runs out.
bool Finished(QProcess& process);

}  // namespace rummy::test
