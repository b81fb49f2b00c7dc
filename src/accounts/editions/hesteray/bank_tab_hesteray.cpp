/*
 * Switches the tab between cash and winnings and runs its delayed closing. The handle sliding_
 * ties OnBack and Stay together: one starts the timed hide, the other cancels it while it is
 * pending.
 */
#include "accounts/editions/hesteray/bank_tab_hesteray.h"

#include "accounts/verification/kycbank_handler.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

BankTabHesteray::BankTabHesteray(engine::Scene& scene, const QString& view)
    : PlayerPage(scene, view), bank_(player()) {}

void BankTabHesteray::OnEnable() {
  // Each enabling starts again on the cash balance, even if winnings were shown last.
  OnValueChangeDepositHistory();
  bank_.SetBankValue();
}

void BankTabHesteray::OnBack() {
  // A second back press during the 0.3 seconds neither restarts the wait nor repeats the signal.
  if (sliding_.IsRunning()) return;
  Q_EMIT slidAway();
  sliding_ = tasks().Invoke(kSlideSeconds, [this] { HideMe(); });
}

void BankTabHesteray::Stay() {
  if (!sliding_.IsRunning()) return;
  // Without this the pending task would still hide the tab after it slid back.
  sliding_.Stop();
  Q_EMIT slidBack();
}

void BankTabHesteray::OpenBank() {
  ShowVerification(scene(), ui().bankPanel);
}

void BankTabHesteray::SetToggle(int toggle) {
  toggle_ = toggle;
  Q_EMIT Changed();
}

void BankTabHesteray::OnValueChangeDepositHistory() {
  notification_ = tr("Available Amount");
  winnings_ = false;
  Q_EMIT Changed();
}

void BankTabHesteray::OnValueChangeWithdraw() {
  notification_ = tr("Winning Amount");
  winnings_ = true;
  Q_EMIT Changed();
}

QString BankTabHesteray::amount() const {
  return GetAmountAbreviation(winnings_ ? record().GoldWinningVal : record().GoldVal);
}

QString BankTabHesteray::bankStatus() const {
  return bankApproved() ? tr("Bank Added Successfully") : tr("Add Bank");
}

}  // namespace rummy
