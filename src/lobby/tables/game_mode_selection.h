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

  // What the mode toggles and the mode panels run: a caption, the stake step, then `ResetAmount`.
  // The Pool toggle also tells the application controller which pool it is at once.
  Q_INVOKABLE void OnValueChangePoint();
  Q_INVOKABLE void OnValueChangeDeal();
  Q_INVOKABLE void OnValueChangePool();
  Q_INVOKABLE void PointRummyPanel();
  Q_INVOKABLE void DealRummyPanel();
  Q_INVOKABLE void PoolRummyPanel();
  // Reduce goes off at the lowest stake, and the stake shown is the one on offer at the slider's
  // position. A stake of `baseAmount` steps would not be one that the lobby offers, so `baseAmount`
  // is only the step that the last handler named.
  void ResetAmount();
  int baseAmount = 1;

  bool isCash() const { return offer_.money == CashType::CASH; }
  // Starts over with two seats and the lowest stake, through the toggle's own handler.
  void SetMode(int mode);
  void SetCash(bool cash);

 private:
  void Amounts(const char* caption, int step);
  void Open(CashType money);
  void Play(GameMode mode);
};

}  // namespace rummy
