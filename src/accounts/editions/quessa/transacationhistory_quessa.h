// A card of recent transactions that opens to show more and closes again. The card grows or
// shrinks over half a second, during which its button rests.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace rummy {

class TransacationhistoryQuessa : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int height READ height NOTIFY Changed)
  Q_PROPERTY(bool expanded READ expanded NOTIFY Changed)
  Q_PROPERTY(int angle READ angle NOTIFY Changed)
  Q_PROPERTY(QString label READ label NOTIFY Changed)
  Q_PROPERTY(bool pressable READ pressable NOTIFY Changed)
  Q_PROPERTY(double tweenSeconds READ tweenSeconds CONSTANT)

 public:
  static constexpr int kCollapsed = 200;
  static constexpr int kExpanded = 500;

  // Snaps `current_height` to one of the two sizes and starts towards the other.
  Q_INVOKABLE void OnClickExpandBtn(double current_height);
  // The size tween has ended.
  Q_INVOKABLE void OnTweenComplete();

  int height() const { return height_; }
  bool expanded() const { return height_ == kExpanded; }
  int angle() const { return angle_; }
  QString label() const { return label_; }
  bool pressable() const { return pressable_; }
  double tweenSeconds() const { return 0.5; }

 Q_SIGNALS:
  void Changed();
  // The card grows or shrinks from one height to the other.
  void tweened(int from, int to);

 private:
  int height_ = kCollapsed;
  int target_ = kCollapsed;
  int angle_ = 0;
  QString label_ = tr("More");
  bool pressable_ = true;
};

}  // namespace rummy
