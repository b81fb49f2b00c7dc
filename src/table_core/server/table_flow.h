// The collaborators that run one table, each given the ones above it that it uses.
#pragma once

#include "table_core/server/countdown.h"
#include "table_core/server/round_result.h"

namespace rummy {

struct TableFlow {
  explicit TableFlow(Table& table) : table(table) {}

  Table& table;
  Cashier cashier{table};
  Seating seating{table};
  Presence presence{table};
  Turns turns{table};
  Dealer dealer{table, turns};
  Countdown countdown{table, seating, cashier, dealer};
  Moves moves{table, turns, cashier};
  Declarations declarations{table, turns, moves, cashier};
  Farewells farewells{table, seating, cashier};
  PoolOffers offers{table, cashier, farewells};
  Settlement settlement{table, cashier, offers};
  RoundReset reset{table, seating, presence, farewells, offers};
  RoundResult result{table, declarations, settlement, reset};
};

}  // namespace rummy
