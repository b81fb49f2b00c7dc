// From an armed table to the deal: the countdown, the match's creation and its entries.
#pragma once

#include "table_core/server/cashier.h"
#include "table_core/server/dealer.h"
#include "table_core/server/seating.h"

namespace rummy {

class Countdown {
 public:
  Countdown(Table& table, Seating& seating, Cashier& cashier, Dealer& dealer)
      : table_(table), state_(table.state), seating_(seating), cashier_(cashier), dealer_(dealer) {}

  // Does nothing while a countdown runs.
  void Start();
  // Ends the running countdown, if any, and shows the room to newcomers again.
  void Cancel();
  // From the first charge to the deal nobody sits down or gets up.
  bool AreSeatsFixed() const { return seats_fixed_; }

 private:
  engine::Routine StartGameTimerServer();
  engine::Routine GetMatchToken();
  engine::Routine CollectEntries(bool* paid);
  bool CloseEntries(const std::vector<PendingDebit>& debits);
  void BeginMatch();

  Table& table_;
  GameState& state_;
  Seating& seating_;
  Cashier& cashier_;
  Dealer& dealer_;
  engine::TaskHandle timer_;
  engine::TaskHandle match_creation_;
  bool seats_fixed_ = false;
};

}  // namespace rummy
