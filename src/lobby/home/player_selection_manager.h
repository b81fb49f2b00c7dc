// Three large buttons on three slots. Arrows or a sideways swipe turn them one slot on; only the
// one in the centre is full size, in full colour and pressable.
#pragma once

#include <QPointF>

#include "foundation/pages/ui_handler.h"

namespace rummy {

// A page of its own, drawn by the lobby that holds it; its turns and swipes work whether or not it
// is shown on its own, which the lobby never asks for.
class PlayerSelectionManager : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int currentIndex READ currentIndex NOTIFY Changed)
  Q_PROPERTY(bool intractable READ intractable NOTIFY Changed)
  Q_PROPERTY(double timeDuration READ timeDuration CONSTANT)
  // By button: 0 left, 1 centre, 2 right.
  Q_PROPERTY(QList<int> slots READ slots NOTIFY Changed)
  // By button: the drawing order after the last step.
  Q_PROPERTY(QList<int> siblings READ siblings NOTIFY Changed)
  Q_PROPERTY(int centreButton READ CentreButton NOTIFY Changed)
  // The button whose size change eases in; the others change linearly.
  Q_PROPERTY(int easedButton READ EasedButton NOTIFY Changed)

 public:
  enum Phase { Began, Moved, Ended };
  Q_ENUM(Phase)

  static constexpr float SWIPE_THRESHOLD = 20;
  static constexpr double kTurnSeconds = 0.4;

  explicit PlayerSelectionManager(engine::Scene& scene) : UIHandler(scene, {}) {}

  // Set where a swipe is read only where the touch ends, not while it moves.
  bool detectSwipeAfterRelease = false;

  Q_INVOKABLE void OnclickRightArrow();
  Q_INVOKABLE void OnclickLeftArrow();
  // A touch, in window pixels.
  Q_INVOKABLE void OnTouch(int phase, QPointF position);
  // How far the tracked touch has gone from where it started, across and down.
  float HorizontalMoveValue() const;
  float VerticalMoveValue() const;

  int CentreButton() const { return (2 - currentIndex_ + 3) % 3; }
  int EasedButton() const { return kEased[currentIndex_]; }
  QList<int> slots() const;
  QList<int> siblings() const;

  int currentIndex() const { return currentIndex_; }
  bool intractable() const { return intractable_; }
  double timeDuration() const { return kTurnSeconds; }

 private:
  static constexpr int kEased[3] = {2, 0, 1};

  void Rotate(int step);
  bool SwipesAllowed() const;
  void CheckSwipe();

  int currentIndex_ = 1;
  bool intractable_ = true;
  bool isLeftClicked_ = false;
  QPointF fingerDownPos_;
  QPointF fingerUpPos_;
};

}  // namespace rummy
