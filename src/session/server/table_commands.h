// Passes one phone's moves on to its table, which judges them and tells the other phones.
#pragma once

#include "session/server/admission.h"
#include "session/server/table_room_manager.h"

namespace rummy {

// A move counts only in the sender's own name. The commands that no honest phone needs, with which
// a player could skip a turn, claim a win or fake an animation, are left without a body.
void HandleTableCommands(PlayerManager& player, Admission& admission, TableRoomManager& rooms);

}  // namespace rummy
