// Plays the turns of a table's computer players at a person's pace, through the same moves.
#pragma once

#include "bots/turn_plan.h"
#include "table_core/server/table_flow.h"

namespace rummy {

class BotBehaviour {
 public:
  // `cardCount`: the cards of a dealt hand.
  BotBehaviour(TableFlow& flow, int cardCount)
      : flow_(flow), table_(flow.table), card_count_(cardCount) {}

  void CheckBotTurn();

 private:
  engine::Routine BotActivities(QString playerId);
  TurnPlan Plan(const PlayerState& seat) const;
  void Take(const QString& playerId, Pile pile);
  void ArrangeDealtHands();
  double ThinkingTime() const;
  // Into the device log.
  Slots::Log Log() const;
  void LogOpenPile() const;

  TableFlow& flow_;
  Table& table_;
  const int card_count_;
  engine::TaskHandle turn_;
  std::pair<QString, double> turn_in_play_;  // Whose it is, and when it began.
};

}  // namespace rummy
