// What follows a result: the next round of the match, or its end and a table as good as new.
#pragma once

#include "table_core/server/pool_offers.h"
#include "table_core/server/presence.h"

namespace rummy {

class RoundReset {
 public:
  RoundReset(Table& table, Seating& seating, Presence& presence, Farewells& farewells,
             PoolOffers& offers)
      : table_(table),
        state_(table.state),
        seating_(seating),
        presence_(presence),
        farewells_(farewells),
        offers_(offers) {}

  // `timer` plays no part.
  engine::Routine ResetGameServer(int timer);

 private:
  // The steps between the score card and the reset, by mode.
  engine::Routine EndRound();
  engine::Routine EndPointsRound();
  engine::Routine EndDealsRound();
  engine::Routine EndPoolRound();

  Table& table_;
  GameState& state_;
  Seating& seating_;
  Presence& presence_;
  Farewells& farewells_;
  PoolOffers& offers_;
};

}  // namespace rummy
