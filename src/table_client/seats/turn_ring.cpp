/*
 * Counts a turn as the share of its length that is gone, from 0 to 1, where 1 also means not
 * running. The share is worked out from the scene's clock at each tick, so late ticks add up to no
 * error.
 */
#include "table_client/seats/turn_ring.h"

#include "foundation/sound_player.h"
#include "foundation/utils/common_functions.h"

namespace rummy {
namespace {

constexpr double kTickSeconds = 0.2;
constexpr double kHeldTickSeconds = 0.02;
constexpr double kGreenUntil = 0.5;
constexpr double kRedFrom = 0.8;
// At 0.2 seconds a tick, the warning sounds every 1.4 seconds in the second half.
constexpr int kTicksPerWarning = 7;

}  // namespace

void TurnRing::SetStyle(Direction direction, Hold hold) {
  direction_ = direction;
  hold_ = std::move(hold);
  Q_EMIT Changed();
}

void TurnRing::Run(double elapsed, double length, Warning warning) {
  // With the clock at 100 and 5 of 20 seconds gone, the start is 95 and the share 0.25.
  started_ = scene().Now() - elapsed;
  length_ = length;
  if (!counting_.IsRunning()) tasks().Restart(counting_, Count(warning));
}

void TurnRing::Stop() {
  counting_.Stop();
  Set(spent_, 1);
}

QColor TurnRing::color() const {
  return ReMapColor(kGreenUntil, kRedFrom, calm_, urgent_, float(spent_));
}

engine::Routine TurnRing::Count(Warning warning) {
  for (int late_ticks = 0;; co_await engine::Seconds(kTickSeconds)) {
    // A hold does not move `started_`: once it ends, the ring jumps to the time really gone.
    while (hold_ && hold_(scene().Now() - started_)) {
      // A ring held from its start shows, at the start of the turn.
      if (spent_ >= 1) Set(spent_, 0.0);
      co_await engine::Seconds(kHeldTickSeconds);
    }
    Set(spent_, std::clamp((scene().Now() - started_) / length_, 0.0, 1.0));
    if (!IsRunning()) {
      Q_EMIT RanOut();
      co_return;
    }
    if (warning == Warning::Audible && spent_ > kGreenUntil &&
        ++late_ticks % kTicksPerWarning == 0) {
      PlayAudio(scene(), Audio::PLAYERTIMER);
    }
  }
}

}  // namespace rummy
