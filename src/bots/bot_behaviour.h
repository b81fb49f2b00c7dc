// Plays the turns of a table's computer players at a person's pace, through the same moves.
#pragma once

#include <map>
#include <optional>

#include "bots/turn_plan.h"
#include "table_core/server/table_flow.h"

namespace rummy {

class BotBehaviour {
 public:
  // `cardCount`: the cards of a dealt hand.
  BotBehaviour(TableFlow& flow, int cardCount)
      : flow_(flow), table_(flow.table), card_count_(cardCount) {}

  // At every change in the turns, and again every 6 s while a computer player is on turn: prompts
  // that player.
  void CheckBotTurn();
  // Starts a run of the turn, unless the last one began less than 5 s ago and is still at work;
  // then it asks again 2 s later, at most 5 times over.
  void SetBotAction(const QString& playerId);

 private:
  // One computer player's way through its turn. A turn takes two runs: the first takes a card,
  // the second throws or shows.
  struct Bot {
    bool isTurnCompleted = false;  // The last run took a card.
    double cardTakenTime = -1e9;   // When the last run began.
    int retryCount = 0;
    engine::TaskHandle run;
    std::optional<TurnPlan> plan;  // From the take to the throw.
    double planned_turn = 0;       // The turn time that the plan belongs to.
  };

  engine::Routine BotActivities(QString playerId);
  // Past its time the player takes the closed card, to throw it again at its next run; one that
  // holds a card already throws what it meant to at once.
  void PickandDropCloseCard(const QString& playerId);
  TurnPlan Plan(const PlayerState& seat) const;
  void Take(const QString& playerId, const TurnPlan& plan);
  bool VerifyAndBotDeclard(const QString& playerId, const TurnPlan& plan);
  engine::Routine VerifyAndBotDiscard(QString playerId, TurnPlan plan);
  void BotDiscard(const QString& playerId, const TurnPlan& plan);
  void TurnEnded(const QString& playerId);
  void ArrangeDealtHands();
  double ThinkingTime() const;
  // Into the device log.
  Slots::Log Log() const;
  void LogOpenPile() const;

  TableFlow& flow_;
  Table& table_;
  const int card_count_;
  std::map<QString, Bot> bots_;
  engine::TaskHandle check_again_;
};

}  // namespace rummy
