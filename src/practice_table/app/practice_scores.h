// The score card of a finished practice game.
#pragma once

#include "practice_table/practice_state.h"
#include "table_client/result/score_card.h"

namespace rummy::practice {

// The winner, then the others by their state and points; a seat that declared shows its groups,
// any other its hand.
std::vector<PlayerScore> ScoreRows(const GameState& state, const CardAssets& theme);

}  // namespace rummy::practice
