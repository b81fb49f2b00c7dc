/*
 * Alternates between two fixed heights: a press starts the tween, and its end takes over the
 * target and lets the button be pressed again.
 */
#include "foundation/utils/expanding_panel.h"

namespace rummy {
namespace {

constexpr int kOpenAngle = 180;

}  // namespace

void ExpandingPanel::OnClickExpandBtn(double current_height) {
  if (!pressable_) return;
  height_ = current_height > snap_above_ ? expanded_ : collapsed_;
  // With heights 100 and 300 and a snap of 200, a press at 250 gives height 300 and target 100.
  target_ = height_ == collapsed_ ? expanded_ : collapsed_;
  pressable_ = false;
  Q_EMIT Changed();
  Q_EMIT tweened(height_, target_);
}

void ExpandingPanel::OnTweenComplete() {
  if (pressable_) return;
  height_ = target_;
  angle_ = expanded() ? kOpenAngle : 0;
  pressable_ = true;
  Settled();
  Q_EMIT Changed();
}

}  // namespace rummy
