/*
 * Moves a position over time in a routine that sets it once a frame, announcing each real change
 * through Moved.
 */
#include "foundation/utils/local_transform.h"

namespace rummy {

void LocalTransform::SetLocalPosition(QPointF position) {
  if (position == position_) return;
  position_ = position;
  Q_EMIT Moved();
}

void LocalTransform::Slide(QPointF from, QPointF to, double seconds) {
  slide_.Stop();
  SetLocalPosition(from);
  tasks_.Restart(slide_, Sliding(from, to, seconds));
}

engine::Routine LocalTransform::Sliding(QPointF from, QPointF to, double seconds) {
  const double start = tasks_.scheduler().Now();
  for (;;) {
    // A duration of zero or less counts as finished, so the position goes straight to `to`.
    const double t = seconds > 0 ? (tasks_.scheduler().Now() - start) / seconds : 1;
    if (t >= 1) break;
    // Halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the way is covered.
    const double eased = 1 - (1 - t) * (1 - t);
    SetLocalPosition(from + (to - from) * eased);
    co_await engine::NextFrame();
  }
  SetLocalPosition(to);
}

}  // namespace rummy
