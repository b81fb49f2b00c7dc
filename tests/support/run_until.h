// Runs the loop for tests over real sockets whose programs keep time by a virtual clock.
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <functional>

#include "platform/engine/virtual_scheduler.h"

namespace rummy::test {

// Runs the loop, and what falls due on the clock without moving it, until `done` holds. Waits on
// events alone; the limit only ends a test that has already failed.
inline bool RunUntil(engine::VirtualScheduler& clock, const std::function<bool()>& done) {
  QTimer limit;
  limit.setSingleShot(true);
  limit.start(10000);
  while (true) {
    clock.Advance(0);
    if (done()) return true;
    if (!limit.isActive()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace rummy::test
