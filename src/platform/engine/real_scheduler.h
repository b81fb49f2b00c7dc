// The scheduler of the programs: it sleeps in Qt's event loop until its next deadline.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/engine/scheduler.h"

namespace engine {

class RealScheduler final : public Scheduler {
 public:
  RealScheduler();

  double Now() const override;
  QDateTime UtcNow() const override;

 private:
  void OnEarlierDeadline() override;
  void Enqueue(Action action) override;
  void RunDueTimers();

  QElapsedTimer age_;
  QTimer alarm_;
};

}  // namespace engine
