// What a finished round does to the pot and the running totals, by mode.
#pragma once

#include "table_core/server/cashier.h"
#include "table_core/server/pool_offers.h"

namespace rummy {

class Settlement {
 public:
  Settlement(Table& table, Cashier& cashier, PoolOffers& offers)
      : table_(table), state_(table.state), cashier_(cashier), offers_(offers) {}

  // Once every loser has declared.
  void Settle(PlayerState& winner);

 private:
  void LogScores(const PlayerState& winner) const;
  void SettlePoints(PlayerState& winner);
  void SettleDeals(PlayerState& winner);
  void SettlePool(PlayerState& winner);
  void LogRoundWinner(const PlayerState& winner) const;
  void AwardPot(PlayerState& winner);

  Table& table_;
  GameState& state_;
  Cashier& cashier_;
  PoolOffers& offers_;
};

}  // namespace rummy
