#include "services/players/one_time_codes.h"

#include <chrono>

#include "services/refusal.h"
#include "services/store/recent_counts.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

using namespace std::chrono_literals;

constexpr int kCodeLength = 4;
constexpr int kGuesses = 5;
constexpr std::chrono::milliseconds kLifetime = 5min;

// Messages to one recipient asked for from one address, and from all addresses together.
constexpr RecentLimit kShortLimit{10min, 5};
constexpr RecentLimit kDailyLimit{24h, 20};
constexpr RecentLimit kRecipientShortLimit{10min, 10};
constexpr RecentLimit kRecipientDailyLimit{24h, 40};
constexpr char kTooMany[] = "Too many messages were sent. Try again later.";

// Wrong guesses at one recipient's codes from one address that asked for none of them: a code's
// worth in its lifetime. From one address in all, a few codes' worth in a day; from all addresses
// but the owner's, a hundred a day, out of the ten thousand codes.
constexpr RecentLimit kCodeGuesses{kLifetime, kGuesses};
constexpr RecentLimit kDailyGuesses{24h, 4 * kGuesses};
constexpr RecentLimit kRecipientDailyGuesses{24h, 20 * kGuesses};

// Counted under names that no recipient can have.
QString FromAddress(const QString& key) {
  return "from " + key;
}
QString Pair(const char* what, const QString& recipient, const QString& key) {
  return QString("%1 %2 from %3").arg(what, recipient, key);
}

// The codes of a recipient are kept under keys that begin with its name and a line break.
QString SlotOf(const QString& recipient, const QString& key) {
  return recipient + '\n' + key;
}
// Comes after every slot of the recipient.
QString EndOfSlots(const QString& recipient) {
  return recipient + QChar('\n' + 1);
}

}  // namespace

void OneTimeCodes::Send(const QString& recipient, const QString& address) {
  const bool mobile = IsMobileNumber(recipient);
  if (!mobile && !IsEmailAddress(recipient)) throw Refusal{"Not a mobile number or an address"};
  CountSending(recipient, address);

  // Each address that asks has a code of its own, so that a stranger's request replaces no other.
  const QString code = context_.RandomText("0123456789", kCodeLength);
  context_.db.Run("REPLACE INTO codes VALUES (?, ?, ?, ?)",
                  {SlotOf(recipient, AddressKeyOf(address)), HashSecret(recipient + code), kGuesses,
                   context_.Now() + static_cast<qint64>(kLifetime.count())});
  context_.Send(mobile ? "sms" : "mail", recipient,
                QString("Your Brenvale code is %1. It is valid for five minutes.").arg(code));
}

OneTimeCodes::Verdict OneTimeCodes::Check(const QString& recipient, const QString& guess,
                                          const QString& address) {
  Database& db = context_.db;
  const QString key = AddressKeyOf(address);
  const QString pair = Pair("wrong codes for", recipient, key);
  const QString all = "wrong codes for " + recipient;
  if (ReachedRecent(context_, pair, {kDailyGuesses}) ||
      (!IsOwnersAddress(recipient, address) &&
       ReachedRecent(context_, all, {kRecipientDailyGuesses}))) {
    return Verdict::Expired;
  }
  // The code that this address asked for, which its wrong guesses use up. An address that asked
  // for none, as when a phone changed its address on the way, guesses at the recipient's newest
  // code, and only a code's worth in its lifetime, so that it spends nobody's guesses.
  const qint64 now = context_.Now();
  const QString slot = SlotOf(recipient, key);
  std::optional<Database::Row> code = db.First(
      "SELECT hash, guesses_left FROM codes WHERE recipient = ? AND expires > ?", {slot, now});
  const bool own = code.has_value();
  if (!own) {
    if (ReachedRecent(context_, pair, {kCodeGuesses})) return Verdict::Expired;
    code = db.First(
        "SELECT hash, guesses_left FROM codes WHERE recipient >= ? AND recipient < ?"
        " AND expires > ? ORDER BY expires DESC",
        {SlotOf(recipient, {}), EndOfSlots(recipient), now});
  }
  if (!code || (own && code->at(1).toInt() <= 0)) return Verdict::Expired;
  if (code->at(0).toString() != HashSecret(recipient + guess)) {
    if (own) db.Run("UPDATE codes SET guesses_left = guesses_left - 1 WHERE recipient = ?", {slot});
    NoteRecent(context_, pair);
    NoteRecent(context_, all);
    return Verdict::Wrong;
  }
  db.Run("DELETE FROM codes WHERE recipient >= ? AND recipient < ?",
         {SlotOf(recipient, {}), EndOfSlots(recipient)});
  return Verdict::Right;
}

void OneTimeCodes::CountSending(const QString& recipient, const QString& address) {
  const QString key = AddressKeyOf(address);
  CountRecent(context_, Pair("messages to", recipient, key), {kShortLimit, kDailyLimit}, kTooMany);
  if (!IsOwnersAddress(recipient, address)) {
    CountRecent(context_, recipient, {kRecipientShortLimit, kRecipientDailyLimit}, kTooMany);
  }
  if (key.isEmpty()) return;
  const Options& options = context_.options;
  CountRecent(context_, FromAddress(key),
              {{kShortLimit.period, options.codes_per_address},
               {kDailyLimit.period, options.codes_per_address_daily}},
              kTooMany);
}

bool OneTimeCodes::IsOwnersAddress(const QString& recipient, const QString& address) {
  if (address.isEmpty()) return false;
  const std::optional<QString> account =
      IsMobileNumber(recipient) ? accounts_.WithMobile(recipient) : accounts_.WithEmail(recipient);
  return account && accounts_.LastSignInAddress(*account) == AddressKeyOf(address);
}

}  // namespace rummy::services
