/*
 * Applies a finished round to the running totals and the pot. Scores are logged before any total
 * moves, then the mode decides: Points pays the pot out every round, while Deals and Pool update
 * the totals first and pay only once the match is decided. A pool with more than one survivor may
 * lead to an offer instead.
 */
#include "table_core/server/settlement.h"

#include "foundation/utils/formatting.h"

namespace rummy {

void Settlement::Settle(PlayerState& winner) {
  LogScores(winner);
  if (table_.choice.IsPoints()) return SettlePoints(winner);
  LogRoundWinner(winner);
  table_.choice.IsDeals() ? SettleDeals(winner) : SettlePool(winner);
}

void Settlement::LogScores(const PlayerState& winner) const {
  for (const PlayerState& seat : state_.players) {
    QString details = seat.Name() + " current game point is " +
                      QString::number(&seat == &winner ? 0 : seat.point);
    if (!table_.choice.IsPoints()) {
      // This is still the total before the round: 40 with 25 new points is logged as 40.
      details += " and their total point is " + QString::number(seat.totalPoints);
    }
    table_.Log(MatchLogType::PlayerScore, seat, details);
  }
}

// The losers have had their refunds, so the pot is the winner's own entry and what they lost.
void Settlement::SettlePoints(PlayerState& winner) {
  table_.room.PotAmountAnimeClient(state_.totalPot, winner.Id());
  cashier_.AddRemainingAMount(table_.choice.Entry(), winner.Id());
  AwardPot(winner);
  for (const PlayerState& seat : state_.players) {
    if (&seat != &winner) cashier_.RecordLoss(seat.Id());
  }
}

void Settlement::SettleDeals(PlayerState& winner) {
  for (PlayerState& seat : state_.players) {
    if (&seat == &winner) continue;
    // Points only change hands, so the sum of all totals stays the same: losses of 20 and 30 give
    // the winner 50.
    seat.totalPoints -= seat.point;
    winner.totalPoints += seat.point;
  }
  if (!state_.IsDealsMatchOver()) return;

  PlayerState& leader = *std::ranges::max_element(state_.players, {}, &PlayerState::totalPoints);
  // The leader is counted too, so totals of 120, 120 and 60 give 2, and the pot stays unpaid.
  if (std::ranges::count(state_.players, leader.totalPoints, &PlayerState::totalPoints) > 1) {
    ++state_.dealCount;  // A tie is played off in one more deal.
    return;
  }
  table_.room.PotAmountAnimeClient(state_.totalPot, leader.Id());
  AwardPot(leader);
}

void Settlement::SettlePool(PlayerState& winner) {
  int survivors = 0;
  for (PlayerState& seat : state_.players) {
    // Added before the elimination test, which then sees a total with this round in it.
    if (&seat != &winner) seat.totalPoints += seat.point;
    if (!state_.IsEliminated(seat)) ++survivors;
  }
  if (survivors == 1) {
    ++state_.dealCount;
    table_.room.PotAmountAnimeClient(state_.totalPot, winner.Id());
    AwardPot(winner);
  } else if (!table_.choice.HasTwoSeats()) {
    ++state_.dealCount;
    offers_.MakeOffer();
  }
}

void Settlement::LogRoundWinner(const PlayerState& winner) const {
  table_.Log(MatchLogType::Winner, winner,
             winner.Name() + " win the round " + QString::number(state_.currentDeal));
}

void Settlement::AwardPot(PlayerState& winner) {
  table_.Log(MatchLogType::Winner, winner, winner.Name() + " win the game",
             PlainNumber(state_.totalPot));
  cashier_.AddWinningAmount(state_.totalPot, winner.Id());
}

}  // namespace rummy
