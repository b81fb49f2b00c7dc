// The deal, and the toss that decides who opens the round.
#pragma once

#include "table_core/server/turns.h"

namespace rummy {

class Dealer {
 public:
  Dealer(Table& table, Turns& turns) : table_(table), state_(table.state), turns_(turns) {}

  // Shuffles new decks, cuts the wild card, turns up the open card and deals every seat its toss
  // card and a hand of `cardCount` cards. Needs nothing but chance, so that the fairness of deals
  // can be measured.
  static void Deal(GameState& state, engine::RandomSource& random, int cardCount = kCardCount,
                   const RummyRules::Note& note = {});
  void Deal();
  // Does nothing while the toss runs.
  void StartToss();

 private:
  engine::Routine TossProcessServer();

  Table& table_;
  GameState& state_;
  Turns& turns_;
  engine::TaskHandle toss_;
};

}  // namespace rummy
