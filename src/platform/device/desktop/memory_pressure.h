// Tells when the machine runs short of memory. Where the kernel reports memory pressure, it asks
// the kernel to wake it when tasks stall for memory, and costs nothing in between; elsewhere it
// reads the pressure, or failing that the free memory, every few seconds.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

#include "platform/engine/tasks.h"

namespace device {

struct MemoryPressureFiles {
  QString pressure = "/proc/pressure/memory";
  QString meminfo = "/proc/meminfo";
};

// Whether a reading of the pressure file, or without one of the memory summary, says that memory
// is short: a tenth of the last ten seconds stalled, or under a twentieth of the memory available.
bool ReadsAsLow(const QByteArray& pressure, const QByteArray& meminfo);

class MemoryPressure final : public QObject {
  Q_OBJECT

 public:
  static constexpr double kPollSeconds = 10;

  MemoryPressure(engine::Scheduler& scheduler, MemoryPressureFiles files = {});
  ~MemoryPressure() override;

  // True when the kernel wakes it; false when it reads the files itself.
  bool IsWoken() const { return notifier_ != nullptr; }
  // What the kernel's trigger calls, for each window of stalls while they last: memory is told to
  // be short only the first time, and has recovered once a poll period passes without a trigger.
  void OnKernelTrigger();

 Q_SIGNALS:
  // Once when memory becomes short, and again only after it has recovered.
  void Low();

 private:
  bool AskKernel();
  engine::Routine Poll();
  engine::Routine UntilRecovered();

  MemoryPressureFiles files_;
  engine::Tasks tasks_;
  int trigger_ = -1;
  bool triggered_low_ = false;
  bool triggered_since_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace device
