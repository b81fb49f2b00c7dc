#include "table_core/server/turns.h"

#include "table_core/state/timings.h"
#include "table_core/state/turn_order.h"

namespace rummy {

PlayerState* Turns::SeatToAct(const QString& playerId) const {
  PlayerState* seat = state_.FindSeat(playerId);
  const bool may_act =
      state_.currentState == TablePhase::Turns && seat && seat->isMyTurn && seat->IsPlaying();
  return may_act ? seat : nullptr;
}

void Turns::GiveTurn(PlayerState& seat) {
  seat.SetMyTurn(true, table_.Now());
  state_.isTakeCard = false;
  table_.tasks().Restart(timer_, StartPlayerTimer(seat.Id()));
}

void Turns::NextPlayerTurn(int /*delay*/, bool updatestate) {
  PassTurn();
  if (updatestate) table_.Publish();
}

void Turns::PassTurn() {
  // Whether or not the table is known to hold computer players: one that held the flag would keep
  // every later one from throwing.
  table_.isBotDiscard = false;
  const int current = state_.GetCurrentPlayingPlayerIndex();
  if (state_.GetActivePlayerCount() == 1 || !rummy::NextPlayerIndex(state_, current)) {
    return EndRound(state_.GetActivePlayerState());
  }
  if (state_.currentDeck.empty()) {
    table_.EnterPhase(TablePhase::Reshuffle);
    state_.RefillClosedDeck(table_.random());
    return table_.tasks().Restart(timer_, SufflingCardsServer());
  }
  GiveTurn(state_.players[NextPlayerIndex(current, /*isCheck=*/false)]);
}

int Turns::NextPlayerIndex(int currentPlayerIndex, bool isCheck) {
  const std::optional<int> next = rummy::NextPlayerIndex(state_, currentPlayerIndex);
  if (!isCheck && currentPlayerIndex >= 0 && currentPlayerIndex < std::ssize(state_.players)) {
    state_.players[currentPlayerIndex].SetMyTurn(false, table_.Now());
  }
  if (next && *next <= currentPlayerIndex) ++state_.currentRound;
  return next.value_or(-1);
}

void Turns::EndRound(PlayerState& winner) {
  StopTimer();
  winner.currentState = SeatState::Winner;
  table_.EnterPhase(TablePhase::Result);
}

engine::Routine Turns::StartPlayerTimer(QString playerID) {
  co_await engine::Seconds(timings::kTurn);
  // A seat that left on its turn leaves the turn with nobody.
  if (!state_.FindSeat(playerID)) {
    if (!state_.SeatOnTurn()) NextPlayerTurn(0, /*updatestate=*/true);
    co_return;
  }
  if (SeatToAct(playerID)) on_time_out_();
}

// Holds the table while the phones show the shuffle, then passes the turn on.
engine::Routine Turns::SufflingCardsServer() {
  co_await engine::Seconds(timings::kReshuffle);
  state_.currentState = TablePhase::Turns;
  NextPlayerTurn(0, /*updatestate=*/true);
}

}  // namespace rummy
