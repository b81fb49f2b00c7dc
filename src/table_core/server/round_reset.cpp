/*
 * Closes a round once its score card has been shown: runs the ending that fits, then resets the
 * table state and publishes it. An open offer takes the place of the ordinary Pool ending. The
 * endings send players away, and in Pool and Deals the reset takes an empty table as the sign that
 * the match is over.
 */
#include "table_core/server/round_reset.h"

#include "foundation/utils/formatting.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

constexpr double kScoreCardSeconds = 5;
constexpr double kPauseAfterMatch = 4;
constexpr int kMostPeopleBesideBots = 2;

}  // namespace

using engine::Routine;
using engine::Seconds;

Routine RoundReset::ResetGameServer(int /*timer*/) {
  co_await Seconds(kScoreCardSeconds);
  Routine end_of_round = EndRound();
  co_await end_of_round;

  // Everyone has been sent away from a Pool or Deals match that is over.
  const bool match_over = table_.choice.IsPoints() || state_.players.empty();
  table_.manager.InitNewRoundState(match_over);
  if (match_over) {
    seating_.CheckForRemoveAllBots();
    if (state_.Occupied() > 0) table_.room.SetVisible(true);
  }
  table_.Publish();
}

Routine RoundReset::EndRound() {
  if (state_.hasRejoin) return offers_.RejoinWindow();
  if (state_.hasSplitAmount) return offers_.SplitWindow();
  if (table_.choice.IsPool()) return EndPoolRound();
  return table_.choice.IsDeals() ? EndDealsRound() : EndPointsRound();
}

Routine RoundReset::EndPointsRound() {
  table_.room.SetVisible(true);
  seating_.KickPlayersShortOfBalance();
  Routine roll_call = presence_.RollCall(state_.PlayerIds());
  co_await roll_call;
  // With 5 places taken, 2 of them by computer players, 3 people remain and the computer players
  // leave; with 4 taken they stay.
  if (state_.Occupied() - state_.GetBotCountInGame() > kMostPeopleBesideBots) {
    seating_.RemoveAllBot();
  }
  co_await Seconds(kPauseAfterMatch);
}

Routine RoundReset::EndDealsRound() {
  if (!state_.IsDealsMatchOver()) co_return;
  // Counted from gameEndTime, so the score card's seconds are already part of the wait; a moment
  // that has passed gives 0.
  co_await Seconds(std::max(state_.gameEndTime + timings::kMatchFarewells - table_.Now(), 0.0));
  for (const QString& id : IdsOf(state_.players)) {
    if (state_.GetPlayerState(id).amountWon > 0) {
      farewells_.Congratulate(id, farewells_.MoneyUnit());
    } else {
      farewells_.Eliminate(id);
    }
  }
  co_await Seconds(kPauseAfterMatch);
}

// The last score card of a match stays on the phones as long as a Deals match's does.
Routine RoundReset::EndPoolRound() {
  if (state_.IsPoolMatchOver()) {
    co_await Seconds(std::max(state_.gameEndTime + timings::kMatchFarewells - table_.Now(), 0.0));
  }
  farewells_.EliminateFromPool();
  // With several seats left the match goes on.
  if (state_.players.size() != 1) co_return;
  // A copy, so that the winner's data outlasts the seat that Congratulate takes away.
  const PlayerState winner = state_.players.front();
  table_.Log(MatchLogType::Winner, winner, winner.Name() + " win the game",
             PlainNumber(winner.amountWon));
  farewells_.Congratulate(winner.Id(), farewells_.MoneyUnit());
}

}  // namespace rummy
