// The table as this phone last heard of it, and what follows from that for the local player.
#pragma once

#include "table_client/hand/hand_controls.h"
#include "table_client/piles/piles.h"
#include "table_client/seats/player_ui.h"
#include "table_core/state/game_state.h"

namespace rummy {

struct TableSnapshot {
  GameState state{};
  QString my_id{};
  std::function<double()> now = [] { return 0.0; };  // The network clock.
  // Whether the player has a connection to the room.
  std::function<bool(const QString&)> connected = [](const QString&) { return true; };

  const PlayerState& me() const { return state.GetPlayerState(my_id); }
  const RummyGameData& choice() const { return state.gameController; }
  TablePhase phase() const { return state.currentState; }
  // Until `seconds` into the phase.
  double TimeLeft(double seconds) const { return state.gameStartTime + seconds - now(); }

  PileCards piles() const;
  // What the local player may do with a hand of `cards_held`, where a dealt one has `card_count`;
  // the drop's label is the HUD's.
  MoveOffer OfferFor(int cards_held, int card_count) const;
  // What a drop would cost the local player now, in money.
  int DropValue() const;
  Portrait PortraitOf(const PlayerState& seat) const;
  // The player of each seat view, or null. The local player is always at the first.
  std::array<const PlayerState*, kMaxSeats> SeatViews() const;
  SeatDetails DetailsOf(const PlayerState& seat) const;
  // The seat's status line: of the rules that hold, the last one says what it shows.
  QString SetInfoText(const PlayerState& seat) const;
};

// Has neither dropped nor handed a hand in.
bool MustDeclare(const PlayerState& seat);
// "Dropped", "Wrong Declare", or nothing.
QString DropStatus(const PlayerState& seat);
// Fills the "xxx" of a text with a number, cut to a whole one.
QString WithNumber(QString text, double number, const char* place = "xxx");

}  // namespace rummy
