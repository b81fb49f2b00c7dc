/*
 * Turns the start and end points of a touch into at most one signal, for the direction in which
 * the finger mainly went.
 */
#include "table_client/hud/swipe_detector.h"

#include <cmath>

#include "table_client/hud/game_hud.h"

namespace rummy {

void SwipeDetector::Touch(Phase phase, QPointF position) {
  switch (phase) {
    case Phase::Began:
      fingerUp = fingerDown = position;
      return;
    case Phase::Moved:
      if (!detectSwipeOnlyAfterRelease) fingerDown = position;
      return;
    case Phase::Ended:
      fingerDown = position;
      return DetectSwipe();
  }
}

void SwipeDetector::DetectSwipe() {
  // Upwards on the screen is towards smaller y.
  const double dy = fingerUp.y() - fingerDown.y();
  const double dx = fingerDown.x() - fingerUp.x();
  // The longer axis decides: 30 right and 25 up is a swipe to the right, while 30 by 30 favours
  // neither axis and emits nothing.
  if (std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx)) {
    dy > 0 ? Q_EMIT OnSwipeUp() : Q_EMIT OnSwipeDown();
  } else if (std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy)) {
    dx > 0 ? Q_EMIT OnSwipeRight() : Q_EMIT OnSwipeLeft();
  } else {
    return;
  }
  // The end becomes the new start, so the same travel is not counted twice.
  fingerUp = fingerDown;
}

void SwipeDetector::DiscardPopDown() {
  discard_.DiscardButtonClick();
}

}  // namespace rummy
