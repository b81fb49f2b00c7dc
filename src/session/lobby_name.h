// A lobby's name spells out its kind of table, so that players are matched by comparing names.
#pragma once

#include "table_core/state/table_choice.h"

namespace rummy {

// As in "POOLRUMMY_PRIMARY_CASH_6_80_101 Pool_101". Every private table is in the lobby "Private".
QString LobbyNameOf(const RummyGameData& choice);
QString PrivateRoomName(const RummyGameData& choice, const QString& code);

// Whether the game has such a table, and `lobby_name` and `game_type` are truly its own.
bool CanHost(const RummyGameData& choice, int game_type, const QString& lobby_name);

}  // namespace rummy
