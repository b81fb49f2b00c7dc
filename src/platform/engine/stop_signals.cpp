/*
 * Blocks SIGTERM and SIGINT and takes them through a descriptor instead, so that a stop request
 * arrives as an ordinary event of the Qt loop and not inside a signal handler.
 */
#include "platform/engine/stop_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

int OpenStopSignals() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  return signalfd(-1, &stop, SFD_CLOEXEC);
}

}  // namespace

StopSignals::StopSignals() : notifier_(OpenStopSignals(), QSocketNotifier::Read) {}

StopSignals::~StopSignals() {
  notifier_.setEnabled(false);
  close(static_cast<int>(notifier_.socket()));
}

void StopSignals::OnStop(Action action) {
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this, action] {
    // The signal is not read from the descriptor, which therefore stays readable: left enabled,
    // the notifier would fire again on each turn of the loop.
    notifier_.setEnabled(false);
    action();
  });
}

}  // namespace engine
