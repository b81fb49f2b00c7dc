// The hub of the player's money: balances and verification, and the way to every money page.
#pragma once

#include "accounts/profile/player_page.h"

namespace rummy {

class WalletHandeler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString shortName READ shortName NOTIFY Changed)
  Q_PROPERTY(QString kycStatus READ kycStatus NOTIFY Changed)
  Q_PROPERTY(bool kycApproved READ kycApproved NOTIFY Changed)

 public:
  explicit WalletHandeler(engine::Scene& scene,
                          const QString& view = "Rummy/Accounts/wallet/WalletPage.qml")
      : PlayerPage(scene, view) {}

  // Hide the wallet before opening another page from it.
  bool isNeedHidePanner = false;

  Q_INVOKABLE void OnBankDetailsClicked();
  Q_INVOKABLE void OnWithdrawPanelClicked();
  Q_INVOKABLE void OnKycClicked();
  Q_INVOKABLE void OnHistoryClicked();
  Q_INVOKABLE void OnDepositClicked();
  Q_INVOKABLE void OnWithDrawBtnClicked();

  QString shortName() const;
  QString kycStatus() const;
  bool kycApproved() const { return record().KYCStatus == KYCStatusState::APPROVED; }

 protected:
  void Open(UIHandler* page);
};

}  // namespace rummy
