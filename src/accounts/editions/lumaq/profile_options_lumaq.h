// The compact profile: picture, name and cash, reminders of what stands between the player and a
// withdrawal, and the cards of their identity and bank account.
#pragma once

#include "accounts/editions/lumaq/bank_details_display_lumaq.h"
#include "accounts/editions/lumaq/kyc_info_display_lumaq.h"
#include "accounts/profile/player_page.h"

namespace rummy {

class ProfileOptionsLumaq : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString profileName READ profileName NOTIFY Changed)
  // The bank reminder shows while no approved account is on record, the KYC one while the
  // identity is not approved.
  Q_PROPERTY(bool bankReminder READ bankReminder NOTIFY Changed)
  Q_PROPERTY(bool kycReminder READ kycReminder NOTIFY Changed)
  Q_PROPERTY(rummy::KYCInfoDisplayLumaq* identity READ identity CONSTANT)
  Q_PROPERTY(rummy::BankDetailsDisplayLumaq* bank READ bank CONSTANT)

 public:
  ProfileOptionsLumaq(engine::Scene& scene, const QString& view);

  bool isDisplayFullName = false;

  Q_INVOKABLE void OpenAvatarPicker();
  Q_INVOKABLE void OpenBank();
  Q_INVOKABLE void OpenKyc();

  QString profileName() const;
  bool bankReminder() const { return !record().FirstBank().BankStatus; }
  bool kycReminder() const { return record().KYCStatus != KYCStatusState::APPROVED; }
  KYCInfoDisplayLumaq* identity() { return &identity_; }
  BankDetailsDisplayLumaq* bank() { return &bank_; }

 private:
  void OnEnable() override { bank_.SetBankValue(); }
  void OnDisable() override { identity_.Stop(); }

  KYCInfoDisplayLumaq identity_;
  BankDetailsDisplayLumaq bank_;
};

}  // namespace rummy
