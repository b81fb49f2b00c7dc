// Keeps the hand, and the moves that it offers, in step with the table.
#pragma once

#include "table_client/round/table_screen.h"

namespace rummy {

class HandKeeper {
 public:
  HandKeeper(engine::Scene& scene, TableScreen& screen)
      : screen_(screen), tasks_(scene.scheduler()) {}

  // For each table state in which the hands are out.
  void Update();
  // Lays the hand out from the seat's stored groups, unless it holds the seat's cards already.
  void ResetCards();
  void RefreshOffer();
  // The offered move has been sent: it is not offered again while the answer is on its way.
  void NoteSent();

 private:
  TableScreen& screen_;
  engine::Tasks tasks_;
  engine::TaskHandle rebuild_;
  engine::TaskHandle answer_;
  engine::TaskHandle turn_end_;
  Move sent_ = Move::None;
};

}  // namespace rummy
