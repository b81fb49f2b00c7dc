// Where each player of the practice table sits on the screen, and what their seat says.
#pragma once

#include <array>

#include "practice_table/practice_state.h"
#include "practice_table/room_connection.h"

namespace rummy::practice {

// From the local player's place on, in the order of the seats and then the waiting list; a
// player whose place is taken gets the last free one, and with none is not drawn. Before the
// local player is listed, only the waiting players are drawn, on the free seats from the last.
std::array<const PlayerState*, kMostSeats> PlaceSeats(const GameState& state, const QString& me);

// "WAITING", "PACKED", "OFFLINE", "DECLARED", or nothing; the local player's own drop reads
// "Dropped".
// `present`: the seat's player has an object in the room; a seat without one is away.
QString SeatStatus(const GameState& state, const PlayerState& seat, const QString& me,
                   bool present = true);

// A turn's ring fills and stands still while the room service is away, or while the turn's start
// is more than 10000 whole seconds from the room's clock.
bool RingHolds(bool connected, double elapsed);

}  // namespace rummy::practice
