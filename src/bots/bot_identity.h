// Who a new computer player is.
#pragma once

#include <optional>

#include "table_core/state/game_state.h"

namespace rummy {

// "bot 1", "bot 2" and so on: the lowest number that is free at this table.
PlayerData LocalBot(const GameState& state, engine::RandomSource& random);

// Nothing when the script refused, or named nobody or someone who is at the table already.
std::optional<PlayerData> ScriptedBot(const QString& reply, const GameState& state,
                                      engine::RandomSource& random);

}  // namespace rummy
