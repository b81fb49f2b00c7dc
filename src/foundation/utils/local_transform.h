// A position that slides: what a sliding panel's QML places itself by.
#pragma once

#include <QObject>
#include <QPointF>

#include "platform/engine/tasks.h"

namespace rummy {

class LocalTransform : public QObject {
  Q_OBJECT
  Q_PROPERTY(QPointF localPosition READ localPosition NOTIFY Moved)

 public:
  explicit LocalTransform(engine::Scheduler& scheduler, QPointF position = {})
      : tasks_(scheduler), position_(position) {}

  QPointF localPosition() const { return position_; }
  void SetLocalPosition(QPointF position);

  // Stops a slide that is under way, puts the position at `from`, and moves it to `to` in
  // `seconds`, fast at first and slow at the end.
  void Slide(QPointF from, QPointF to, double seconds);

 Q_SIGNALS:
  void Moved();

 private:
  engine::Routine Sliding(QPointF from, QPointF to, double seconds);

  engine::Tasks tasks_;
  engine::TaskHandle slide_;
  QPointF position_;
};

}  // namespace rummy
