// A lobby's slide-in game-option panel: it slides in, slides out, and leaves the screen once out.
#pragma once

#include <QObject>
#include <QPointF>

#include "foundation/utils/local_transform.h"
#include "platform/engine/component.h"

namespace rummy {

class GameOptionSlide : public QObject {
  Q_OBJECT

 public:
  static constexpr double kSeconds = 0.5;

  // Where the panel rests when hidden, just left of the screen, and when shown.
  QPointF gameOptionStart{-720, 160};
  QPointF gameOptionEnd{56, 160};

  // The panel's timed steps belong to `owner`.
  explicit GameOptionSlide(engine::Component& owner);

  void ShowGameSelectPannel();
  void HideGameSelectPannel();
  void CoseGameSelectPannel();

  // On screen while active; out once asked to slide to its shown end.
  bool active() const { return active_; }
  bool out() const { return out_; }
  QPointF position() const { return transform_.localPosition(); }

 Q_SIGNALS:
  void Changed();
  void Moved();

 private:
  engine::Component& owner_;
  bool active_ = false;
  bool out_ = false;
  LocalTransform transform_;
  engine::TaskHandle close_;
};

}  // namespace rummy
