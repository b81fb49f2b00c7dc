#include "lobby/tables/table_picker_page.h"

namespace rummy {

TablePickerPage::TablePickerPage(engine::Scene& scene, const QString& view, TableOffer offer)
    : PlayerPage(scene, view), offer_(offer) {
  connect(&strip_, &AmountSelectionSlider::OnvalueChnage, this,
          [this](float index) { OnSliderValueChanged(index + 1); });
}

void TablePickerPage::OnSliderValueChanged(float value) {
  offer_.Choose(int(value) - 1);
  strip_.Follow(offer_.stake_index);
  Q_EMIT Changed();
}

void TablePickerPage::SetSeats(int seats) {
  offer_.seats = seats;
  Q_EMIT Changed();
}

void TablePickerPage::SetPoolPoint(int points) {
  offer_.pool_points = points;
  Q_EMIT Changed();
}

void TablePickerPage::Offer(TableOffer offer) {
  offer_ = offer;
  strip_.Reset(int(offer_.Stakes().size()));
  Q_EMIT Changed();
}

}  // namespace rummy
