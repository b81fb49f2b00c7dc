// The services, the table server and any number of phones in one process: the code that ships, on
// the virtual clock and in-memory links.
#pragma once

#include <QPointer>
#include <list>

#include "backend/table/script_runner.h"
#include "foundation/pages/alert_popup.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/net/memory_link.h"
#include "session/game_controller.h"
#include "session/phone/signed_in_player.h"
#include "session/phone/table_session.h"
#include "session/server/table_room_manager.h"
#include "support/fake_device.h"
#include "support/test_services.h"

namespace rummy::test {

class World;

RummyGameData TableOf(GameMode mode, int seats, int boot = 1, CashType money = CashType::SILVER,
                      int pool_point = 101);

// Dials through another dialer, and can slip anything into the latest link.
class TapDialer final : public net::Dialer {
 public:
  explicit TapDialer(net::Dialer& through) : through_(through) {}

  std::unique_ptr<net::Link> Dial() override;
  // Sends `message` as it stands, if the latest link is still there.
  void SendRaw(const QByteArray& message);
  // The arguments of every call `call` of the type `type_name` that its links received, as the
  // wire has them.
  std::vector<net::Reader> CallsOf(std::string_view type_name, const char* call) const;

 private:
  net::Dialer& through_;
  QPointer<net::Link> latest_;
  QList<QByteArray> received_;
};

// A phone that is signed in, and has the network session but no screens.
class Phone final : public SignedInPlayer {
 public:
  Phone(World& world, const QString& player_id, const QString& name, const QHostAddress& address);

  const BackendPlayerData& Record() const override { return record; }
  QString Ticket() const override { return ticket; }
  const QString& id() const { return record.BackendID; }

  void Enter(const RummyGameData& table);
  GameController& app() const { return scene.Get<GameController>(); }
  TableSession& session() const { return scene.Get<TableSession>(); }
  AlertPopuphandler& alert() const { return scene.Get<AlertPopuphandler>(); }
  // Empty while no alert is shown.
  QString AlertText() const { return alert().IsShown() ? alert().alertMessage() : QString(); }
  bool IsLoading() const;
  // Seated or waiting, as far as the phone knows.
  bool IsAtTable() const;

  BackendPlayerData record;
  QString ticket;
  device::FakeDevice device;
  http::MemoryClient web;
  net::MemoryDialer dialer;
  TapDialer tap{dialer};
  engine::Scene scene;
};

struct WorldOptions {
  std::uint64_t seed = 1;
  bool bots = false;
  // The table server moves money by the services' scripts, run in this process.
  bool scripts = false;
  services::Options services;
};

// Runs a script line on the services here, a tenth of a second later.
class InProcessScripts final : public ScriptRunner {
 public:
  explicit InProcessScripts(engine::Scheduler& clock, TestServices& services)
      : tasks_(clock), services_(services) {}

  void ExecuteProcessTerminal(const QString& command,
                              std::function<void(const ScriptOutput&)> onComplete) override;

  QStringList names;  // Of the scripts run, in order.

 private:
  engine::Tasks tasks_;
  TestServices& services_;
};

class World {
 public:
  // Of chips and of cash, for the players of `AddPhone`.
  static constexpr double kStartingBalance = 10000;

  explicit World(const WorldOptions& options = {});

  // A second phone with the same name is the same player on another device.
  Phone& AddPhone(const QString& name,
                  const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
  TableRoomManager& rooms() const { return server.Get<TableRoomManager>(); }
  // The oldest room's, to read or to rig.
  GameState& state() const { return rooms().roomList().front().gameManager.gameState; }

  engine::VirtualScheduler clock;
  engine::SeededRandom random;
  http::MemoryWeb web{clock};
  TestServices services;
  InProcessScripts scripts{clock, services};
  net::MemoryListener listener{clock};
  http::MemoryClient server_web{web};
  engine::Scene server{clock, random};
  std::list<Phone> phones;

 private:
  std::map<QString, QString> ids_by_name_;
};

}  // namespace rummy::test
