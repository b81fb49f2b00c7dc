/*
 * Moves money between players, pot and ledger. A charge is asked of the ledger first and booked
 * into the pot, `held_` and the seat only when the answer arrives. Refunds reduce what a player
 * holds, a win clears it for everyone, and GiveBackAll returns what is left. The shared `taking_`
 * flag ends all this: once it is false, refunds and wins do nothing and late debits go straight
 * back.
 */
#include "table_core/server/cashier.h"

#include <cmath>

#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

constexpr int kWinnersPercent = 98;
constexpr int kAnswerChecks = 100;
constexpr double kSecondsBetweenChecks = 0.1;

// Prizes are whole hundredths; counting in them keeps binary noise out of messages and rows.
double LessCommission(double amount) {
  // For 200 this gives 20000 * 98 / 10000 = 196.
  return std::round(amount * 100) * kWinnersPercent / 10'000;
}

}  // namespace

PendingDebit Cashier::GetBootAmount(double amount, const QString& playerId) {
  return Charge(amount, playerId, "Get Boot Amount from ", [] {});
}

PendingDebit Cashier::GetRejoinAmount(double amount, const QString& playerId,
                                      engine::Action onTaken) {
  return Charge(amount, playerId, "Get Rejoin Amount from ", std::move(onTaken));
}

// The list is taken by value because the coroutine needs its debits alive across each wait.
engine::Routine Cashier::AwaitAnswers(std::vector<PendingDebit> debits) {
  const auto answered = [](const PendingDebit& debit) { return debit->taken.has_value(); };
  // Gives up after about 100 * 0.1 = 10 seconds. Debits may then still be unanswered, so the
  // caller has to look at `taken` itself.
  for (int check = 0; check < kAnswerChecks && !std::ranges::all_of(debits, answered); ++check) {
    co_await engine::Seconds(kSecondsBetweenChecks);
  }
}

void Cashier::AddRemainingAMount(double amount, const QString& playerId) {
  if (!*taking_) return;
  PlayerState& seat = table_.SeatOf(playerId);
  held_[seat.Id()] -= amount;
  table_.state.totalPot -= amount;
  ChangeBalance(seat, amount);
  // With an entry of 80 and 60 given back, the seat has lost 20.
  seat.amountLost = table_.choice.Entry() - amount;
  table_.Log(MatchLogType::Transaction, seat, "Add remaining amount to " + seat.Name(),
             PlainNumber(amount));
  if (amount > 0) table_.ledger.AddToCoinsOpponent(amount, AccountOf(seat.Id()));
}

void Cashier::RefundLoser(PlayerState& seat) {
  if (!table_.choice.IsPoints()) return;
  // Reads the seat's points, so these must be final before the call.
  const double refund = table_.choice.RefundAt(seat.point);
  table_.room.PotAmountAnimeClient(refund, seat.Id());
  AddRemainingAMount(refund, seat.Id());
}

void Cashier::AddWinningAmount(double amount, const QString& playerId) {
  if (!*taking_) return;
  PlayerState& seat = table_.SeatOf(playerId);
  // The win pays out everybody's stake, so nothing may remain for GiveBackAll to return a second
  // time.
  held_.clear();
  seat.amountWon = LessCommission(amount);
  ChangeBalance(seat, seat.amountWon);
  table_.Log(MatchLogType::Transaction, seat, "Add winning amount to " + seat.Name(),
             PlainNumber(seat.amountWon));
  // The ledger receives the amount before commission; the seat and the log carry the reduced one.
  table_.ledger.AddWinningAmountOpponent(amount, table_.choice.Entry(), AccountOf(seat.Id()));
  table_.ledger.UpdateMatchDetailsStatics(amount, table_.choice.Entry(), AccountOf(seat.Id()));
}

void Cashier::RecordLoss(const QString& playerId) {
  table_.ledger.UpdateMatchDetailsStatics(0, table_.choice.Entry(), AccountOf(playerId));
}

void Cashier::GiveBackAll() {
  // Lowering the flag first makes a second call harmless and turns away debits that are answered
  // later.
  if (!std::exchange(*taking_, false)) return;
  for (const auto& [playerId, amount] : std::exchange(held_, {})) {
    if (amount <= 0) continue;
    table_.state.totalPot -= amount;
    // A player who has left is still repaid; the seat is needed only for the log.
    if (const PlayerState* seat = table_.state.FindSeat(playerId)) {
      table_.Log(MatchLogType::Transaction, *seat, "Add remaining amount to " + seat->Name(),
                 PlainNumber(amount));
    }
    table_.ledger.AddToCoinsOpponent(amount, AccountOf(playerId));
  }
}

PendingDebit Cashier::Charge(double amount, const QString& playerId, const QString& details,
                             engine::Action onTaken) {
  const auto debit = std::make_shared<Debit>(Debit{playerId});
  // Fixed at the time of the charge, so a late return goes to the same match token and amount
  // type.
  const LedgerAccount account = AccountOf(playerId);
  engine::Action book = table_.tasks().Guard([=, this] {
    Book(amount, playerId, details);
    onTaken();
  });
  // The answer may come when the table is gone, so giving back needs nothing but the ledger.
  table_.ledger.SubtractFromCoinsOpponent(
      amount, account,
      [amount, account, book, wanted = std::weak_ptr(debit), taking = taking_,
       &ledger = table_.ledger](bool taken) {
        // Fails once the caller has let go of the debit, and the amount is then returned instead
        // of booked.
        const auto debit = wanted.lock();
        if (debit) debit->taken = taken;
        if (taken) debit&&* taking ? book() : ledger.AddToCoinsOpponent(amount, account);
      });
  return debit;
}

void Cashier::Book(double amount, const QString& playerId, const QString& details) {
  table_.state.totalPot += amount;
  // Recorded before the seat is looked up, so that the stake of a player who has left can still be
  // given back.
  held_[playerId] += amount;
  PlayerState* seat = table_.state.FindSeat(playerId);
  if (!seat) return;
  seat->amountWon = 0;
  ChangeBalance(*seat, -amount);
  table_.Log(MatchLogType::Transaction, *seat, details + seat->Name(), PlainNumber(-amount));
}

void Cashier::ChangeBalance(PlayerState& seat, double amount) const {
  PlayerData& player = seat.playerData;
  (table_.choice.IsCash() ? player.gold : player.silver) += amount;
  player.money += amount;
}

LedgerAccount Cashier::AccountOf(const QString& playerId) const {
  return {playerId, table_.state.currentMatchToken, table_.choice.CurrentAmountType,
          table_.state.GetBotCountInGame() > 0};
}

}  // namespace rummy
