/*
 * Builds the header toggles, each paired with the panel it opens, and keeps toggles and panels in
 * step. A tap reaches Choose, which settles the on flags and then has ToggleScreens apply them to
 * the panels. In the other direction, a panel that hides clears its toggle through ShownChanged.
 */
#include "accounts/editions/gavrinel/wallet_gavrinel.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {

walletGavrinel::walletGavrinel(engine::Scene& scene)
    : WalletHandeler(scene, "Rummy/Accounts/editions/gavrinel/GavrinelWalletPage.qml"),
      history_(scene.Add<TransacHistoryPanelHandlerPirel>()) {
  // The order must match the Toggle enum, whose values index headerToggleData here and in Choose.
  const std::array<std::pair<QString, UIHandler*>, 3> toggles = {
      {{tr("Add cash"), ui().DepositPanel},
       {tr("Withdraw"), ui().WithdrawPanel},
       {tr("History"), &history_}}};
  for (const auto& [text, panel] : toggles) {
    auto* toggle = new ToggleBehaviour(*this, text, panel);
    // Recorded even for a null panel, so that without a deposit page Withdraw still sits at index
    // 1.
    headerToggleData.push_back({toggle, panel});
    toggle_list_ << toggle;
    if (!panel) continue;
    // A page that closes by itself takes its toggle with it.
    connect(panel, &UIHandler::ShownChanged, toggle, [toggle, panel] {
      if (!panel->IsShown()) toggle->SetOn(false);
    });
  }
  headerToggleData[Withdraw].headerToggle->OtherToggle = headerToggleData[Deposit].headerToggle;
}

void walletGavrinel::ShowMe() {
  WalletHandeler::ShowMe();
  if (!transactionHistoryPanel) return;
  headerToggleData[History].headerToggle->SetOn(true);
  ToggleScreens();
}

void walletGavrinel::HideMe() {
  for (const ToggleData& entry : headerToggleData) entry.headerToggle->SetOn(false);
  ToggleScreens();
  WalletHandeler::HideMe();
}

void walletGavrinel::Choose(int index) {
  if (index < 0 || index >= int(headerToggleData.size())) return;
  ToggleBehaviour& chosen = *headerToggleData[index].headerToggle;
  // Read before the loop clears the flags; otherwise a tap on a lit toggle would light it again
  // instead of turning it off.
  const bool on = !chosen.on();
  for (const ToggleData& entry : headerToggleData) entry.headerToggle->SetOn(false);
  // Applies the all-off state first, so the old panel's toggle is settled before the chosen one
  // goes on.
  ToggleScreens();
  chosen.SetOn(on);
  // The withdrawal opens only through the gate, which may hand over to the deposit.
  if (on && index == Withdraw) return chosen.WithDrawButtonClicked();
  ToggleScreens();
}

void walletGavrinel::ToggleScreens() {
  for (const ToggleData& entry : headerToggleData) entry.headerToggle->ToggleState();
}

void walletGavrinel::GetHistory() {
  if (history_.IsShown()) history_.GetHistory();
}

void walletGavrinel::onClickWithdrawWallet() {
  if (ui().rummyportraitmenu) return ui().rummyportraitmenu->ShowDeposit();
  ui().ShowIfPresent(ui().DepositPanel);
}

void walletGavrinel::ShowDepositIcon() {
  if (ui().rummyportraitmenu) ui().rummyportraitmenu->ShowDeposit();
}

QQmlListProperty<ToggleBehaviour> walletGavrinel::toggles() {
  return {this, &toggle_list_};
}

QString walletGavrinel::bankStatus() const {
  // An empty account number decides first, whatever the status flag says.
  if (record().GetAccountNumber().isEmpty()) return tr("No bank account");
  return record().GetAccountStatus() ? tr("Approved") : tr("Awaiting approval");
}

}  // namespace rummy
