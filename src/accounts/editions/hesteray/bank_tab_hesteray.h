// The bank tab: the balance that the chosen money page concerns, and whether a bank account is on
// record, whose card drops down on request. Deposit and history concern the cash, withdrawal the
// winnings.
#pragma once

#include "accounts/editions/lumaq/bank_details_display_lumaq.h"
#include "accounts/profile/player_page.h"

namespace rummy {

class BankTabHesteray : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString amount READ amount NOTIFY Changed)
  Q_PROPERTY(QString notificationText READ notificationText NOTIFY Changed)
  Q_PROPERTY(QString bankStatus READ bankStatus NOTIFY Changed)
  Q_PROPERTY(bool bankApproved READ bankApproved NOTIFY Changed)
  // Which of the deposit, withdrawal and history toggles is on.
  Q_PROPERTY(int toggle READ toggle NOTIFY Changed)
  Q_PROPERTY(double slideSeconds READ slideSeconds CONSTANT)
  Q_PROPERTY(rummy::BankDetailsDisplayLumaq* bank READ bank CONSTANT)

 public:
  static constexpr double kSlideSeconds = 0.3;

  BankTabHesteray(engine::Scene& scene, const QString& view);

  // Slides the tab away, then hides it.
  void OnBack() override;
  // Opened again while it slides away, the tab stays.
  void Stay();
  Q_INVOKABLE void OpenBank();
  // The player taps a toggle; the tab bar decides what it opens.
  Q_INVOKABLE void ChooseToggle(int toggle) { Q_EMIT toggleChosen(toggle); }
  void SetToggle(int toggle);

  // Each change of the deposit or history toggle, and of the withdrawal toggle, on or off.
  void OnValueChangeDepositHistory();
  void OnValueChangeWithdraw();

  QString amount() const;
  const QString& notificationText() const { return notification_; }
  QString bankStatus() const;
  bool bankApproved() const { return record().FirstBank().BankStatus; }
  int toggle() const { return toggle_; }
  double slideSeconds() const { return kSlideSeconds; }
  BankDetailsDisplayLumaq* bank() { return &bank_; }

 Q_SIGNALS:
  void slidAway();
  void slidBack();
  void toggleChosen(int toggle);

 private:
  void OnEnable() override;

  QString notification_;
  bool winnings_ = false;
  int toggle_ = 0;
  engine::TaskHandle sliding_;
  BankDetailsDisplayLumaq bank_;
};

}  // namespace rummy
