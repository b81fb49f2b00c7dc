/*
 * Moves a scroll bar and the sizes of its children towards rest. The target is scrollpos_ and the
 * drawn position value_: a drag sets both, while ScrollTo moves just the target and leaves it to
 * Step to close the gap frame by frame. SetCount must come first, since without children there is
 * no current one and Step does nothing.
 */
#include "lobby/editions/ferrolin/scroll_ferrolin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rummy {

void ScrollFerrolin::SetCount(int children) {
  pos_.clear();
  // A lone child sits at the start and its window takes in the whole bar.
  for (int child = 0; child < children; ++child) {
    pos_ << (children > 1 ? double(child) / (children - 1) : 0);
  }
  scales_ = QList<double>(children, kSideScale);
  Reset();
}

void ScrollFerrolin::Reset() {
  value_ = scrollpos_ = 0;
  held_ = false;
  std::ranges::fill(scales_, kSideScale);
  if (!scales_.isEmpty()) scales_[0] = 1;
  Q_EMIT Changed();
}

void ScrollFerrolin::Drag(double offset) {
  // The first call of a drag records the start, and later offsets count from there, not from the
  // previous call: taken hold of at 0.4, offsets of 0.1 and then 0.15 give 0.5 and then 0.55.
  if (!std::exchange(held_, true)) grabbed_ = value_;
  value_ = scrollpos_ = std::clamp(grabbed_ + offset, 0.0, 1.0);
  Q_EMIT Changed();
}

void ScrollFerrolin::Release() {
  held_ = false;
}

void ScrollFerrolin::ScrollTo(int child) {
  if (child < 0 || child >= pos_.size()) return;
  // Step leaves value_ alone while the list is held, so the hold must end for the glide to start.
  held_ = false;
  scrollpos_ = pos_[child];
}

void ScrollFerrolin::ScrollBy(int children) {
  if (pos_.size() < 2) return;
  const int last = static_cast<int>(pos_.size()) - 1;
  // Counts from the target rather than from value_, so quick wheel notches add up: with six
  // children, two notches from 0 aim at 0.2 and then 0.4.
  const int bound = static_cast<int>(std::lround(scrollpos_ * last));
  ScrollTo(std::clamp(bound + children, 0, last));
}

bool ScrollFerrolin::Contains(int child, double at) const {
  if (pos_.size() == 1) return true;
  // With six children the step is 0.2, and child 2 takes in what lies between 0.3 and 0.5. A lone
  // child has returned above, as its step would divide by zero.
  const double half_step = 0.5 / (pos_.size() - 1);
  return at > pos_[child] - half_step && at < pos_[child] + half_step;
}

int ScrollFerrolin::current() const {
  for (int child = 0; child < pos_.size(); ++child) {
    if (Contains(child, scrollpos_)) return child;
  }
  return -1;
}

void ScrollFerrolin::Step() {
  const int nearest = current();
  if (nearest < 0) return;
  bool moved = false;
  // Close enough counts as there, so that a list at rest stops asking to be drawn.
  const auto blend = [&moved](double& from, double to) {
    if (std::abs(to - from) < kSettled) return;
    // A child growing from 0.8 to 1 goes to 0.82, then 0.838. A gap under twice kSettled is closed
    // in one go, so that the value ends exactly on its target.
    from = std::abs(to - from) < 2 * kSettled ? to : from + kBlend * (to - from);
    moved = true;
  };
  if (!held_) blend(value_, pos_[nearest]);
  for (int child = 0; child < scales_.size(); ++child) {
    blend(scales_[child], child == nearest ? 1 : kSideScale);
  }
  if (moved) Q_EMIT Changed();
}

}  // namespace rummy
