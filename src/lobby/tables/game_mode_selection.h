// The page on which the player chooses mode, money, seats and stake.
#pragma once

#include "lobby/tables/table_picker_page.h"

namespace rummy {

class GameModeSelection : public rummy::TablePickerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int mode READ mode WRITE SetMode NOTIFY Changed)
  Q_PROPERTY(bool isCash READ isCash WRITE SetCash NOTIFY Changed)

 public:
  enum Mode { Points = 1, Deals = 2, Pool = 3 };  // The numbers of `GameMode`.
  Q_ENUM(Mode)

  explicit GameModeSelection(engine::Scene& scene)
      : TablePickerPage(scene, "Rummy/Lobby/tables/TablePicker.qml", {}) {}

  void EnterCashGame() { Open(CashType::CASH); }
  void EnterPraticeGame() { Open(CashType::SILVER); }
  // For practice chips, whatever the page shows.
  Q_INVOKABLE void OnPlayButtonClick();
  // For cash.
  Q_INVOKABLE void OnClickPlayPointRummy();
  Q_INVOKABLE void OnClickPlayDealRummy();
  Q_INVOKABLE void OnClickPlayPoolRummy();
  // Each mode's table at the chosen stake, for `CurrentAmountType`.
  void EnterPointRummy() { Play(GameMode::POINTRUMMY); }
  void EnterDealRummy() { Play(GameMode::DEALRUMMY); }
  void EnterPoolRummy() { Play(GameMode::POOLRUMMY); }

  // The money that the entries play: the page's own, until a play button names one.
  CashType CurrentAmountType = CashType::SILVER;

  void ShowMe() override;
  // Points, two seats, 101 points and the lowest stake.
  void ResetPoint();
  // Two seats, 101 points and the lowest stake of the mode chosen.
  void ResetPointOnToggleClick();

  bool isCash() const { return offer_.money == CashType::CASH; }
  // Starts over with two seats and the lowest stake.
  // The caption names the pool's amount until the stake is moved.
  void SetMode(int mode);
  void SetCash(bool cash);

 private:
  void Open(CashType money);
  void Play(GameMode mode);
};

}  // namespace rummy
