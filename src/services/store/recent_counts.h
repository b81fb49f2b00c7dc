// Counts what was done lately under a name, such as the messages sent to a number or the accounts
// made from an address, so that each can be held to a few in a while.
#pragma once

#include <chrono>
#include <initializer_list>

#include "services/context.h"

namespace rummy::services {

struct RecentLimit {
  std::chrono::milliseconds period;
  int most;
};

// Nothing older than this is kept, so no limit may look further back.
inline constexpr std::chrono::milliseconds kLongestCountedPeriod = std::chrono::hours(24);

// Refuses with `message` while `key` has reached any of its limits; otherwise counts one more.
void CountRecent(Context& context, const QString& key, std::initializer_list<RecentLimit> limits,
                 const QString& message);
// Whether `key` has reached any of its limits, for what is counted only after it is done.
bool ReachedRecent(Context& context, const QString& key, std::initializer_list<RecentLimit> limits);
void NoteRecent(Context& context, const QString& key);
// How many keys that begin with `prefix` were counted within `period`.
int DistinctRecent(Context& context, const QString& prefix, std::chrono::milliseconds period);

}  // namespace rummy::services
