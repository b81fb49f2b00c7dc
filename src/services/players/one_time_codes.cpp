#include "services/players/one_time_codes.h"

#include <chrono>

#include "services/players/accounts.h"
#include "services/refusal.h"
#include "services/store/recent_counts.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

using namespace std::chrono_literals;

constexpr int kCodeLength = 4;
constexpr int kGuesses = 5;
constexpr std::chrono::milliseconds kLifetime = 5min;

// With five guesses a code, these keep a search through all codes to a hundred guesses a day.
constexpr RecentLimit kShortLimit{10min, 5};
constexpr RecentLimit kDailyLimit{24h, 20};
constexpr char kTooMany[] = "Too many messages were sent. Try again later.";

}  // namespace

void OneTimeCodes::Send(const QString& recipient, const QString& address) {
  const bool mobile = IsMobileNumber(recipient);
  if (!mobile && !IsEmailAddress(recipient)) throw Refusal{"Not a mobile number or an address"};
  CountSending(recipient, address);

  const QString code = context_.RandomText("0123456789", kCodeLength);
  context_.db.Run("REPLACE INTO codes VALUES (?, ?, ?, ?)",
                  {recipient, HashSecret(recipient + code), kGuesses,
                   context_.Now() + static_cast<qint64>(kLifetime.count())});
  context_.Send(mobile ? "sms" : "mail", recipient,
                QString("Your Brenvale code is %1. It is valid for five minutes.").arg(code));
}

OneTimeCodes::Verdict OneTimeCodes::Check(const QString& recipient, const QString& guess) {
  Database& db = context_.db;
  const QVariant hash =
      db.Value("SELECT hash FROM codes WHERE recipient = ? AND guesses_left > 0 AND expires > ?",
               {recipient, context_.Now()});
  if (!hash.isValid()) return Verdict::Expired;
  if (hash.toString() != HashSecret(recipient + guess)) {
    db.Run("UPDATE codes SET guesses_left = guesses_left - 1 WHERE recipient = ?", {recipient});
    return Verdict::Wrong;
  }
  db.Run("DELETE FROM codes WHERE recipient = ?", {recipient});
  return Verdict::Right;
}

void OneTimeCodes::CountSending(const QString& recipient, const QString& address) {
  CountRecent(context_, recipient, {kShortLimit, kDailyLimit}, kTooMany);
  if (address.isEmpty()) return;
  // The sender's address is counted under a name that no recipient can have.
  const Options& options = context_.options;
  CountRecent(context_, "from " + address,
              {{kShortLimit.period, options.codes_per_address},
               {kDailyLimit.period, options.codes_per_address_daily}},
              kTooMany);
}

}  // namespace rummy::services
