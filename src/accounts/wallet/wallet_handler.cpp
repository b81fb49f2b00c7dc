/*
 * Opens the money pages from the wallet and words the player's name and verification status for
 * it. The page buttons end in Open, and the withdraw button passes the gate before it gets there.
 * RefreshVerification is a free function, so that other pages can reread the status too.
 */
#include "accounts/wallet/wallet_handler.h"

#include "backend/backend_manager.h"
#include "backend/gates/withdraw_gate.h"
#include "foundation/constants/backend_names.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr int kShortNameLength = 9;

}  // namespace

void RefreshVerification(engine::Scene& scene) {
  DataAccess& data = scene.Get<BackendManager>().data;
  data.LoadPlayerData({StaticStrings::KYCStatusKey});
  data.FetchPlayerReadOnlyData({StaticStrings::KYCDetailsKey, StaticStrings::BankDetailsKey});
}

QString WalletHandeler::shortName() const {
  return GetTruncatedPlayerName(nickName(), kShortNameLength);
}

QString WalletHandeler::kycStatus() const {
  static const QStringList names = {"NOT_UPLOADED", "PENDING_FOR_APPROVAL", "APPROVED", "REUPLOAD"};
  // The status number is the index into the list, so the list has to keep the enum's order.
  // "PENDING_FOR_APPROVAL" reads "PENDING FOR APPROVAL", and a number outside the list gives an
  // empty text.
  return names.value(static_cast<int>(record().KYCStatus)).replace('_', ' ');
}

void WalletHandeler::OnBankDetailsClicked() {
  Open(ui().bankPanel);
}

void WalletHandeler::OnWithdrawPanelClicked() {
  Open(ui().WithdrawPanel);
}

void WalletHandeler::OnKycClicked() {
  Open(ui().KycPanel);
}

void WalletHandeler::OnHistoryClicked() {
  Open(ui().HistoryPanel);
}

void WalletHandeler::OnDepositClicked() {
  Open(ui().DepositPanel);
}

void WalletHandeler::OnWithDrawBtnClicked() {
  if (OnWithDrawValidate(scene())) OnWithdrawPanelClicked();
}

void WalletHandeler::Open(UIHandler* page) {
  // The wallet goes first, so that it is not hidden after the new page has opened.
  if (isNeedHidePanner) HideMe();
  ui().ShowIfPresent(page);
}

}  // namespace rummy
