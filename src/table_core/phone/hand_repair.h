// Brings the hand on the screen back in line with what the server holds about a pick.
#pragma once

#include "table_core/phone/table_mirror.h"

namespace rummy {

class HandRepair {
 public:
  explicit HandRepair(TableMirror& mirror) : mirror_(mirror) {}

  // Starts a repair when the hand has the wrong size, unless one is running.
  void CheckHandCards();
  // After the server has dropped the player: takes back a card that was picked and not discarded.
  void RemoveExtraCards();

 private:
  engine::Routine CheckCardTaken();
  engine::Routine RemoveUnwantedCards();
  void ReportMissingPick();

  TableMirror& mirror_;
  engine::TaskHandle repair_;
};

}  // namespace rummy
