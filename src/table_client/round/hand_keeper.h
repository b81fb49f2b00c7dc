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
  // Lays the hand out from the seat's stored groups, unless it holds the seat's cards already: the
  // hand empties, and after a short pause the cards come back at once; the moves are offered again
  // a moment later.
  void ResetCards();
  // Lays out again a hand that holds too few or too many cards for any move, at most once in 7 s.
  void CheckForDealingCards();
  // A new stay at a table, or its end: the next check may lay the hand out at once, and a hand
  // being laid out does not come back.
  void Forget() {
    last_dealing_time_.reset();
    rebuilding_.Stop();
  }
  void RefreshOffer();
  // What draws the table state again once the hand has been laid out.
  void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  // The offered move has been sent: it is not offered again while the answer is on its way. A
  // declaration, or a drop (`Move::Out`), dulls the hand at once.
  void NoteSent(Move then = Move::Wait);
  // The prompt of the local player's turn, for the move offered: taken down once the turn has
  // passed to another, and left as it is once the turn's time is up.
  void CheckMyTurn();

 private:
  engine::Routine SortCardToGrpUIUpdate();

  TableScreen& screen_;
  engine::Tasks tasks_;
  engine::TaskHandle rebuild_;
  engine::TaskHandle rebuilding_;
  engine::TaskHandle answer_;
  engine::TaskHandle turn_end_;
  std::function<void()> redraw_;
  Move sent_ = Move::None;
  Move meanwhile_ = Move::Wait;
  std::optional<double> last_dealing_time_;  // Network seconds.
};

}  // namespace rummy
