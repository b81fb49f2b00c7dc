// A lobby's name spells out its kind of table, so that players are matched by comparing names.
#pragma once

#include <span>

#include "table_core/state/table_choice.h"

namespace rummy {

// As in "POOLRUMMY_PRIMARY_CASH_6_80_101 Pool_101". A private table is in a lobby of its own, its
// room name with its code, so that nobody finds it by searching a common lobby of private tables.
QString LobbyNameOf(const RummyGameData& choice, const QString& private_code = {});
QString PrivateRoomName(const RummyGameData& choice, const QString& code);
// Whether the name has the shape of a private table's, whatever its code.
bool IsPrivateRoomName(const QString& name);

// The stakes that the lobby offers for tables of `mode`, lowest first: money per point in Points,
// otherwise the buy-in.
std::span<const int> StakesOf(GameMode mode);

// Whether the game has such a table (a cash table only at a stake that the lobby offers), and
// `lobby_name` and `game_type` are truly its own: a private table's with a code.
bool CanHost(const RummyGameData& choice, int game_type, const QString& lobby_name);

}  // namespace rummy
