/*
 * Stores friendship as one-way rows: (A, B, 1) puts B on A's list, and (A, B, 0) is A's request
 * waiting for B. A friendship on both sides is therefore two accepted rows, which Answer writes
 * and Remove deletes, while Add writes a single one. The leaderboards read the statistics, one of
 * them narrowed to the accepted rows of a player.
 */
#include "services/players/friends.h"

#include <algorithm>

#include "services/refusal.h"

namespace rummy::services {
namespace {

constexpr int kLongestLeaderboard = 100;

void RequireSomeoneElse(const QString& player, const QString& other) {
  if (player == other) throw Refusal{"You cannot befriend yourself"};
}

std::vector<Friends::Rank> ToRanks(const std::vector<Database::Row>& rows) {
  std::vector<Friends::Rank> ranks;
  for (const Database::Row& row : rows) ranks.push_back({row[0].toString(), row[1].toLongLong()});
  return ranks;
}

}  // namespace

bool Friends::Add(const QString& player, const QString& other) {
  RequireSomeoneElse(player, other);
  // A new row or a pending request that turns accepted changes one row and gives true; a row
  // already accepted fails the WHERE, changes none and gives false.
  return db_.Run(
             "INSERT INTO friends VALUES (?, ?, 1)"
             " ON CONFLICT DO UPDATE SET accepted = 1 WHERE NOT accepted",
             {player, other}) > 0;
}

// Either side ends the friendship, or a request, for both.
void Friends::Remove(const QString& player, const QString& other) {
  db_.Run("DELETE FROM friends WHERE (player = ? AND friend = ?) OR (player = ? AND friend = ?)",
          {player, other, other, player});
}

QStringList Friends::Of(const QString& player) {
  QStringList friends;
  for (const auto& row :
       db_.Rows("SELECT friend FROM friends WHERE player = ? AND accepted", {player})) {
    friends << row[0].toString();
  }
  return friends;
}

QStringList Friends::AskingFor(const QString& player) {
  QStringList askers;
  for (const auto& row :
       db_.Rows("SELECT player FROM friends WHERE friend = ? AND NOT accepted ORDER BY player",
                {player})) {
    askers << row[0].toString();
  }
  return askers;
}

void Friends::Request(const QString& player, const QString& other) {
  RequireSomeoneElse(player, other);
  // Ignoring a conflict keeps a repeated request single and an accepted row accepted.
  db_.Run("INSERT OR IGNORE INTO friends VALUES (?, ?, 0)", {player, other});
}

void Friends::Answer(const QString& player, const QString& requester, bool accept) {
  // The deletion also proves that the request existed, so a second answer is refused. Declining
  // leaves no row, and the requester may ask again.
  if (db_.Run("DELETE FROM friends WHERE player = ? AND friend = ? AND NOT accepted",
              {requester, player}) == 0) {
    throw Refusal{"There is no such friend request"};
  }
  if (!accept) return;
  Add(player, requester);
  Add(requester, player);
}

std::vector<Friends::Rank> Friends::Leaderboard(const QString& statistic, int count) {
  return ToRanks(
      db_.Rows("SELECT player, value FROM statistics WHERE name = ?"
               " ORDER BY value DESC, player LIMIT ?",
               {statistic, std::clamp(count, 0, kLongestLeaderboard)}));
}

// Gives the top of this circle, not the ranks next to the player: with a count of 1 and a friend
// ahead, the player is missing from the result.
std::vector<Friends::Rank> Friends::LeaderboardAround(const QString& player,
                                                      const QString& statistic, int count) {
  return ToRanks(
      db_.Rows("SELECT player, value FROM statistics WHERE name = ? AND (player = ? OR player IN"
               " (SELECT friend FROM friends WHERE friends.player = ? AND accepted))"
               " ORDER BY value DESC, player LIMIT ?",
               {statistic, player, player, std::clamp(count, 0, kLongestLeaderboard)}));
}

}  // namespace rummy::services
