// Finds the players whose phones no longer answer, and puts them on the remove list.
#pragma once

#include "table_core/server/table.h"

namespace rummy {

class Presence {
 public:
  explicit Presence(Table& table) : table_(table) {}

  // Examines the waiting list, unless nobody is seated, and the seats of a match not yet dealt.
  engine::Routine CheckForKickInactivePlayer();
  // Asks every phone, and lists those of `playerIds` who stay silent.
  engine::Routine RollCall(std::vector<QString> playerIds);
  void PlayerActive(const QString& playerId);
  void SetPlayerReconnected(const QString& playerId);

 private:
  Table& table_;
};

}  // namespace rummy
