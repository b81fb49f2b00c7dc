// Deposits and withdrawals: the money that enters and leaves the game.
#pragma once

#include <vector>

#include "services/players/verification.h"

namespace rummy::services {

struct Payment {
  enum class Kind { Deposit = 0, Withdrawal = 1 };
  enum class Status { Pending = 0, Success = 1, Cancelled = 2 };

  QString id;
  QString player;
  Kind kind;
  Paise paise;
  Status status;
  qint64 time;
};

// Who asks the web API for something: a player, and the token that their phone has just stored.
struct Payer {
  QString player;
  QString payment_token;
};

class Payments {
 public:
  // A deposit left unpaid this long is cancelled.
  static constexpr qint64 kUnpaidMilliseconds = 30 * 60 * 1000;

  Payments(Context& context, Ledger& ledger, PlayerData& data, TitleData& title,
           Verification& verification)
      : context_(context),
        ledger_(ledger),
        data_(data),
        title_(title),
        verification_(verification) {}

  // Refuses a token that is not the player's stored one.
  void Authorise(const Payer& payer);

  // Opens the order that the payment page completes. Asking again gives the same order.
  Payment OrderDeposit(const Payer& payer, Paise amount);
  // The order that was opened with this token, which may since have been replaced by a newer one.
  Payment DepositOrder(const Payer& payer);
  // Pays or cancels a pending order; one that is already closed stays as it is.
  Payment CloseDeposit(const Payer& payer, bool paid);
  // The phone that opened the order gives up on it; refuses a token that is not the stored one.
  Payment CancelDeposit(const Payer& payer);

  // Pays winnings out to the stored, approved bank account. A token serves once.
  Payment Withdraw(const Payer& payer, Paise amount);

  // Refuses an id that names no payment.
  Payment Get(const QString& id);
  int Count(const QString& player);
  // Newest first.
  std::vector<Payment> List(const QString& player, int offset, int count);

 private:
  void CancelUnpaid();
  std::optional<Payment> WithToken(const Payer& payer);
  Payment Record(const Payer& payer, Payment::Kind kind, Paise amount, Payment::Status status);
  void Credit(const Payment& order);

  Context& context_;
  Ledger& ledger_;
  PlayerData& data_;
  TitleData& title_;
  Verification& verification_;
};

}  // namespace rummy::services
