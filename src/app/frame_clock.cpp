#include "app/frame_clock.h"

#include <cmath>

#include "platform/engine/scheduler.h"

namespace rummy {
namespace {

constexpr double kFrameMs = 1000.0 / engine::kFramesPerSecond;

}  // namespace

FrameClock::FrameClock() {
  grid_.start();
  next_frame_.setSingleShot(true);
  next_frame_.setTimerType(Qt::PreciseTimer);
  connect(&next_frame_, &QTimer::timeout, this, &FrameClock::Tick);
  install();
}

FrameClock::~FrameClock() {
  uninstall();
}

// Qt starts the clock from within its own bookkeeping, so the first tick comes after it.
void FrameClock::start() {
  QAnimationDriver::start();
  ScheduleTick();
}

void FrameClock::stop() {
  next_frame_.stop();
  QAnimationDriver::stop();
}

void FrameClock::Tick() {
  advance();
  if (isRunning()) ScheduleTick();
}

// On the grid of frames, so that a late tick does not push the ones after it.
void FrameClock::ScheduleTick() {
  const double now = static_cast<double>(grid_.nsecsElapsed()) / 1e6;
  const double next = (std::floor(now / kFrameMs) + 1) * kFrameMs;
  next_frame_.start(std::max(1, static_cast<int>(std::lround(next - now))));
}

}  // namespace rummy
