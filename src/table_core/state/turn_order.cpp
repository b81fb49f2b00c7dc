/*
 * Works out turns from the table's state without changing it, naming seats by their position in
 * `players`.
 */
#include "table_core/state/turn_order.h"

#include <algorithm>

#include "table_core/rules/deck.h"

namespace rummy {

int TossWinnerIndex(const GameState& state) {
  int winner = 0;
  for (int i = 1; i < std::ssize(state.players); ++i) {
    const PlayerState& seat = state.players[i];
    if (!seat.isSpectator && WinsToss(seat.tossCard, state.players[winner].tossCard)) winner = i;
  }
  return winner;
}

int FirstPlayerIndex(const GameState& state) {
  if (state.IsFirstDeal()) return TossWinnerIndex(state);
  const int next = state.gameStartPlayerIndex + 1;
  // With 6 seats, the deal after one opened by seat 5 is opened by seat 0.
  return next < std::ssize(state.players) ? next : 0;
}

std::optional<int> NextPlayerIndex(const GameState& state, int current) {
  const int seats = static_cast<int>(state.players.size());
  for (int step = 1; step <= seats; ++step) {
    // With 6 seats, -1 starts the search at seat 0. The last step comes back to `current`, so a
    // lone playing seat follows itself.
    const int index = (current + step) % seats;
    if (state.players[index].IsPlaying()) return index;
  }
  return std::nullopt;
}

const PlayerState* ShowingSeat(const GameState& state) {
  if (state.currentState != TablePhase::Show) return nullptr;
  const auto seat =
      std::ranges::find(state.players, SeatState::Declared, &PlayerState::currentState);
  return seat == state.players.end() ? nullptr : &*seat;
}

}  // namespace rummy
