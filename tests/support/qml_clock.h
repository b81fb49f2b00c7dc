// Puts Qt's animations and QML timers on a virtual clock, and turns Qt's warnings into failures.
#pragma once

#include <QAnimationDriver>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantAnimation>
#include <memory>
#include <vector>

#include "platform/engine/tasks.h"

namespace rummy::test {

class QmlClock : public QAnimationDriver {
 public:
  // Qt has one animation clock per thread, so all the screens of a test share this one.
  static std::shared_ptr<QmlClock> For(engine::Scheduler& clock);

  explicit QmlClock(engine::Scheduler& clock);
  ~QmlClock() override;

  void Attend(QQuickWindow& window) { windows_.emplace_back(&window); }
  // Does what a frame would do, short of drawing it.
  void LayOut();

 private:
  qint64 elapsed() const override;
  engine::Routine Tick();

  engine::Tasks tasks_;
  double started_at_;
  QVariantAnimation endless_;
  std::vector<QPointer<QQuickWindow>> windows_;
  QtMessageHandler former_handler_;
};

}  // namespace rummy::test
