/*
 * Gives listed players their places on the screen and words what each seat shows. The places are
 * pointers into the caller's state, so they are good only while its player lists stay alive and
 * unchanged. A null pointer marks an empty place, and nothing is kept between calls.
 */
#include "practice_table/app/seat_places.h"

#include <cmath>
#include <ranges>

namespace rummy::practice {

std::array<const PlayerState*, kMostSeats> PlaceSeats(const GameState& state, const QString& me) {
  std::vector<const PlayerState*> listed;
  for (const PlayerState& seat : state.players) listed.push_back(&seat);
  for (const PlayerState& seat : state.waitingPlayers) listed.push_back(&seat);
  std::array<const PlayerState*, kMostSeats> at{};
  const auto mine = std::ranges::find(listed, me, &PlayerState::id);
  if (mine == listed.end()) {
    // Until the local player's place is known, the waiting players stand by on the free seats
    // from the last one on; the local player's own seat stays free for them.
    auto place = kMostSeats - 1;
    for (const PlayerState& seat : state.waitingPlayers) {
      if (place < 1) break;
      at[place--] = &seat;
    }
    return at;
  }
  const auto m = mine - listed.begin();
  for (auto t = 0; t < std::ssize(listed); ++t) {
    // With six seats and the local player second of four, the places in list order are 5, 0, 1, 2.
    auto place = t >= m ? t - m : kMostSeats - 1 - t;
    if (place >= std::ssize(at) || at[place]) {
      const auto free = std::ranges::find(at | std::views::reverse, nullptr);
      if (free == at.rend()) continue;
      // Turns the backward hit into a forward index: a hit on the first step gives the last place.
      place = at.rend() - free - 1;
    }
    at[place] = listed[t];
  }
  return at;
}

QString SeatStatus(const GameState& state, const PlayerState& seat, const QString& me,
                   bool present) {
  // The result comes before the connection, so a declared seat still reads DECLARED when its
  // player is offline.
  if (state.currentState == kResult && seat.currentState == kDeclared) return "DECLARED";
  if (seat.disconnectTime > 0 || !present) return "OFFLINE";
  if (!state.Seat(seat.id())) return "WAITING";
  const bool dropped = seat.currentState == kFirstDrop || seat.currentState == kMiddleDrop;
  if (dropped && seat.id() == me) return "Dropped";
  return seat.hasDrop ? "PACKED" : "";
}

bool RingHolds(bool connected, double elapsed) {
  constexpr double kFarestClockGap = 10000;
  // The fraction is cut off first: 10000.9 does not hold the ring, 10001 does, in either
  // direction.
  return !connected || std::trunc(std::abs(elapsed)) > kFarestClockGap;
}

}  // namespace rummy::practice
