// The score card of a finished practice game.
#pragma once

#include "practice_table/practice_state.h"
#include "table_client/result/score_card.h"

namespace rummy::practice {

// Said of a seat whose loss took every chip that it had.
inline constexpr char kOutOfChips[] = ", all chips lost";

// The winner, then the others by their state and points. A seat that declared shows its groups;
// the hand of a seat that dropped or showed wrongly stays hidden, and so does the winner's when
// every other seat is out.
std::vector<PlayerScore> ScoreRows(const GameState& state, const CardAssets& theme);

}  // namespace rummy::practice
