// The hub of the player's money: balances and verification, and the way to every money page.
#pragma once

#include "accounts/profile/player_page.h"

namespace rummy {

// Reads the identity and bank status again, which the operator may have decided on since the
// sign-in.
void RefreshVerification(engine::Scene& scene);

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
      : PlayerPage(scene, view) {
    connect(this, &UIHandler::ShownChanged, this, [this] {
      if (IsShown()) RefreshVerification(this->scene());
    });
  }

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
