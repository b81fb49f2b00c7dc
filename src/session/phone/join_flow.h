// A player object's way on a phone: to the table controller of its room, onto the table's seats or
// waiting places, and to the seat view that shows the player.
#pragma once

#include "backend/player/backend_player_data.h"
#include "session/phone/table_session.h"

namespace rummy {

// The preference that holds the room last entered.
inline constexpr auto kLastEnteredRoom = "LastEnteredRoom";

// Lives on every player object of a phone, and ends with it.
class JoinFlow : public QObject {
  Q_OBJECT

 public:
  // The player object is its parent.
  JoinFlow(PlayerManager& player, TableSession& session);
  // That of a phone's player object.
  static JoinFlow& Of(const PlayerManager& player) {
    return *player.findChild<JoinFlow*>(QString(), Qt::FindDirectChildrenOnly);
  }

  // Registers the object with the table controller once it knows its player and a table is there.
  void Enable();
  // `isMine`: a room reply has let the signed-in player in, and this is their object.
  void Start(bool isMine);
  // Sends the signed-in player's record, and applies it to the object here too.
  void SendPlayerData() const;
  // For a player whom the table has stopped listing: waits for the table to list them again,
  // asking for the seat once a wait has gone unanswered. Nothing while the join or an earlier
  // wait is under way, or once the player has left.
  void WaitAgain();

  // A computer player's object, on a phone only: binds its seat view.
  void InitilizeBot();
  // Binds the object to a seat view once the table knows it; `reset` asks for a new view even
  // when one is bound. The routine is the object's own, or that of `owner` when the table
  // controller starts it for the object: stopping the object's routines then leaves it running.
  void StartInitPlayerManager(bool reset, engine::Tasks* owner = nullptr);
  // Applies a seat record to the object and its seat view. A record without a player is ignored.
  void UpdatePlayerState(const PlayerState& ps);
  // The join check: acts only on the signed-in player's object.
  void CheckJoinStatus();
  void ClientDisconnect();

 private:
  engine::Routine AddPlayerManager();
  engine::Routine WaitAndCheckJoinStatus(bool isMine);
  engine::Routine WaitForPlayerInGameState();
  engine::Routine InitPlayerManager(bool reset);
  void UpdatePlayerDataClient(const BackendPlayerData& record, bool iscash) const;
  void InitGameData() const;
  // Whether the table lists the player, seated or waiting.
  bool IsListed(const QString& id) const;
  const QString& SignedInID() const;

  PlayerManager& player_;
  TableSession& session_;
  engine::TaskHandle routine_;
};

}  // namespace rummy
