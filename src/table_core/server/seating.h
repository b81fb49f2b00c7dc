// Who is at the table: the waiting list, the seats, and every way of leaving them.
#pragma once

#include "table_core/server/table.h"

namespace rummy {

class Seating {
 public:
  explicit Seating(Table& table) : table_(table), state_(table.state) {}

  // Gives the newcomer a fresh record and the lowest free position on the screen.
  void AddPlayersToWaitingList(PlayerData player, bool isSpectator);
  void ToggleSpectatorUsers();
  // Seats the waiting, arms the countdown when there are enough, and falls back to waiting when
  // one is left alone.
  // `isGameStarted`: the countdown runs already.
  void AddPlayersToGame(bool isGameStarted);

  // Sends away those who are due to leave.
  void WorkOffRemoveList();
  // Sends away everyone, seated or waiting, who cannot pay the entry.
  void KickPlayersShortOfBalance();
  void KickForBalance(const QString& playerId);
  // Takes the player off the table at once, and tells their phone why.
  void InactiveUserKick(const QString& playerId, const QString& message);
  // Takes the player's seat, else waiting place, at once, and tells the room that the player left.
  // Publishing is the caller's.
  void RemoveFromGameByServer(const QString& playerID);
  // Ends the stay of everyone in the room but `spared`, whether they got as far as the waiting list
  // or not.
  void RemoveAllMembers(const std::vector<QString>& spared = {});

  void CheckForRemoveAllBots();
  void RemoveAllBot();
  // The first computer player seated, else the first waiting; an empty seat when there is none.
  PlayerState GetBotInGame() const;

 private:
  void SeatWaitingPlayers();
  void RemovePlayerByServer(const QString& playerId);
  void RemovePlayerByServer(const PlayerState& seat) { RemovePlayerByServer(seat.Id()); }
  // Ends a member's stay in the room, with the record if the player has one.
  void EndStay(const QString& playerId);

  Table& table_;
  GameState& state_;
};

}  // namespace rummy
