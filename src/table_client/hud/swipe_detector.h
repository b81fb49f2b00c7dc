// Tells swipes of a finger across the table apart from taps: up, down, left or right.
#pragma once

#include <QPointF>

#include "table_client/view_model.h"

namespace rummy {

class GameHUD;

class SwipeDetector : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  // In screen pixels: a finger that moves no further is a tap.
  static constexpr double SWIPE_THRESHOLD = 20;

  enum class Phase : std::uint8_t { Began, Moved, Ended };

  SwipeDetector(engine::Scene& scene, GameHUD& discard) : ViewModel(scene), discard_(discard) {}

  // Where each touch began, and where it is now; both in screen pixels, y growing downwards.
  QPointF fingerDown;
  QPointF fingerUp;
  // Whether only the end of a touch counts, or also each move.
  bool detectSwipeOnlyAfterRelease = false;

  void Touch(Phase phase, QPointF position);
  Q_INVOKABLE void Began(QPointF position) { Touch(Phase::Began, position); }
  Q_INVOKABLE void Moved(QPointF position) { Touch(Phase::Moved, position); }
  Q_INVOKABLE void Ended(QPointF position) { Touch(Phase::Ended, position); }
  // Opens the discarded cards.
  Q_INVOKABLE void DiscardPopDown();

 Q_SIGNALS:
  // Nothing on the table answers a swipe.
  void OnSwipeUp();
  void OnSwipeDown();
  void OnSwipeLeft();
  void OnSwipeRight();

 private:
  void DetectSwipe();

  GameHUD& discard_;
};

}  // namespace rummy
