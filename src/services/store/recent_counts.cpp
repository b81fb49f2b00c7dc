#include "services/store/recent_counts.h"

#include "services/refusal.h"

namespace rummy::services {

void CountRecent(Context& context, const QString& key, std::initializer_list<RecentLimit> limits,
                 const QString& message) {
  Database& db = context.db;
  const qint64 now = context.Now();
  db.Run("DELETE FROM sendings WHERE time <= ?", {now - kLongestCountedPeriod.count()});
  for (const RecentLimit& limit : limits) {
    const QVariant done = db.Value("SELECT count(*) FROM sendings WHERE recipient = ? AND time > ?",
                                   {key, now - limit.period.count()});
    if (done.toInt() >= limit.most) throw Refusal{message, ErrorCode::TooManyRequests};
  }
  db.Run("INSERT INTO sendings VALUES (?, ?)", {key, now});
}

}  // namespace rummy::services
