/*
 * Handles deposits in two steps and withdrawals in one. OrderDeposit records a pending row without
 * moving money, and CloseDeposit later credits or cancels it; Withdraw records a finished row and
 * moves the money in the same call. Each row carries a hash of player and payment token, through
 * which WithToken recognises a token that was used before. CancelUnpaid has to run before a
 * deposit's status is relied on, because nothing here cancels an order at the moment its time runs
 * out.
 */
#include "services/money/payments.h"

#include "services/refusal.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

using Kind = Payment::Kind;
using Status = Payment::Status;

constexpr int kIdLength = 12;

// Both ends are in paise and are themselves allowed.
struct Limits {
  Paise least;
  Paise most;
};

constexpr Limits kDepositLimits{25 * kRupee, 10000 * kRupee};
constexpr Limits kWithdrawalLimits{100 * kRupee, 1000 * kRupee};

// An amount inside the range is still refused if it has odd paise: 2550 leaves 50 after division
// by 100.
void RequireWithin(const Limits& limits, Paise amount) {
  if (amount >= limits.least && amount <= limits.most && amount % kRupee == 0) return;
  throw Refusal{QString("The amount must be whole rupees from %1 to %2")
                    .arg(RupeesText(limits.least), RupeesText(limits.most))};
}

// Reads columns by position, so a query whose rows come here must select id, player, kind, paise,
// status and time in this order.
Payment ToPayment(const Database::Row& row) {
  return {.id = row[0].toString(),
          .player = row[1].toString(),
          .kind = static_cast<Kind>(row[2].toInt()),
          .paise = row[3].toLongLong(),
          .status = static_cast<Status>(row[4].toInt()),
          .time = row[5].toLongLong()};
}

// Scoped by player, so that nobody can use up another player's token.
QString TokenHash(const Payer& payer) {
  return HashSecret(payer.player + ':' + payer.payment_token);
}

}  // namespace

// Compares the hash of the bare token with the player's stored one. TokenHash, which mixes in the
// player, serves only to find payments. An empty token is refused before the store is read.
void Payments::Authorise(const Payer& payer) {
  if (payer.payment_token.isEmpty() || data_.Get(payer.player, Store::User, "DepositPlayerToken") !=
                                           HashSecret(payer.payment_token)) {
    throw Refusal{"The payment token is not valid", ErrorCode::Forbidden};
  }
}

// Run before each read, so that no order stays pending for ever in the history.
void Payments::CancelUnpaid() {
  // Covers the deposits of every player, not just the one asking. No ledger entry has to be
  // undone, since a pending order has moved no money.
  context_.db.Run("UPDATE payments SET status = ? WHERE kind = ? AND status = ? AND time < ?",
                  {static_cast<int>(Status::Cancelled), static_cast<int>(Kind::Deposit),
                   static_cast<int>(Status::Pending), context_.Now() - kUnpaidMilliseconds});
}

Payment Payments::OrderDeposit(const Payer& payer, Paise amount) {
  Authorise(payer);
  CancelUnpaid();
  RequireWithin(kDepositLimits, amount);
  if (data_.IsBanned(payer.player)) throw Refusal{"The player is banned", ErrorCode::Forbidden};
  // CancelUnpaid has already run, so an order past its time is seen here as cancelled and its
  // token is refused.
  const std::optional<Payment> earlier = WithToken(payer);
  if (!earlier) return Record(payer, Kind::Deposit, amount, Status::Pending);
  // Only an exact repeat of a still pending order gets that order back. The same token with
  // another amount, or one spent on a withdrawal, is refused.
  if (earlier->kind != Kind::Deposit || earlier->paise != amount ||
      earlier->status != Status::Pending) {
    throw Refusal{"The payment token was already used"};
  }
  return *earlier;
}

// Doesn't call Authorise, so an order can still be found after the phone has stored a newer token.
// The kind is tested because WithToken finds withdrawals as well.
Payment Payments::DepositOrder(const Payer& payer) {
  CancelUnpaid();
  const std::optional<Payment> order = WithToken(payer);
  if (!order || order->kind != Kind::Deposit) {
    throw Refusal{"There is no such deposit. Start it again from the game.", ErrorCode::Forbidden};
  }
  return *order;
}

Payment Payments::CloseDeposit(const Payer& payer, bool paid) {
  Payment order = DepositOrder(payer);
  // Makes a repeated call harmless: the second report of the same payment finds the order closed
  // and credits nothing.
  if (order.status != Status::Pending) return order;

  // Credit must run while this order is still pending in the database. It looks for an earlier
  // successful deposit, and with the status set first this order would count as its own
  // predecessor and lose the first deposit bonus.
  if (paid) Credit(order);
  order.status = paid ? Status::Success : Status::Cancelled;
  context_.db.Run("UPDATE payments SET status = ? WHERE id = ?",
                  {static_cast<int>(order.status), order.id});
  // The phone reads the status as the outcome of its newest deposit, so an older page keeps quiet.
  const QVariant newest = context_.db.Value(
      "SELECT id FROM payments WHERE player = ? AND kind = ? ORDER BY number DESC LIMIT 1",
      {order.player, static_cast<int>(Kind::Deposit)});
  if (newest.toString() == order.id) {
    data_.Set(order.player, Store::User, "LatestPaymentStatus", paid ? "1" : "2");
  }
  return order;
}

// CloseDeposit asks only for a token that names an order; the stored token is demanded here.
Payment Payments::CancelDeposit(const Payer& payer) {
  Authorise(payer);
  return CloseDeposit(payer, false);
}

void Payments::Credit(const Payment& order) {
  const bool first = !context_.db.Exists(
      "SELECT 1 FROM payments WHERE player = ? AND kind = ? AND status = ? LIMIT 1",
      {order.player, static_cast<int>(Kind::Deposit), static_cast<int>(Status::Success)});
  // Multiplies before dividing. Orders are whole rupees, so nothing is lost: 2500 paise at 15
  // percent give 375.
  const Paise bonus =
      first ? order.paise * title_.Get(TitleData::kFirstDepositBonus).toInt() / 100 : 0;
  const Place deposits = Place::Wallet(order.player, Purse::Deposits);
  // The outside pays the deposit and the house the bonus, both into the deposits purse, so neither
  // can be withdrawn directly. A bonus of 0 is skipped by Move.
  ledger_.Move(
      "deposit", order.id,
      {{Place::Outside(), deposits, order.paise}, {Place::House(Currency::Cash), deposits, bonus}});
  // The phone may never learn of this payment, and must not offer the bonus again.
  data_.Set(order.player, Store::User, "InitialDeposit", "1", Visibility::Public);
}

Payment Payments::Withdraw(const Payer& payer, Paise amount) {
  Authorise(payer);
  RequireWithin(kWithdrawalLimits, amount);
  // Stricter than OrderDeposit: even an identical repeat is refused, so one token can't pay out
  // twice.
  if (WithToken(payer)) throw Refusal{"The payment token was already used"};
  if (data_.IsBanned(payer.player)) throw Refusal{"The player is banned", ErrorCode::Forbidden};
  if (!verification_.IsFullyApproved(payer.player)) {
    throw Refusal{"Identity and bank details must be approved first", ErrorCode::Forbidden};
  }
  // Recorded before the money moves, because the movement takes the payment's id as its reference.
  const Payment withdrawal = Record(payer, Kind::Withdrawal, amount, Status::Success);
  // Only the winnings purse is drawn on. Move refuses if it falls short, even when the deposits
  // would cover the rest.
  ledger_.Move("withdrawal", withdrawal.id,
               {{Place::Wallet(payer.player, Purse::Winnings), Place::Outside(), amount}});
  return withdrawal;
}

Payment Payments::Get(const QString& id) {
  CancelUnpaid();
  const auto row = context_.db.First(
      "SELECT id, player, kind, paise, status, time FROM payments WHERE id = ?", {id});
  if (!row) throw Refusal{"There is no such payment"};
  return ToPayment(*row);
}

int Payments::Count(const QString& player) {
  return context_.db.Value("SELECT count(*) FROM payments WHERE player = ?", {player}).toInt();
}

// With offset 20 and count 10 this gives the 21st to the 30th newest.
std::vector<Payment> Payments::List(const QString& player, int offset, int count) {
  CancelUnpaid();
  std::vector<Payment> payments;
  for (const Database::Row& row :
       context_.db.Rows("SELECT id, player, kind, paise, status, time FROM payments"
                        " WHERE player = ? ORDER BY number DESC LIMIT ? OFFSET ?",
                        {player, count, offset})) {
    payments.push_back(ToPayment(row));
  }
  return payments;
}

// Finds a payment of either kind and in any status, so callers must test both themselves.
std::optional<Payment> Payments::WithToken(const Payer& payer) {
  const auto row = context_.db.First(
      "SELECT id, player, kind, paise, status, time FROM payments"
      " WHERE token_hash = ? AND player = ?",
      {TokenHash(payer), payer.player});
  if (!row) return std::nullopt;
  return ToPayment(*row);
}

Payment Payments::Record(const Payer& payer, Kind kind, Paise amount, Status status) {
  const QString id = (kind == Kind::Deposit ? "DEP" : "WDR") +
                     context_.RandomText("0123456789ABCDEFGHJKLMNPQRSTUVWXYZ", kIdLength);
  // The time is taken once, so the returned payment and the stored row agree.
  const Payment payment{id, payer.player, kind, amount, status, context_.Now()};
  context_.db.Run(
      "INSERT INTO payments (id, player, token_hash, kind, paise, status, time)"
      " VALUES (?, ?, ?, ?, ?, ?, ?)",
      {id, payer.player, TokenHash(payer), static_cast<int>(kind), amount, static_cast<int>(status),
       payment.time});
  return payment;
}

}  // namespace rummy::services
