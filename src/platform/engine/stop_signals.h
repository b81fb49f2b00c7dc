// Turns SIGTERM and SIGINT into a call on the main loop.
#pragma once

#include <QSocketNotifier>

#include "platform/engine/scheduler.h"

namespace engine {

// Must be made before any thread starts, so that every thread leaves the signals to it.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();

  // Runs at the first signal; later ones are ignored.
  void OnStop(Action action);

 private:
  QSocketNotifier notifier_;
};

}  // namespace engine
