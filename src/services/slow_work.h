// Runs slow, self-contained work, such as password hashing, on a small pool of threads, and what
// follows from it back on the loop, so that one caller's hashing delays nobody else.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace rummy::services {

class SlowWork {
 public:
  // With no threads, the work runs at once, on the caller's thread.
  explicit SlowWork(int threads);
  // Waits for the work that runs; what would have followed it is dropped.
  ~SlowWork();
  Q_DISABLE_COPY_MOVE(SlowWork)

  // `work` may touch nothing that the loop uses; `then` runs on the loop after it.
  void Run(std::function<void()> work, std::function<void()> then);

 private:
  bool inline_;
  QThreadPool pool_;
  // Lives on the loop's thread, and takes what follows the work there.
  QObject receiver_;
};

}  // namespace rummy::services
