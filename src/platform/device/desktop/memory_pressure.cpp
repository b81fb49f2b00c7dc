/*
 * Emits Low() once for each spell of memory shortage, by one of two paths chosen in the
 * constructor. If AskKernel() sets a trigger, the notifier calls OnKernelTrigger(), and
 * UntilRecovered() allows the next signal after a quiet period. Otherwise Poll() reads both files
 * on a timer and lets ReadsAsLow() judge them.
 */
#include "platform/device/desktop/memory_pressure.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

namespace device {
namespace {

constexpr double kStalledPercent = 10;
constexpr double kAvailablePercent = 5;
// Wakes when tasks have stalled for memory 150 ms within 2 s, the shortest window that the kernel
// grants a program without privileges.
constexpr char kTrigger[] = "some 150000 2000000";

// Nothing when no line matches, which includes the empty text that ReadAll() gives for a file it
// cannot open.
std::optional<double> Field(const QByteArray& text, const char* pattern) {
  const auto match = QRegularExpression(pattern, QRegularExpression::MultilineOption)
                         .match(QString::fromLatin1(text));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toDouble();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

bool ReadsAsLow(const QByteArray& pressure, const QByteArray& meminfo) {
  if (const auto stalled = Field(pressure, R"(^some avg10=([0-9.]+))")) {
    return *stalled >= kStalledPercent;
  }
  const auto total = Field(meminfo, R"(^MemTotal:\s+(\d+))");
  const auto available = Field(meminfo, R"(^MemAvailable:\s+(\d+))");
  // With a total of 16000000, 700000 available is 4.375 percent and reads as low; 800000 is
  // exactly 5 and does not.
  return total && available && *total > 0 && *available * 100 / *total < kAvailablePercent;
}

MemoryPressure::MemoryPressure(engine::Scheduler& scheduler, MemoryPressureFiles files)
    : files_(std::move(files)), tasks_(scheduler) {
  if (!AskKernel()) tasks_.Start(Poll());
}

MemoryPressure::~MemoryPressure() {
  // The notifier must go before its descriptor is closed, or the event loop would still be
  // watching a closed number.
  notifier_.reset();
  if (trigger_ >= 0) ::close(trigger_);
}

// Only the kernel's own file takes a trigger; a copy elsewhere is read like any other.
bool MemoryPressure::AskKernel() {
  const QByteArray path = QFile::encodeName(files_.pressure);
  trigger_ = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (trigger_ < 0) return false;
  struct statfs about {};
  // Checked before writing, because the write below would overwrite the start of an ordinary file.
  const bool kernel = ::fstatfs(trigger_, &about) == 0 && about.f_type == PROC_SUPER_MAGIC;
  if (!kernel || ::write(trigger_, kTrigger, sizeof kTrigger) < 0) {
    ::close(trigger_);
    trigger_ = -1;
    return false;
  }
  // The kernel reports a pressure trigger as a priority event (POLLPRI), which Qt delivers as
  // Exception, not Read.
  notifier_ = std::make_unique<QSocketNotifier>(trigger_, QSocketNotifier::Exception);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &MemoryPressure::OnKernelTrigger);
  return true;
}

void MemoryPressure::OnKernelTrigger() {
  triggered_since_ = true;
  if (std::exchange(triggered_low_, true)) return;
  Q_EMIT Low();
  tasks_.Start(UntilRecovered());
}

engine::Routine MemoryPressure::Poll() {
  for (bool was_low = false;;) {
    co_await engine::Seconds(kPollSeconds);
    const bool low = ReadsAsLow(ReadAll(files_.pressure), ReadAll(files_.meminfo));
    if (low && !was_low) Q_EMIT Low();
    was_low = low;
  }
}

engine::Routine MemoryPressure::UntilRecovered() {
  do {
    // Cleared before the wait, so a trigger during it forces another full one: with a trigger 3 s
    // into the first wait, recovery comes at 20 s, not 10.
    triggered_since_ = false;
    co_await engine::Seconds(kPollSeconds);
  } while (triggered_since_);
  triggered_low_ = false;
}

}  // namespace device
