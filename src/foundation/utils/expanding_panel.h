// A panel that opens from one height to another and closes again. The height tweens over half a
// second, during which the panel's button rests, so that a second press cannot start a second
// tween.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace rummy {

class ExpandingPanel : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int height READ height NOTIFY Changed)
  Q_PROPERTY(bool expanded READ expanded NOTIFY Changed)
  // The arrow's angle: 180 while open, 0 while closed.
  Q_PROPERTY(int angle READ angle NOTIFY Changed)
  Q_PROPERTY(bool pressable READ pressable NOTIFY Changed)
  Q_PROPERTY(double tweenSeconds READ tweenSeconds CONSTANT)

 public:
  // A height above `snap_above` counts as open.
  ExpandingPanel(int collapsed, int expanded, double snap_above)
      : collapsed_(collapsed), expanded_(expanded), snap_above_(snap_above), height_(collapsed) {}

  // Snaps `current_height` to one of the two heights and starts towards the other.
  Q_INVOKABLE void OnClickExpandBtn(double current_height);
  // The height tween has ended.
  Q_INVOKABLE void OnTweenComplete();

  int height() const { return height_; }
  bool expanded() const { return height_ == expanded_; }
  int angle() const { return angle_; }
  bool pressable() const { return pressable_; }
  double tweenSeconds() const { return 0.5; }

 Q_SIGNALS:
  void Changed();
  // The panel grows or shrinks from one height to the other.
  void tweened(int from, int to);

 protected:
  // The panel has come to rest at its new height.
  virtual void Settled() {}

 private:
  const int collapsed_;
  const int expanded_;
  const double snap_above_;
  int height_;
  int target_ = 0;
  int angle_ = 0;
  bool pressable_ = true;
};

}  // namespace rummy
