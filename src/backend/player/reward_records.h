// The records of the daily rewards and the leaderboards.
#pragma once

#include <QUrl>

#include "backend/player/verification_records.h"

namespace rummy {

enum class DailyRewardState { CLAIMED = -1, UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1 };
enum class LeaderboardType { MonthlyChipWon = 0, MonthlyTrophy = 1, MonthlyHighPot = 2 };

// An entry built without input counts as unclaimed and available, since State starts at 0; lists
// of entries go under "Data" in the ModelCollection wrapper.
struct RewardsModel {
  QString Name;
  int Day = 0;
  int Rewards = 0;
  DailyRewardState State = DailyRewardState::UNCLAIMED_AVAILABLE;

  JSON_FIELDS(Name, Day, Rewards, State)
};

using RewardsModelCollection = ModelCollection<RewardsModel>;

// Keeps the entry as raw JSON beside its picture's address.
struct LeaderboardPlayer {
  json::Node playerEntry;
  QUrl profilePic;
  LeaderboardType leaderboardType = LeaderboardType::MonthlyChipWon;
};

}  // namespace rummy
