#include "table_core/server/countdown.h"

#include "foundation/log/logger_utils.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

constexpr double kPauseBeforeEntries = 2;
constexpr double kPauseBetweenCharges = 0.1;
constexpr int kMatchCreationAttempts = 3;
// Newcomers are let in until no more whole seconds than this are left of the countdown.
constexpr int kHiddenAtSecondsLeft = 2;

}  // namespace

using engine::Routine;
using engine::Seconds;

void Countdown::Start() {
  if (!timer_.IsRunning()) table_.tasks().Restart(timer_, StartGameTimerServer());
}

void Countdown::Cancel() {
  if (!timer_.IsRunning()) return;
  timer_.Stop();
  table_.room.SetVisible(true);
}

Routine Countdown::StartGameTimerServer() {
  if (state_.IsFirstDeal()) {
    state_.NewDeck(table_.random());
    table_.room.SetVisible(true);
    if (!match_creation_.IsRunning()) table_.tasks().Restart(match_creation_, GetMatchToken());
  }
  while (!table_.HasPassed(timings::kCountdown) && state_.HasEnoughPlayers()) {
    if (table_.WholeSecondsUntil(timings::kCountdown) <= kHiddenAtSecondsLeft) {
      table_.room.SetVisible(false);
    }
    co_await Seconds(1);
  }
  table_.room.SetVisible(false);
  co_await Seconds(kPauseBeforeEntries);

  bool ready = state_.HasEnoughPlayers();
  if (ready && state_.IsFirstDeal()) {
    seats_fixed_ = true;
    Routine entries = CollectEntries(&ready);
    co_await entries;
    seats_fixed_ = false;
  }
  if (ready) {
    dealer_.Deal();
  } else {
    state_.currentState = TablePhase::Waiting;
    Cancel();
  }
  table_.Publish();
}

Routine Countdown::GetMatchToken() {
  if (!state_.currentMatchToken.isEmpty()) co_return;
  for (int attempt = 0; attempt < kMatchCreationAttempts; ++attempt) {
    // The match is recorded with the table's own Pool total, which is -2 outside Pool; the
    // choice may still carry the total of an earlier Pool table.
    RummyGameData match_choice = table_.choice;
    match_choice.poolPoint = state_.poolPoint;
    engine::Reply<std::optional<CreatedMatch>> reply;
    table_.ledger.CreateMatch(match_choice, state_.GetBotCountInGame() > 0, reply.Callback());
    const std::optional<CreatedMatch> match = co_await reply;
    if (!match || match->token.isEmpty()) continue;
    state_.currentMatchToken = match->token;
    table_.isBotWin = match->makeWin;
    table_.Publish();
    co_return;
  }
  LoggerUtils::Log(table_.scene(), "ABANDON THIS GAME");
}

Routine Countdown::CollectEntries(bool* paid) {
  // A match is paid out under the token that it was paid into, so a later one is of no use.
  match_creation_.Stop();
  seating_.KickPlayersShortOfBalance();
  *paid = state_.HasEnoughPlayers();
  if (!*paid) co_return;

  state_.totalPot = 0;
  std::vector<PendingDebit> debits;
  for (const QString& id : IdsOf(state_.players)) {
    table_.room.Betamountanim(table_.choice.Entry(), id);
    debits.push_back(cashier_.GetBootAmount(table_.choice.Entry(), id));
    co_await Seconds(kPauseBetweenCharges);
  }
  Routine answers = Cashier::AwaitAnswers(debits);
  co_await answers;
  *paid = CloseEntries(debits);
}

// Begins the match with those who paid, or gives every entry back.
bool Countdown::CloseEntries(const std::vector<PendingDebit>& debits) {
  bool all_answered = true;
  for (const PendingDebit& debit : debits) {
    if (!debit->taken) all_answered = false;
    if (debit->taken == false) seating_.KickForBalance(debit->playerId);
  }
  if (all_answered && state_.HasEnoughPlayers()) {
    BeginMatch();
    return true;
  }
  for (const PendingDebit& debit : debits) {
    if (debit->taken != true) continue;
    table_.room.PotAmountAnimeClient(table_.choice.Entry(), debit->playerId);
    cashier_.AddRemainingAMount(table_.choice.Entry(), debit->playerId);
  }
  return false;
}

void Countdown::BeginMatch() {
  state_.playerCount = static_cast<int>(state_.players.size());
  QStringList ids;
  for (PlayerState& seat : state_.players) {
    // In Deals the totals are a stock that the losers of each deal pay from.
    seat.totalPoints = table_.choice.IsDeals() ? state_.playerCount * kMaxPoints : 0;
    ids << seat.Id();
  }
  table_.ledger.AddMatchPlayers(state_.currentMatchToken, ids);
}

}  // namespace rummy
