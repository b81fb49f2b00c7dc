// The two offers between the rounds of a six-seat Pool match: buying back in, and splitting the
// prize.
#pragma once

#include <map>

#include "table_core/server/farewells.h"

namespace rummy {

class PoolOffers {
 public:
  PoolOffers(Table& table, Cashier& cashier, Farewells& farewells)
      : table_(table), state_(table.state), cashier_(cashier), farewells_(farewells) {}

  // After a round that left the match open: makes whichever offer the totals call for, if any.
  void MakeOffer();
  // Each holds the table until its offer has closed, and sends away those for whom the match ends.
  engine::Routine RejoinWindow();
  engine::Routine SplitWindow();

  // The seat is back in the match only once the ledger has taken its fee.
  bool UpdateRejoin(const QString& playerId);
  void DeclineRejoin(const QString& playerId);
  bool UpdateSplitPrice(const QString& playerId);

 private:
  void SplitPoolPrice(const std::vector<PlayerState*>& survivors);
  PlayerState* SeatToAnswerRejoin(const QString& playerId) const;
  void CompleteRejoin(const QString& playerId);
  bool HasEveryoneAccepted();
  void PayShares();

  Table& table_;
  GameState& state_;
  Cashier& cashier_;
  Farewells& farewells_;
  // Each answer to the open rejoin offer: the fee's debit, or null for a no.
  std::map<QString, PendingDebit> rejoin_answers_;
  // The seats publish their shares in single precision, which is not enough to pay by.
  std::map<QString, double> shares_;
};

}  // namespace rummy
