// Gives a table its computer players.
#pragma once

#include "bots/bot_script.h"
#include "table_core/game_manager.h"

namespace rummy {

// For a table that is hosted already. Without a script the players get local identities. Their
// discards need the scene's HTTP client and deployment, for the connectivity probe. `cardCount` is
// the size of a dealt hand.
void AddComputerPlayers(GameManager& table, BotScript script = {}, int cardCount = kCardCount);

}  // namespace rummy
