// Brings the player from a room that has let them in to a seat, or a waiting place, at its table.
#pragma once

#include "backend/player/backend_player_data.h"
#include "session/phone/table_session.h"

namespace rummy {

// The preference that holds the room last entered.
inline constexpr auto kLastEnteredRoom = "LastEnteredRoom";

// Runs on the phone's own player object, and ends with it.
class JoinFlow {
 public:
  JoinFlow(PlayerManager& player, TableSession& session) : player_(player), session_(session) {}

  void Start() { player_.tasks().Restart(routine_, WaitAndCheckJoinStatus()); }
  // Sends the signed-in player's record, and applies it to the object here too.
  void SendPlayerData() const;
  // For a player whom the table has stopped listing: waits for the table to list them again,
  // asking for the seat once a wait has gone unanswered. Nothing while the join or an earlier
  // wait is under way, or once the player has left.
  void WaitAgain();

 private:
  engine::Routine WaitAndCheckJoinStatus();
  // `ask_first`: the request goes out at once, not only after a wait.
  engine::Routine WaitForPlayerInGameState(bool ask_first = true);
  void CheckJoinStatus();
  bool IsAtTable() const;
  void UpdatePlayerDataClient(const BackendPlayerData& record, bool iscash) const;
  void InitGameData() const;

  PlayerManager& player_;
  TableSession& session_;
  engine::TaskHandle routine_;
  engine::TaskHandle WaitForPlayerInGameStateCoroutine;
};

}  // namespace rummy
