/*
 * Slows down password guessing by counting failures in three tables: by network, by account and
 * network together, and by account alone. `Check` runs before an attempt and refuses while a pause
 * holds; `NoteStart` then marks the attempt as pending, and `NoteFailure` or `NoteSuccess` ends
 * it. `Note` turns failures into pauses that double within a streak. The account's own table binds
 * only addresses from which the account has not signed in before, so strangers' failures there do
 * not shut out its owner.
 */
#include "services/players/sign_in_limits.h"

#include "services/refusal.h"

namespace rummy::services {
namespace {

constexpr qint64 kLongestPauseMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kMinuteMs = 60 * 1000;
// Hashing takes a fraction of a second; an attempt that has said nothing for this long is lost.
constexpr qint64 kLongestAttemptMs = kMinuteMs;
// Records that have said nothing for a window are forgotten once there are this many.
constexpr qsizetype kRecordsBeforeSweep = 10000;

qint64 LastFailure(const std::vector<qint64>& failures) {
  return failures.empty() ? 0 : failures.back();
}

}  // namespace

void SignInLimits::Check(const QString& account, const QString& address) {
  const QString from = AddressKeyOf(address);
  // Zero stands for no pause throughout this function.
  qint64 until = from.isEmpty() ? 0 : PausedUntil(addresses_, from);
  bool stranger = false;
  if (!account.isEmpty()) {
    until = std::max(until, PausedUntil(pairs_, PairOf(account, from)));
    if (!accounts_.HasSignedInFrom(account, address)) {
      const std::optional<qint64> held = HeldFromStrangersUntil(account);
      // The advice to sign in with a code is given only when the account's hold is what lasts
      // longest, not the caller's own pause.
      if (held && *held > until) {
        until = *held;
        stranger = true;
      }
    }
  }
  if (until == 0) return;
  // Rounded up, so that the caller is not told to come back too early: 61 seconds left reads as 2
  // minutes, and one millisecond as 1.
  const qint64 minutes = (until - context_.Now() + kMinuteMs - 1) / kMinuteMs;
  const QString text = stranger ? "Too many wrong passwords. Sign in with a code sent to your "
                                  "mobile number, or try again in %1 minute%2."
                                : "Too many wrong passwords. Try again in %1 minute%2.";
  throw Refusal{text.arg(minutes).arg(minutes == 1 ? "" : "s"), ErrorCode::TooManyRequests};
}

std::optional<qint64> SignInLimits::HeldFromStrangersUntil(const QString& account) {
  const auto found = accounts_records_.find(account);
  if (found == accounts_records_.end()) return std::nullopt;
  Record& record = found.value();
  const qint64 now = context_.Now();
  // Attempts that never reported an outcome are dropped here, or they would hold the account from
  // strangers for good.
  std::erase_if(record.started, [&](qint64 time) { return time <= now - kLongestAttemptMs; });
  if (record.paused_until > now) return record.paused_until;
  const FailureLimit& limit = context_.options.account_sign_in_limit;
  // The quiet time starts at the end of the last pause or at the last failure, whichever is later.
  const qint64 quiet_since = std::max(record.paused_until, LastFailure(record.failures));
  const bool in_streak = record.pauses > 0 && now - quiet_since <= limit.window_ms;
  const auto recent = std::ranges::count_if(
      record.failures, [&](qint64 time) { return time > now - limit.window_ms; });
  // An unfinished attempt counts as if it had failed, so that many sent at once cannot slip under
  // the limit together. With a limit of 5, three recent failures and two pending attempts hold the
  // next stranger back for a minute, by when those two have ended or lapsed.
  const auto pending = std::ssize(record.started);
  // Within a streak of pauses one wrong password pauses again, so one attempt at a time may try.
  if (in_streak ? pending > 0 : recent + pending >= limit.failures) return now + kMinuteMs;
  return std::nullopt;
}

void SignInLimits::NoteStart(const QString& account) {
  if (!account.isEmpty()) accounts_records_[account].started.push_back(context_.Now());
}

void SignInLimits::NoteFailure(const QString& account, const QString& address) {
  const Options& options = context_.options;
  const QString from = AddressKeyOf(address);
  // Counted even when the name has no account, so trying unknown names also uses up the network's
  // allowance.
  if (!from.isEmpty()) Note(addresses_, from, options.address_sign_in_limit);
  if (account.isEmpty()) return;
  // Ends the pending attempt before the failure is recorded, or the same attempt would count twice
  // in `HeldFromStrangersUntil`.
  NoteEnd(account);
  Note(pairs_, PairOf(account, from), options.account_sign_in_limit);
  Note(accounts_records_, account, options.account_sign_in_limit);
}

void SignInLimits::NoteSuccess(const QString& account, const QString& address) {
  NoteEnd(account);
  // Clears only this network's failures against this account. Those of the account and of the
  // network as a whole stay, as others may have caused them.
  pairs_.remove(PairOf(account, AddressKeyOf(address)));
}

void SignInLimits::NoteEnd(const QString& account) {
  const auto found = accounts_records_.find(account);
  if (found == accounts_records_.end()) return;
  Record& record = found.value();
  // Takes away the oldest start, whichever attempt has ended; only the number of pending ones and
  // their age matter.
  if (!record.started.empty()) record.started.erase(record.started.begin());
  // A record that holds nothing more is removed, so that plain successful sign-ins leave none
  // behind.
  if (record.started.empty() && record.failures.empty() && record.pauses == 0) {
    accounts_records_.erase(found);
  }
}

void SignInLimits::Forgive(const QString& account) {
  accounts_records_.remove(account);
  // The prefix ends in the separator, so forgiving account "12" leaves the pairs of "123" alone.
  // Pauses of whole networks are not lifted.
  const QString prefix = PairOf(account, {});
  pairs_.removeIf([&](const Records::iterator& entry) { return entry.key().startsWith(prefix); });
}

QString SignInLimits::PairOf(const QString& account, const QString& address) {
  return account + '\n' + address;
}

qint64 SignInLimits::PausedUntil(const Records& records, const QString& key) const {
  const auto found = records.constFind(key);
  if (found == records.cend() || found->paused_until <= context_.Now()) return 0;
  return found->paused_until;
}

void SignInLimits::Note(Records& records, const QString& key, const FailureLimit& limit) {
  const qint64 now = context_.Now();
  // Runs before the reference below is taken, since it may remove the very record that is about to
  // be noted. Records with pending attempts are spared.
  if (records.size() >= kRecordsBeforeSweep) {
    records.removeIf([&](const Records::iterator& entry) {
      const Record& record = entry.value();
      return record.started.empty() &&
             std::max(record.paused_until, LastFailure(record.failures)) + limit.window_ms < now;
    });
  }
  Record& record = records[key];
  // A pause ends the count of its streak only once a window has passed without a failure.
  const qint64 quiet_since = std::max(record.paused_until, LastFailure(record.failures));
  // Compared before the new failure is added, which would otherwise make the quiet time zero and
  // keep the streak going for ever.
  if (now - quiet_since > limit.window_ms) record.pauses = 0;
  std::erase_if(record.failures, [&](qint64 time) { return time <= now - limit.window_ms; });
  record.failures.push_back(now);
  // The first pause needs the full number of failures; while a streak lasts, a single one is
  // enough.
  if (record.pauses == 0 && std::ssize(record.failures) < limit.failures) return;
  // Each pause of a streak is twice the last: from one minute it goes to 2, 4 and 8, and the
  // twelfth, 2048 minutes, is cut to a day. The shift stops at 30 so that a long streak cannot
  // push the value out of range.
  const qint64 pause = limit.pause_ms << std::min(record.pauses, 30);
  record.paused_until = now + std::min(pause, kLongestPauseMs);
  ++record.pauses;
}

}  // namespace rummy::services
