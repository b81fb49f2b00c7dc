// Fills the free seats of a table with computer players, one every two or three seconds.
#pragma once

#include "bots/bot_script.h"
#include "table_core/server/seating.h"

namespace rummy {

class BotSeating {
 public:
  // So that one person can fill any table.
  static constexpr int botLimit = kMaxSeats - 1;

  BotSeating(Table& table, Seating& seating, BotScript script)
      : table_(table), state_(table.state), seating_(seating), script_(std::move(script)) {}

  // When the room is hosted for play with computer players.
  void AddFirstBot() { AddBotIfRequired(); }
  // Starts the wait for the next one afresh, if the table wants one.
  void AddBotIfRequired();
  // Once the room has taken the player: one already seated keeps its seat; any other waits for
  // the next round with a fresh record and the lowest free position.
  void CheckBotStatus(const PlayerData& bot);

 private:
  bool WantsBot() const;
  bool HasRoomForBot() const;
  void FetchBot();
  void Seat(const PlayerData& bot);

  Table& table_;
  GameState& state_;
  Seating& seating_;
  BotScript script_;
  engine::TaskHandle wait_;
};

}  // namespace rummy
