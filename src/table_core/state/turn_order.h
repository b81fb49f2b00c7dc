// Who plays first, who plays next, and whose show is open.
#pragma once

#include <optional>

#include "table_core/state/game_state.h"

namespace rummy {

// The position in `players` of the seat with the best toss card; the earlier seat wins a tie.
int TossWinnerIndex(const GameState& state);

// The position of the seat that opens the round: the toss decides a match's first deal, and later
// deals go round the table.
int FirstPlayerIndex(const GameState& state);

// The next seat after `current` that may play; `current` is -1 when no seat is on turn.
std::optional<int> NextPlayerIndex(const GameState& state, int current);

// The seat whose show is open, or null.
const PlayerState* ShowingSeat(const GameState& state);

}  // namespace rummy
