/*
 * Turns a ring of three buttons by arrow or sideways swipe. Both end in Rotate, which steps
 * currentIndex_ and blocks further turns until the timed one is over. The slots and siblings are
 * worked out from that index and the last direction.
 */
#include "lobby/home/player_selection_manager.h"

#include "foundation/pages/ui_controller.h"
#include "platform/engine/scene.h"

namespace rummy {
namespace {

// By `currentIndex`, then button.
constexpr int kSiblingsAfterRight[3][3] = {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}};
constexpr int kSiblingsAfterLeft[3][3] = {{0, 2, 1}, {2, 1, 0}, {1, 0, 2}};

}  // namespace

void PlayerSelectionManager::OnclickRightArrow() {
  if (!intractable_) return;
  isLeftClicked_ = false;
  Rotate(1);
}

void PlayerSelectionManager::OnclickLeftArrow() {
  if (!intractable_) return;
  isLeftClicked_ = true;
  Rotate(-1);
}

QList<int> PlayerSelectionManager::slots() const {
  QList<int> slots;
  // With currentIndex_ at 0 the slots are 2, 0, 1; at 1 they are 0, 1, 2.
  for (int button = 0; button < 3; ++button) slots << (button + 2 + currentIndex_) % 3;
  return slots;
}

QList<int> PlayerSelectionManager::siblings() const {
  const auto& table = isLeftClicked_ ? kSiblingsAfterLeft : kSiblingsAfterRight;
  return {table[currentIndex_][0], table[currentIndex_][1], table[currentIndex_][2]};
}

void PlayerSelectionManager::Rotate(int step) {
  intractable_ = false;
  // Adding 3 keeps the remainder from going negative: from 0, a step of -1 gives 2.
  currentIndex_ = (currentIndex_ + step + 3) % 3;
  Q_EMIT Changed();
  tasks().Invoke(kTurnSeconds, [this] {
    intractable_ = true;
    Q_EMIT Changed();
  });
}

void PlayerSelectionManager::OnTouch(int phase, QPointF position) {
  if (!SwipesAllowed()) return;
  if (phase == Began) {
    fingerUpPos_ = fingerDownPos_ = position;
    return;
  }
  if (phase == Moved && detectSwipeAfterRelease) return;
  fingerDownPos_ = position;
  CheckSwipe();
}

bool PlayerSelectionManager::SwipesAllowed() const {
  const UIController& ui = scene().Get<UIController>();
  return !ui.Swipe() && ui.mainmenu && ui.mainmenu->IsShown();
}

float PlayerSelectionManager::HorizontalMoveValue() const {
  return float(std::abs(fingerDownPos_.x() - fingerUpPos_.x()));
}

float PlayerSelectionManager::VerticalMoveValue() const {
  return float(std::abs(fingerDownPos_.y() - fingerUpPos_.y()));
}

void PlayerSelectionManager::CheckSwipe() {
  // A swipe must pass the threshold, not just reach it, and be more horizontal than vertical.
  if (HorizontalMoveValue() <= SWIPE_THRESHOLD || HorizontalMoveValue() <= VerticalMoveValue()) {
    return;
  }
  fingerDownPos_.x() > fingerUpPos_.x() ? OnclickRightArrow() : OnclickLeftArrow();
  // The next swipe is measured from here, so a continuing drag must cross the threshold again,
  // even if this turn was blocked.
  fingerUpPos_ = fingerDownPos_;
}

}  // namespace rummy
