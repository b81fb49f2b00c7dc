/*
 * Sends work to a pool thread, or runs it on the caller's when there are no threads, and queues
 * its follow-up to receiver_.
 */
#include "services/slow_work.h"

namespace rummy::services {

SlowWork::SlowWork(int threads) : inline_(threads <= 0) {
  pool_.setMaxThreadCount(std::max(threads, 1));
}

SlowWork::~SlowWork() {
  // Members are destroyed last to first, so receiver_ would go before the pool's own wait while
  // running work still has to post to it.
  pool_.waitForDone();
}

void SlowWork::Run(std::function<void()> work, std::function<void()> then) {
  if (inline_) {
    work();
    return then();
  }
  pool_.start([this, work = std::move(work), then = std::move(then)]() mutable {
    work();
    QMetaObject::invokeMethod(&receiver_, std::move(then), Qt::QueuedConnection);
  });
}

}  // namespace rummy::services
