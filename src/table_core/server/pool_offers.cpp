/*
 * Runs the rejoin and split offers of a Pool match. MakeOffer opens at most one of them, by a flag
 * and a start time, and a rejoin goes before a split. The matching window routine then holds the
 * table while answers arrive through the Update and Decline calls. Rejoin answers are kept in
 * rejoin_answers_, split answers in each seat's hasAccept.
 */
#include "table_core/server/pool_offers.h"

#include "foundation/utils/formatting.h"
#include "table_core/rules/prize_split.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

// A rejoin is offered only while every survivor could still afford a first drop.
constexpr int kRejoinMargin = 21;
constexpr std::size_t kMostPlayersInSplit = 3;
constexpr double kSplitCloses = timings::kOffer + 1;
constexpr double kPauseAfterPaying = 2;
constexpr char kRejoinWording[] = "Elimination from game at ";

}  // namespace

using engine::Routine;
using engine::Seconds;

void PoolOffers::MakeOffer() {
  std::vector<PlayerState*> survivors;
  for (PlayerState& seat : state_.players) {
    if (!state_.IsEliminated(seat)) survivors.push_back(&seat);
  }
  std::ranges::stable_sort(survivors, {}, &PlayerState::totalPoints);
  // Sorted by total, the last survivor has the highest one. At least one seat must have survived,
  // as back() needs an element.
  const int highest = survivors.back()->totalPoints;

  // With a poolPoint of 101, a highest total of 80 still allows a rejoin, at 81 points. At 81 it
  // does not, and up to three survivors are offered a split instead.
  if (survivors.size() < state_.players.size() && highest <= state_.poolPoint - kRejoinMargin) {
    state_.hasRejoin = true;
    state_.rejoinPoint = highest + 1;
    state_.gameStartTime = table_.Now();
  } else if (survivors.size() <= kMostPlayersInSplit) {
    SplitPoolPrice(survivors);
  }
}

Routine PoolOffers::RejoinWindow() {
  // Those who cannot pay the entry leave at once; the other eliminated seats have until the offer
  // closes.
  farewells_.EliminateFromPool(kRejoinWording, [this](const PlayerState& seat) {
    return seat.playerData.money < table_.choice.Entry();
  });
  co_await Seconds(table_.SecondsUntil(timings::kOffer));

  std::vector<PendingDebit> fees;
  for (const auto& [id, fee] : rejoin_answers_) {
    if (fee) fees.push_back(fee);
  }
  // A yes given just before the close may still be waiting for its debit. The eliminations below
  // must come after it, or they would go by the total from before the rejoin.
  Routine answers = Cashier::AwaitAnswers(std::move(fees));
  co_await answers;
  rejoin_answers_.clear();
  farewells_.EliminateFromPool(kRejoinWording);
}

bool PoolOffers::UpdateRejoin(const QString& playerId) {
  const PlayerState* seat = SeatToAnswerRejoin(playerId);
  if (!seat || seat->playerData.money < table_.choice.Entry()) return false;
  table_.Log(MatchLogType::Accept_Rejoin, *seat, seat->Name() + " Accept Rejoin");
  // The entry is stored at once, so a second answer is refused while the debit is still pending.
  rejoin_answers_[playerId] = cashier_.GetRejoinAmount(
      table_.choice.Entry(), playerId, [this, playerId] { CompleteRejoin(playerId); });
  return true;
}

void PoolOffers::DeclineRejoin(const QString& playerId) {
  const PlayerState* seat = SeatToAnswerRejoin(playerId);
  if (!seat) return;
  table_.Log(MatchLogType::Denail_Rejoin, *seat, seat->Name() + " Denail Rejoin");
  // Null still counts as an answer, so a no cannot be turned into a yes later.
  rejoin_answers_[playerId] = nullptr;
}

PlayerState* PoolOffers::SeatToAnswerRejoin(const QString& playerId) const {
  PlayerState* seat = state_.FindSeat(playerId);
  const bool open = state_.hasRejoin && !table_.HasPassed(timings::kOffer);
  const bool asked = seat && state_.IsEliminated(*seat) && !rejoin_answers_.contains(playerId);
  return open && asked ? seat : nullptr;
}

void PoolOffers::CompleteRejoin(const QString& playerId) {
  PlayerState& seat = table_.SeatOf(playerId);
  seat.hasAccept = true;
  seat.totalPoints = state_.rejoinPoint;
  ++state_.playerCount;
  table_.Publish();
}

void PoolOffers::SplitPoolPrice(const std::vector<PlayerState*>& survivors) {
  std::vector<int> totals;
  for (const PlayerState* seat : survivors) totals.push_back(seat->totalPoints);
  // The shares come in the order of the totals, so shares[i] belongs to survivors[i].
  const std::vector<double> shares = SplitShares(totals, state_.totalPot);
  shares_.clear();
  for (std::size_t i = 0; i < survivors.size(); ++i) {
    survivors[i]->splitAmount = static_cast<float>(shares[i]);
    shares_[survivors[i]->Id()] = shares[i];
  }
  state_.hasSplitAmount = true;
  state_.gameStartTime = table_.Now();
}

Routine PoolOffers::SplitWindow() {
  // Must come first: an eliminated seat has no entry in shares_, so it could not accept, and
  // PayShares would throw on it.
  farewells_.EliminateFromPool();
  while (!HasEveryoneAccepted()) {
    // One missing acceptance is enough to end the offer with nobody paid and the survivors still
    // seated.
    if (table_.HasPassed(kSplitCloses)) co_return;
    co_await Seconds(1);
  }
  PayShares();
  co_await Seconds(kPauseAfterPaying);
  for (const QString& id : IdsOf(state_.players)) farewells_.Congratulate(id, "");
}

bool PoolOffers::UpdateSplitPrice(const QString& playerId) {
  PlayerState* seat = state_.FindSeat(playerId);
  if (!state_.hasSplitAmount || !seat || seat->splitAmount == 0 || seat->hasAccept) return false;
  seat->hasAccept = true;
  const QString share = PlainNumber(shares_.at(playerId));
  table_.Log(MatchLogType::Accept_Split, *seat,
             seat->Name() + " Accept Split for amount : " + share, share);
  table_.Publish();
  return true;
}

// Computer players accept as soon as they are asked.
bool PoolOffers::HasEveryoneAccepted() {
  // Repeated on every poll, but a computer player that has accepted is turned away by hasAccept,
  // so its acceptance is logged once.
  for (const QString& id : state_.GetBotList()) UpdateSplitPrice(id);
  return std::ranges::all_of(state_.players, &PlayerState::hasAccept);
}

void PoolOffers::PayShares() {
  for (PlayerState& seat : state_.players) {
    table_.room.PotAmountAnimeClient(state_.totalPot, seat.Id());
    cashier_.AddWinningAmount(shares_.at(seat.Id()), seat.Id());
  }
  table_.Publish();
}

}  // namespace rummy
