// What the table pickers share: a table on offer, and the strip and slider that choose its stake.
#pragma once

#include "accounts/profile/player_page.h"
#include "lobby/tables/amount_selection_slider.h"
#include "lobby/tables/table_offer.h"

namespace rummy {

class TablePickerPage : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int mode READ mode NOTIFY Changed)
  Q_PROPERTY(int seats READ seats WRITE SetSeats NOTIFY Changed)
  Q_PROPERTY(int poolPoint READ poolPoint WRITE SetPoolPoint NOTIFY Changed)
  Q_PROPERTY(int currentPos READ currentPos NOTIFY Changed)
  Q_PROPERTY(QStringList stakes READ stakes NOTIFY Changed)
  Q_PROPERTY(int pointAmount READ pointAmount NOTIFY Changed)
  // What each stake costs to sit down, in the order of `stakes`.
  Q_PROPERTY(QList<int> entries READ entries NOTIFY Changed)
  // The words before the stake.
  Q_PROPERTY(QString gameAmountTxt READ gameAmountTxt NOTIFY Changed)
  Q_PROPERTY(rummy::AmountSelectionSlider* strip READ strip CONSTANT)

 public:
  TablePickerPage(engine::Scene& scene, const QString& view, TableOffer offer);

  // Set where the page is part of a larger screen: it stays on screen, and `HideMe` does nothing.
  bool isStaticObject = false;
  void HideMe() override;

  // Takes the 1-based position of a slider.
  Q_INVOKABLE void OnSliderValueChanged(float value);
  Q_INVOKABLE void AddPoint() { strip_->OnPlusButtonPressed(); }
  Q_INVOKABLE void ReducePoint() { strip_->OnMinusButtonPressed(); }

  int mode() const { return int(offer_.mode); }
  int seats() const { return offer_.seats; }
  int poolPoint() const { return offer_.pool_points; }
  int currentPos() const { return offer_.stake_index; }
  QStringList stakes() const { return offer_.StakeTexts(); }
  int pointAmount() const { return offer_.RequiredBalance(); }
  QList<int> entries() const;
  const QString& gameAmountTxt() const { return caption_; }
  AmountSelectionSlider* strip() { return strip_; }
  // An edition's own copy of the strip takes the place of the shared one, before the page shows.
  void ReplaceStrip(AmountSelectionSlider* strip);
  void SetSeats(int seats);
  void SetPoolPoint(int points);

 Q_SIGNALS:
  // The player cannot afford the table on offer.
  void refused();
  // A table is joined: the loading page comes next.
  void onLoadingEnabled();

 protected:
  // Two seats, 101 points and the first stake of `offer`'s mode.
  void Offer(TableOffer offer);

  TableOffer offer_;
  QString caption_;

 private:
  // Owned as a child.
  AmountSelectionSlider* strip_ = nullptr;
};

}  // namespace rummy
