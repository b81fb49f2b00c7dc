// Drives Qt's animations at the game's frame rate, and only while one of them runs: Qt's own
// clock ticks 60 times a second, and a window draws a frame only when an animation changed it.
#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

namespace rummy {

class FrameClock final : public QAnimationDriver {
 public:
  FrameClock();
  ~FrameClock() override;

 private:
  void start() override;
  void stop() override;
  void Tick();
  void ScheduleTick();

  // Frames fall on multiples of the frame time from here.
  QElapsedTimer grid_;
  QTimer next_frame_;
};

}  // namespace rummy
