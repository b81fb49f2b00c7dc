#include "lobby/tables/amount_selection_slider.h"

namespace rummy {

void AmountSelectionSlider::Reset(int count) {
  count_ = count;
  index_ = 0;
  plus_ = true;
  minus_ = false;
  SetText();
}

void AmountSelectionSlider::Follow(int index) {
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

void AmountSelectionSlider::OnPlusButtonPressed() {
  if (index_ >= count_ - 1) return;
  ++index_;
  minus_ = true;
  plus_ = index_ < count_ - 1;
  SetText();
}

void AmountSelectionSlider::OnMinusButtonPressed() {
  if (index_ == 0) return;
  plus_ = true;
  --index_;
  minus_ = index_ > 0;
  SetText();
}

void AmountSelectionSlider::SetText() {
  Q_EMIT Changed();
  if (count_ > 0) Q_EMIT OnvalueChnage(float(index_));
}

}  // namespace rummy
