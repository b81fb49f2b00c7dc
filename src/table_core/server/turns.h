// Whose turn it is: passing it on, its time limit, and the reshuffle between two turns.
#pragma once

#include "table_core/server/table.h"

namespace rummy {

class Turns {
 public:
  explicit Turns(Table& table) : table_(table), state_(table.state) {}

  // The seat, if it is that player's and may act now.
  PlayerState* SeatToAct(const QString& playerId) const;

  void GiveTurn(PlayerState& seat);
  // Passes the turn; ends the round instead when one player is left, and holds the table for a
  // reshuffle when the closed deck is empty. `updatestate` publishes the table afterwards, for
  // callers that are not answering a request; `delay` plays no part.
  void NextPlayerTurn(int delay = 0, bool updatestate = false);
  // The next seat after `currentPlayerIndex` that may play, or -1; going past the last seat starts
  // another round of the table. Unless `isCheck`, the current seat's turn ends.
  int NextPlayerIndex(int currentPlayerIndex, bool isCheck);
  void EndRound(PlayerState& winner);
  void StopTimer() { timer_.Stop(); }
  // Has every phone of the table show the shuffle. The reshuffle itself does not call it: the
  // phones start their shuffle from the published state.
  void SuffleCardsServer() const { table_.manager.SuffleCardsClient(); }

  // What is done when the seat on turn has run out of time.
  void SetTimeOutAction(engine::Action action) { on_time_out_ = std::move(action); }

 private:
  void PassTurn();
  engine::Routine StartPlayerTimer(QString playerID);
  engine::Routine SufflingCardsServer();

  Table& table_;
  GameState& state_;
  engine::Action on_time_out_;
  engine::TaskHandle timer_;  // Of the turn, or of the reshuffle.
};

}  // namespace rummy
