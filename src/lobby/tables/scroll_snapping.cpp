/*
 * Turns drags, taps and arrow steps into a bar value between 0 and 1, and keeps one item chosen as
 * the nearest. Input either sets the value or starts a glide, and Step then moves things on frame
 * by frame. A snapping check records the value; a later frame compares it with the current one and
 * either checks again or glides onto an item.
 */
#include "lobby/tables/scroll_snapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rummy {

void ScrollSnapping::SetCount(int count) {
  SnapPoints.clear();
  for (int item = 0; item < count; ++item) {
    // Three items sit at 0, 0.5 and 1. A single item sits at 0, which avoids a division by zero.
    SnapPoints << (count > 1 ? double(item) / (count - 1) : 0);
  }
  ResetData();
}

void ScrollSnapping::ResetData() {
  tween_.reset();
  pending_ = held_ = false;
  nearest_ = option_index_ = 0;
  option_distance_ = 0;
  SnapStart(value_, Type == ScrollType::Option ? option_index_ : nearest_);
}

void ScrollSnapping::SnapStart(double& scrollbar, int& index) {
  index = 0;
  scrollbar = SnapPoints.isEmpty() ? 0 : SnapPoints.front();
  scales_ = QList<double>(SnapPoints.size(), kSideScale);
  if (!scales_.isEmpty()) scales_.front() = 1;
  Q_EMIT Changed();
  // Sent even if the first item was chosen before or there are no items, unlike in Choose, which
  // reports changes only.
  Q_EMIT Chosen(0);
}

void ScrollSnapping::Drag(double offset) {
  if (SnapPoints.isEmpty()) return;
  // The offset counts from where the row was grabbed, not from the last move: grabbed at 0.5,
  // offsets of 0.1 and then 0.2 give 0.6 and 0.7. A running glide is dropped, or it would pull
  // against the finger.
  if (!held_) {
    held_ = true;
    grabbed_ = value_;
    tween_.reset();
  }
  value_ = std::clamp(grabbed_ + offset, 0.0, 1.0);
  if (Type == ScrollType::Option) return OptionScaleEffect();
  if (Type == ScrollType::Value) return ValueScaleEffect();
  ScaleUpdate();
  StartCheck();
}

void ScrollSnapping::Release() {
  if (!std::exchange(held_, false)) return;
  if (Type != ScrollType::Value) return StartCheck();
  SnapValue();
}

void ScrollSnapping::ValueScaleEffect() {
  if (Type == ScrollType::Value) ScaleUpdate();
}

void ScrollSnapping::SnapValue() {
  if (Type != ScrollType::Value || SnapPoints.isEmpty()) return;
  Glide(SnapPoints[nearest_], kSnapValueSeconds);
}

void ScrollSnapping::TapScroll(int index) {
  if (index < 0 || index >= count()) return;
  held_ = false;
  Glide(SnapPoints[index], kTapSeconds);
}

void ScrollSnapping::ArrowScroll(int step) {
  const int target = nearest_ + step;
  if (target < 0 || target >= count()) return;
  held_ = false;
  Choose(target);
  Glide(SnapPoints[target], kTapSeconds);
}

void ScrollSnapping::Step(double seconds) {
  if (tween_) {
    tween_->elapsed = std::min(tween_->seconds, tween_->elapsed + seconds);
    // Halfway through its time, t is 0.5 and the glide has covered 0.75 of its way.
    const double t = tween_->elapsed / tween_->seconds;
    // Eases out, as the lobby's tweens do.
    value_ = tween_->from + (tween_->to - tween_->from) * (1 - (1 - t) * (1 - t));
    if (t >= 1) tween_.reset();
    if (Type == ScrollType::Option) {
      option_distance_ = std::abs(SnapPoints[option_index_] - value_);
    } else if (!tween_ || Type == ScrollType::Selection) {
      // An arrow has chosen its item already; the glide only moves the row there.
      ScaleUpdate();
    }
    Q_EMIT Changed();
  }
  // A held row waits for the player: letting go starts the next check.
  if (!std::exchange(pending_, false) || held_) return;
  const bool option = Type == ScrollType::Option;
  // A move from 0.2 to 0.35 since the check is 0.15, over the limit, so the row is checked again;
  // a move of 0.05 counts as rest.
  if (std::abs(value_ - checked_) > kMoving) {
    if (option) return OptionScaleEffect();
    ScaleUpdate();
    return StartCheck();
  }
  Glide(SnapPoints[option ? option_index_ : nearest_], kTapSeconds);
}

void ScrollSnapping::OptionScaleEffect() {
  option_distance_ = std::abs(SnapPoints[option_index_] - value_);
  // A check already waiting keeps the value it saw, so movement is measured from there.
  if (!pending_) StartCheck();
  Q_EMIT Changed();
}

void ScrollSnapping::ScaleUpdate() {
  int nearest = nearest_;
  for (int item = 0; item < count(); ++item) {
    // The strict comparison leaves a tie with the item already chosen, so a row halfway between
    // two items does not flicker.
    if (std::abs(SnapPoints[item] - value_) < std::abs(SnapPoints[nearest] - value_)) {
      nearest = item;
    }
  }
  Choose(nearest);
}

void ScrollSnapping::Choose(int index) {
  for (int item = 0; item < count(); ++item) scales_[item] = item == index ? 1 : kSideScale;
  const bool changed = std::exchange(nearest_, index) != index;
  Q_EMIT Changed();
  if (changed) Q_EMIT Chosen(index);
}

void ScrollSnapping::Glide(double to, double seconds) {
  // Replaces any running glide and starts from the present value, so the row does not jump.
  tween_ = Tween{.from = value_, .to = to, .seconds = seconds};
  Q_EMIT Changed();
}

void ScrollSnapping::StartCheck() {
  pending_ = true;
  checked_ = value_;
  Q_EMIT Changed();
}

}  // namespace rummy
