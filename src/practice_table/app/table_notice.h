// The line in the middle of the practice table that says what the table waits for.
#pragma once

#include "practice_table/round_rules.h"

namespace rummy::practice {

// To a player whose loss took every chip that they had, while the game goes on without them.
inline constexpr char kNoChipsLeft[] = "You have lost all your chips";

// As `me` sees the table at `now`; empty when there is nothing to say.
QString NoticeText(const GameState& state, const QString& me, double now,
                   const TableTimings& timings);
// The score card's line while the next game counts down.
QString NewGameText(const GameState& state, double now, const TableTimings& timings);

}  // namespace rummy::practice
