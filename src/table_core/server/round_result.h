// The result phase: waits for the losers' declarations, has the round settled, and resets it.
#pragma once

#include "table_core/server/declarations.h"
#include "table_core/server/round_reset.h"
#include "table_core/server/settlement.h"

namespace rummy {

class RoundResult {
 public:
  RoundResult(Table& table, Declarations& declarations, Settlement& settlement, RoundReset& reset)
      : table_(table), declarations_(declarations), settlement_(settlement), reset_(reset) {}

  // Does nothing while the phase is under way.
  void Start();

 private:
  engine::Routine ShowWinnerServer();
  void DeclareForLateSeats();
  PlayerState& Winner() const;

  Table& table_;
  Declarations& declarations_;
  Settlement& settlement_;
  RoundReset& reset_;
  engine::TaskHandle routine_;
};

}  // namespace rummy
