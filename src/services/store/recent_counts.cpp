/*
 * Keeps one row in sendings for each counted event and answers limits by counting a key's rows in
 * a window that slides with the clock. CountRecent checks and then notes; callers that count only
 * afterwards use ReachedRecent and NoteRecent themselves. The rows are written through the
 * context's database, so a transaction around the call that is rolled back takes the count with
 * it.
 */
#include "services/store/recent_counts.h"

#include "services/refusal.h"

namespace rummy::services {

void CountRecent(Context& context, const QString& key, std::initializer_list<RecentLimit> limits,
                 const QString& message) {
  // A refused attempt adds no row, so repeated tries do not prolong the wait.
  if (ReachedRecent(context, key, limits)) throw Refusal{message, ErrorCode::TooManyRequests};
  NoteRecent(context, key);
}

bool ReachedRecent(Context& context, const QString& key,
                   std::initializer_list<RecentLimit> limits) {
  Database& db = context.db;
  const qint64 now = context.Now();
  // Clears old rows of all keys, not just this one. The edge matches the count below: a row
  // exactly one period old no longer counts.
  db.Run("DELETE FROM sendings WHERE time <= ?", {now - kLongestCountedPeriod.count()});
  return std::ranges::any_of(limits, [&](const RecentLimit& limit) {
    const QVariant done = db.Value("SELECT count(*) FROM sendings WHERE recipient = ? AND time > ?",
                                   {key, now - limit.period.count()});
    // With a most of 5, the fifth event finds 4 rows and passes; the sixth finds 5 and is refused
    // until the oldest leaves the period.
    return done.toInt() >= limit.most;
  });
}

void NoteRecent(Context& context, const QString& key) {
  context.db.Run("INSERT INTO sendings VALUES (?, ?)", {key, context.Now()});
}

int DistinctRecent(Context& context, const QString& prefix, std::chrono::milliseconds period) {
  // Every key that begins with the prefix sorts below the prefix with its last character raised.
  QString end = prefix;
  // For "ab:" the end is "ab;", so the range takes in "ab:x" but not "ab;", and the index on
  // recipient can serve it. The prefix must have at least one character.
  end.back() = QChar(end.back().unicode() + 1);
  return context.db
      .Value(
          "SELECT count(DISTINCT recipient) FROM sendings"
          " WHERE recipient >= ? AND recipient < ? AND time > ?",
          {prefix, end, context.Now() - period.count()})
      .toInt();
}

}  // namespace rummy::services
