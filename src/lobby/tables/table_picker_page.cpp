/*
 * Keeps the offer, the strip and the caption in step. A move of the strip goes through the offer's
 * stake index, the strip then follows the clamped result, and Changed makes the bound properties
 * read again.
 */
#include "lobby/tables/table_picker_page.h"

namespace rummy {

TablePickerPage::TablePickerPage(engine::Scene& scene, const QString& view, TableOffer offer)
    : PlayerPage(scene, view), offer_(OfferIn(scene, offer)) {
  ReplaceStrip(new AmountSelectionSlider);
}

void TablePickerPage::HideMe() {
  if (!isStaticObject) UIHandler::HideMe();
}

void TablePickerPage::ReplaceStrip(AmountSelectionSlider* strip) {
  // Deleting the old strip also ends its connection; on the first call there is none and this does
  // nothing.
  delete strip_;
  strip_ = strip;
  strip_->setParent(this);
  connect(&strip_->OnvalueChnage, &OnValueChangeEvent::Raised, this,
          [this](float index) { OnSliderValueChanged(index + 1); });
}

void TablePickerPage::OnSliderValueChanged(float value) {
  offer_.Choose(int(value) - 1);
  caption_ = offer_.mode == GameMode::POINTRUMMY ? "Point Value : " : "Game Amount : ";
  strip_->Follow(offer_.stake_index);
  Q_EMIT Changed();
}

QList<int> TablePickerPage::entries() const {
  QList<int> entries;
  for (std::size_t index = 0; index < offer_.Stakes().size(); ++index) {
    // Works on a copy, so pricing each stake leaves the player's choice alone.
    TableOffer at = offer_;
    at.Choose(int(index));
    entries << at.RequiredBalance();
  }
  return entries;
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
  offer_ = OfferIn(scene(), offer);
  // One page for each stake.
  const int stakes = int(offer_.Stakes().size());
  strip_->Reset(stakes, stakes);
  Q_EMIT Changed();
}

}  // namespace rummy
