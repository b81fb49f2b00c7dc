// The shower's declaration, and the losers' after it. The server scores every hand itself. Each
// declaration says whether it was accepted, and none publishes.
#pragma once

#include "table_core/server/moves.h"

namespace rummy {

class Declarations {
 public:
  Declarations(Table& table, Turns& turns, Moves& moves, Cashier& cashier)
      : table_(table), state_(table.state), turns_(turns), moves_(moves), cashier_(cashier) {}

  // Starts the shower's time limit, unless it runs.
  void OpenWindow();
  // A hand of 0 points wins; any other is a wrong show.
  bool DeclareShow(const QString& playerId, const QByteArray& data);
  // A computer player shows and declares in one move, and only with a hand that wins.
  bool botDeclare(const QString& playerId, const CardData& finishCard, const GroupList& groups);

  bool UpdateDeclareLossMaster(const QString& playerId, const QByteArray& data);
  // Declares a loser at the points that its seat holds.
  void DeclareFor(PlayerState& seat);

 private:
  engine::Routine CheckDeclardMaster();
  void TakeArrangement(PlayerState& seat, const QByteArray& data) const;
  void UpdateDeclareSuccessMaster(const QString& playerId, const QByteArray& data);
  void UpdateDeclareFailedMaster(const QString& playerId, const QByteArray& data);

  Table& table_;
  GameState& state_;
  Turns& turns_;
  Moves& moves_;
  Cashier& cashier_;
  engine::TaskHandle window_;
};

}  // namespace rummy
