#include "table_core/server/round_result.h"

#include "table_core/state/timings.h"

namespace rummy {
namespace {

constexpr double kBotDeclares = 8;
constexpr double kScorePause = 2;

}  // namespace

void RoundResult::Start() {
  if (!routine_.IsRunning()) table_.tasks().Restart(routine_, ShowWinnerServer());
}

engine::Routine RoundResult::ShowWinnerServer() {
  GameState& state = table_.state;
  ++state.currentDeal;
  ++state.gameId;
  while (std::ranges::any_of(state.players, &PlayerState::IsPlaying)) {
    DeclareForLateSeats();
    table_.Publish();
    co_await engine::Seconds(1);
  }
  state.gameEndTime = table_.Now();
  settlement_.Settle(Winner());
  table_.Publish();
  co_await engine::Seconds(kScorePause);

  Winner().point = 0;  // One who was left alone in the round still holds the points of a hand.
  table_.Publish();
  co_await engine::Seconds(kScorePause);

  Q_EMIT table_.manager.RoundSettled();
  engine::Routine reset = reset_.ResetGameServer(3);
  co_await reset;
}

// A limit is reached once no whole second of it is left.
void RoundResult::DeclareForLateSeats() {
  for (PlayerState& seat : table_.state.players) {
    if (seat.IsPlaying() &&
        table_.WholeSecondsUntil(seat.IsBot() ? kBotDeclares : timings::kLoserDeclares) <= 0) {
      declarations_.DeclareFor(seat);
    }
  }
}

PlayerState& RoundResult::Winner() const {
  const auto winner =
      std::ranges::find(table_.state.players, SeatState::Winner, &PlayerState::currentState);
  if (winner == table_.state.players.end()) throw TableFault("the result has no winner");
  return *winner;
}

}  // namespace rummy
