/*
 * Moves the one index that both rows share: plus and minus step it within the labels, the arrows
 * within the pages. A step that is taken emits `Changed` and then, if there are labels, raises the
 * event with the new index.
 */
#include "lobby/tables/amount_selection_slider.h"

namespace rummy {

void AmountSelectionSlider::Reset(int count, int pages) {
  count_ = count;
  pages_ = pages;
  index_ = 0;
  plus_ = true;
  minus_ = false;
  SetText();
  SwitchPanel();
}

void AmountSelectionSlider::Follow(int index) {
  // The inner max keeps the range valid with no labels: the index is then 0.
  index_ = std::clamp(index, 0, std::max(count_ - 1, 0));
  plus_ = index_ < count_ - 1;
  minus_ = index_ > 0;
  Q_EMIT Changed();
}

void AmountSelectionSlider::SetButtons(bool plus, bool minus) {
  plus_ = plus;
  minus_ = minus;
  Q_EMIT Changed();
}

bool AmountSelectionSlider::Step(int step, int count) {
  const int next = index_ + step;
  // With 3 places, +1 from 2 would give 3, so nothing changes and no signal follows.
  if (next < 0 || next >= count) return false;
  index_ = next;
  plus_ = index_ < count - 1;
  minus_ = index_ > 0;
  return true;
}

void AmountSelectionSlider::OnPlusButtonPressed() {
  if (Step(+1, count_)) SetText();
}

void AmountSelectionSlider::OnMinusButtonPressed() {
  if (Step(-1, count_)) SetText();
}

// A page stands for the stake of its index, so the picker hears of the step as of a label's.
void AmountSelectionSlider::OnRightArrow() {
  if (!Step(+1, pages_)) return;
  SwitchPanel();
  SetText();
}

void AmountSelectionSlider::OnLeftArrow() {
  if (!Step(-1, pages_)) return;
  SwitchPanel();
  SetText();
}

void AmountSelectionSlider::SetText() {
  Q_EMIT Changed();
  if (count_ > 0) OnvalueChnage.Invoke(float(index_));
}

}  // namespace rummy
