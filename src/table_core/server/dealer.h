// The deal, and the toss that decides who opens the round.
#pragma once

#include "table_core/server/turns.h"

namespace rummy {

class Dealer {
 public:
  Dealer(Table& table, Turns& turns) : table_(table), state_(table.state), turns_(turns) {}

  void Deal();
  // Does nothing while the toss runs.
  void StartToss();

 private:
  void DealTo(PlayerState& seat);
  engine::Routine TossProcessServer();

  Table& table_;
  GameState& state_;
  Turns& turns_;
  engine::TaskHandle toss_;
};

}  // namespace rummy
