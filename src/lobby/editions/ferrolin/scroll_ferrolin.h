// A list whose scroll bar, once let go, glides onto the nearest child and enlarges it. The scroll
// bar's value runs from 0 at the first child to 1 at the last.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>

namespace rummy {

class ScrollFerrolin : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(double value READ value NOTIFY Changed)
  // Each child's width as a share of its full width.
  Q_PROPERTY(QList<double> scales READ scales NOTIFY Changed)
  // The child nearest the scroll bar's value.
  Q_PROPERTY(int current READ current NOTIFY Changed)

 public:
  static constexpr double kBlend = 0.1;
  static constexpr double kSideScale = 0.8;
  static constexpr double kSettled = 1e-4;

  void SetCount(int children);
  void Reset();

  // The player holds the list and has dragged the scroll bar by `offset` since taking hold.
  Q_INVOKABLE void Drag(double offset);
  Q_INVOKABLE void Release();
  // Glides onto `child` as if the list had been let go there.
  Q_INVOKABLE void ScrollTo(int child);
  // Glides `children` further on from where the list is bound, as a mouse wheel does.
  Q_INVOKABLE void ScrollBy(int children);

  // One frame: the scroll bar and the children move a tenth of the way to where they rest.
  void Step();

  double value() const { return value_; }
  const QList<double>& scales() const { return scales_; }
  int current() const;

 Q_SIGNALS:
  void Changed();

 private:
  bool Contains(int child, double at) const;

  QList<double> pos_;
  QList<double> scales_;
  double value_ = 0;
  double scrollpos_ = 0;
  double grabbed_ = 0;
  bool held_ = false;
};

}  // namespace rummy
