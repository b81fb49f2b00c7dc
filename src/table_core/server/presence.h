// Finds the players whose phones no longer answer, and puts them on the remove list.
#pragma once

#include <set>

#include "table_core/server/table.h"

namespace rummy {

class Presence {
 public:
  // How long the phones have to answer an activity check, but before a match is dealt.
  static constexpr double kAnswerSeconds = 1.5;

  explicit Presence(Table& table) : table_(table) {}

  // Examines the waiting list, unless nobody is seated; before a match is dealt, everyone at the
  // table, who may take as long to answer as a live link may be silent.
  engine::Routine CheckForKickInactivePlayer();
  // Asks every phone, and lists those of `playerIds` who have not answered after `answerSeconds`,
  // or after the usual time if their phones have lost their connections.
  engine::Routine RollCall(std::vector<QString> playerIds, double answerSeconds = kAnswerSeconds);
  void PlayerActive(const QString& playerId);
  void SetDisconnected(const QString& playerId) { unlinked_.insert(playerId); }
  void SetPlayerReconnected(const QString& playerId);

 private:
  // Lists those of `playerIds` who have not answered, but only the unlinked unless `all`.
  void ListSilent(const std::vector<QString>& playerIds, bool all);

  Table& table_;
  std::set<QString> unlinked_;  // Whose connections ended since they last answered.
};

}  // namespace rummy
