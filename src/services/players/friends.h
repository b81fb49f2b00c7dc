// Friend lists, friend requests and the leaderboards.
#pragma once

#include <QStringList>
#include <vector>

#include "services/context.h"

namespace rummy::services {

class Friends {
 public:
  struct Rank {
    QString player;
    qint64 value;
  };

  explicit Friends(Context& context) : db_(context.db) {}

  // Puts `other` on the player's own list. Returns false when they were on it already.
  bool Add(const QString& player, const QString& other);
  // Ends the friendship, or a request, on both sides.
  void Remove(const QString& player, const QString& other);
  QStringList Of(const QString& player);

  // Those whose requests to the player wait for an answer.
  QStringList AskingFor(const QString& player);
  void Request(const QString& player, const QString& other);
  // Accepting puts each on the other's list. Refuses when `requester` has not asked.
  void Answer(const QString& player, const QString& requester, bool accept);

  std::vector<Rank> Leaderboard(const QString& statistic, int count);
  // The player and those on their list.
  std::vector<Rank> LeaderboardAround(const QString& player, const QString& statistic, int count);

 private:
  Database& db_;
};

}  // namespace rummy::services
