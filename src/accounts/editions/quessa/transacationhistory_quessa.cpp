/*
 * Runs the card's opening and closing in two steps, a press and the tween's end, with pressable_
 * barring presses in between.
 */
#include "accounts/editions/quessa/transacationhistory_quessa.h"

namespace rummy {
namespace {

constexpr double kSnapAbove = 300;
constexpr int kOpenAngle = 180;

}  // namespace

void TransacationhistoryQuessa::OnClickExpandBtn(double current_height) {
  if (!pressable_) return;
  // Snaps to an end before choosing the target: 320 counts as 500, so the card closes to 200.
  height_ = current_height > kSnapAbove ? kExpanded : kCollapsed;
  target_ = height_ == kCollapsed ? kExpanded : kCollapsed;
  pressable_ = false;
  Q_EMIT Changed();
  Q_EMIT tweened(height_, target_);
}

void TransacationhistoryQuessa::OnTweenComplete() {
  if (pressable_) return;
  height_ = target_;
  angle_ = expanded() ? kOpenAngle : 0;
  label_ = expanded() ? tr("Less") : tr("More");
  pressable_ = true;
  Q_EMIT Changed();
}

}  // namespace rummy
