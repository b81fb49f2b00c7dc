#include "services/players/sign_in_limits.h"

#include "services/refusal.h"

namespace rummy::services {
namespace {

constexpr qint64 kLongestPauseMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kMinuteMs = 60 * 1000;
// Records that have said nothing for a window are forgotten once there are this many.
constexpr qsizetype kRecordsBeforeSweep = 10000;

}  // namespace

void SignInLimits::Check(const QString& account, const QString& address) {
  qint64 until = address.isEmpty() ? 0 : PausedUntil(addresses_, address);
  if (!account.isEmpty()) {
    const QString pair = PairOf(account, address);
    until = std::max(until, PausedUntil(pairs_, pair));
    // An address that has not failed here of late may still try: it may be the owner's.
    const auto failed = pairs_.constFind(pair);
    const qint64 window = context_.options.account_sign_in_limit.window_ms;
    if (failed != pairs_.cend() &&
        std::max(failed->paused_until, failed->failures.back()) + window > context_.Now()) {
      until = std::max(until, PausedUntil(accounts_, account));
    }
  }
  if (until == 0) return;
  const qint64 minutes = (until - context_.Now() + kMinuteMs - 1) / kMinuteMs;
  throw Refusal{QString("Too many wrong passwords. Try again in %1 minute%2.")
                    .arg(minutes)
                    .arg(minutes == 1 ? "" : "s"),
                ErrorCode::TooManyRequests};
}

void SignInLimits::NoteFailure(const QString& account, const QString& address) {
  const Options& options = context_.options;
  if (!address.isEmpty()) Note(addresses_, address, options.address_sign_in_limit);
  if (account.isEmpty()) return;
  Note(pairs_, PairOf(account, address), options.account_sign_in_limit);
  Note(accounts_, account, options.account_sign_in_limit);
}

void SignInLimits::NoteSuccess(const QString& account, const QString& address) {
  pairs_.remove(PairOf(account, address));
}

void SignInLimits::Forgive(const QString& account) {
  accounts_.remove(account);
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
  if (records.size() >= kRecordsBeforeSweep) {
    records.removeIf([&](const Records::iterator& entry) {
      const Record& record = entry.value();
      return std::max(record.paused_until, record.failures.back()) + limit.window_ms < now;
    });
  }
  Record& record = records[key];
  // A pause ends the count of its streak only once a window has passed without a failure.
  const qint64 quiet_since =
      std::max(record.paused_until, record.failures.empty() ? 0 : record.failures.back());
  if (now - quiet_since > limit.window_ms) record.pauses = 0;
  std::erase_if(record.failures, [&](qint64 time) { return time <= now - limit.window_ms; });
  record.failures.push_back(now);
  if (record.pauses == 0 && std::ssize(record.failures) < limit.failures) return;
  const qint64 pause = limit.pause_ms << std::min(record.pauses, 30);
  record.paused_until = now + std::min(pause, kLongestPauseMs);
  ++record.pauses;
}

}  // namespace rummy::services
