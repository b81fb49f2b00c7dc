// Establishes who is behind a connection. Until the backend has vouched for the phone's session,
// its commands wait; a connection that it does not vouch for is closed.
#pragma once

#include "backend/table/table_backend.h"
#include "session/player_manager.h"
#include "session/server/session_links.h"
#include "table_core/state/player_state.h"

namespace rummy {

using SessionVerifier =
    std::function<void(const QString& ticket, std::function<void(const SessionVerdict&)> done)>;

// Lives as long as the player object.
class Admission : public QObject {
 public:
  Admission(PlayerManager& player, SessionVerifier verify);
  ~Admission() override;
  Q_DISABLE_COPY_MOVE(Admission)

  // Gives `command` its body, which runs only for a verified player, and in the order of arrival.
  template <net::Route kRoute, class... Args, class Body>
  void Handle(net::TypedOperation<kRoute, Args...>& command, Body body) {
    command.Handle([this, body](const Args&... args) {
      if (verified_) {
        Recheck();
        return static_cast<void>(body(args...));
      }
      Hold([=] { body(args...); });
    });
  }

  // The id, the name and the balances are the backend's; only the picture is the phone's to choose.
  PlayerData RecordFor(const RummyGameData& table) const;

 private:
  void PresentSession(const QString& ticket);
  void Conclude(const SessionVerdict& verdict);
  void Hold(engine::Action command);
  // A link acts: once in a while its session is asked about again, and a link whose player has
  // been banned or has signed out since is closed.
  void Recheck();
  void UpdatePlayerData(const QByteArray& playerDataRaw);

  PlayerManager& player_;
  // Found while the player is whole: a child goes in the middle of its player's destruction. The
  // scene keeps it for longer than any player.
  SessionLinks* links_;
  SessionVerifier verify_;
  bool presented_ = false;
  bool verified_ = false;
  QString ticket_;
  double checked_at_ = 0;
  bool rechecking_ = false;
  std::vector<engine::Action> held_;
  PlayerData record_;
};

}  // namespace rummy
