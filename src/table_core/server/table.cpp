/*
 * Gives the steps of a table's flow checked access to seats, a shared phase clock and the match
 * log. Entering a phase restarts the clock that the time queries measure against.
 */
#include "table_core/server/table.h"

namespace rummy {

// The initialisers rely on the declaration order of the members: `state` is reached through the
// manager, and `choice` through `state`.
Table::Table(GameManager& manager, TableRoom& room, TableLedger& ledger, engine::Action publish)
    : manager(manager),
      state(manager.gameState),
      choice(state.gameController),
      room(room),
      ledger(ledger),
      publish_(std::move(publish)) {}

PlayerState& Table::SeatOnTurn() const {
  PlayerState* seat = state.SeatOnTurn();
  if (!seat) throw TableFault("nobody holds the turn");
  return *seat;
}

PlayerState& Table::SeatOf(const QString& playerId) const {
  PlayerState* seat = state.FindSeat(playerId);
  if (!seat) throw TableFault(("no seat for " + playerId).toStdString());
  return *seat;
}

void Table::EnterPhase(TablePhase phase) {
  state.currentState = phase;
  // Without a new start time, the limits of this phase would be measured from an earlier one.
  state.gameStartTime = Now();
}

namespace {

// Whole seconds added up one at a time can fall a hair short of their sum.
constexpr double kRounding = 1e-6;

}  // namespace

bool Table::HasPassed(double seconds) const {
  return SecondsUntil(seconds) < kRounding;
}

int Table::WholeSecondsUntil(double seconds) const {
  // With 2.9999995 seconds left this gives 3, not 2; half a second overdue gives 0.
  return static_cast<int>(SecondsUntil(seconds) + kRounding);
}

void Table::ShowCardPut(const PlayerState& seat, const CardData& card, SlotType slot,
                        bool isServer) const {
  room.PutCardClient(card.rankCard, card.Suit(), static_cast<int>(slot), seat.Id(), isServer);
}

void Table::Log(const QString& action, const PlayerState& seat, const QString& details,
                const QString& amount) const {
  ledger.SetMatchLogs(state.currentMatchToken, action, {seat.Id(), amount, details, seat.IsBot()},
                      state.currentDeal);
}

}  // namespace rummy
