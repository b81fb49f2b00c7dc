#include "services/players/one_time_codes.h"

#include <QHostAddress>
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

// Messages to one recipient asked for from one network.
constexpr RecentLimit kShortLimit{10min, 5};
constexpr RecentLimit kDailyLimit{24h, 10};
constexpr char kTooMany[] = "Too many messages were sent. Try again later.";

// Wrong guesses at one recipient's codes from one network: a code's worth in its lifetime for a
// network that asked for none of them, a few codes' worth in a day in all.
constexpr RecentLimit kCodeGuesses{kLifetime, kGuesses};
constexpr RecentLimit kDailyGuesses{24h, 4 * kGuesses};
constexpr char kTooManyGuesses[] = "Too many wrong codes were tried. Try again later.";
constexpr char kUsedUp[] = "Too many wrong codes were tried. Ask for a new code.";

// A recipient closes for the day to everyone but its owner's address only once this many
// networks have sent to it or guessed wrong, so that a few cannot close it to everyone else.
constexpr int kNetworksThatClose = 20;
constexpr std::chrono::milliseconds kClosedFor = 24h;

// Counted under names that no recipient can have.
QString FromAddress(const QString& key) {
  return "from " + key;
}
QString Pair(const char* what, const QString& recipient, const QString& network) {
  return QString("%1 %2 from %3").arg(what, recipient, network);
}
QString Touched(const QString& recipient) {
  return "networks at " + recipient + '\n';
}

// The part of an address that one household or one host's customers share: an IPv4 /24, an IPv6
// /48. Anything else stands for itself.
QString NetworkOf(const QString& address) {
  const QHostAddress parsed(address);
  if (parsed.isNull()) return address;
  bool ipv4 = false;
  const quint32 four = parsed.toIPv4Address(&ipv4);
  if (ipv4) return QHostAddress(four & 0xffffff00U).toString() + "/24";
  constexpr int kNetworkBytes = 6;
  const Q_IPV6ADDR six = parsed.toIPv6Address();
  return QByteArray(reinterpret_cast<const char*>(six.c), kNetworkBytes).toHex() + "/48";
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
  const QString network = NetworkOf(address);
  const QString pair = Pair("wrong codes for", recipient, network);
  if (ReachedRecent(context_, pair, {kDailyGuesses}) || IsClosedTo(recipient, address)) {
    return Verdict::Refused;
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
    if (ReachedRecent(context_, pair, {kCodeGuesses})) return Verdict::Refused;
    code = db.First(
        "SELECT hash, guesses_left FROM codes WHERE recipient >= ? AND recipient < ?"
        " AND expires > ? ORDER BY expires DESC",
        {SlotOf(recipient, {}), EndOfSlots(recipient), now});
  }
  if (!code) return Verdict::Expired;
  if (own && code->at(1).toInt() <= 0) return Verdict::UsedUp;
  if (code->at(0).toString() != HashSecret(recipient + guess)) {
    if (own) db.Run("UPDATE codes SET guesses_left = guesses_left - 1 WHERE recipient = ?", {slot});
    NoteRecent(context_, pair);
    NoteRecent(context_, Touched(recipient) + network);
    return Verdict::Wrong;
  }
  db.Run("DELETE FROM codes WHERE recipient >= ? AND recipient < ?",
         {SlotOf(recipient, {}), EndOfSlots(recipient)});
  return Verdict::Right;
}

QString OneTimeCodes::TextOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right:
      return {};
    case Verdict::Wrong:
      return "OTP invalid";
    case Verdict::Expired:
      return "OTP expired";
    case Verdict::UsedUp:
      return kUsedUp;
    case Verdict::Refused:
      break;
  }
  return kTooManyGuesses;
}

void OneTimeCodes::CountSending(const QString& recipient, const QString& address) {
  const QString key = AddressKeyOf(address);
  const QString network = NetworkOf(address);
  if (IsClosedTo(recipient, address)) throw Refusal{kTooMany, ErrorCode::TooManyRequests};
  CountRecent(context_, Pair("messages to", recipient, network), {kShortLimit, kDailyLimit},
              kTooMany);
  NoteRecent(context_, Touched(recipient) + network);
  if (key.isEmpty()) return;
  const Options& options = context_.options;
  CountRecent(context_, FromAddress(key),
              {{kShortLimit.period, options.codes_per_address},
               {kDailyLimit.period, options.codes_per_address_daily}},
              kTooMany);
}

bool OneTimeCodes::IsClosedTo(const QString& recipient, const QString& address) {
  if (IsOwnersAddress(recipient, address)) return false;
  return DistinctRecent(context_, Touched(recipient), kClosedFor) >= kNetworksThatClose;
}

bool OneTimeCodes::IsOwnersAddress(const QString& recipient, const QString& address) {
  if (address.isEmpty()) return false;
  const std::optional<QString> account =
      IsMobileNumber(recipient) ? accounts_.WithMobile(recipient) : accounts_.WithEmail(recipient);
  return account && accounts_.LastSignInAddress(*account) == AddressKeyOf(address);
}

}  // namespace rummy::services
