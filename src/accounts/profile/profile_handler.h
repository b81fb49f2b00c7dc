// The player's profile: who they are, how they have played, and their date of birth.
#pragma once

#include "accounts/profile/birth_date.h"
#include "accounts/profile/player_page.h"

namespace rummy {

class ProfileHandeler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QVariantMap facts READ facts NOTIFY Changed)
  Q_PROPERTY(bool canEnterDob READ canEnterDob NOTIFY Changed)
  Q_PROPERTY(bool canOpenKyc READ canOpenKyc NOTIFY Changed)
  Q_PROPERTY(Tint kycTint READ kycTint NOTIFY Changed)

 public:
  // The state colours of the KYC icon.
  enum Tint { Good, Waiting, Missing };
  Q_ENUM(Tint)

  explicit ProfileHandeler(engine::Scene& scene);

  bool isDisplayFullName = true;

  void ShowMe() override;
  Q_INVOKABLE void OnWithDrawBtnClicked();
  Q_INVOKABLE void OnDOBBtnClicked();
  Q_INVOKABLE void OpenKyc();
  Q_INVOKABLE void OpenAvatarPicker();

  // The labels' texts, by name.
  QVariantMap facts() const;
  bool canEnterDob() const { return record().DateOfBirth.isEmpty(); }
  bool canOpenKyc() const;
  Tint kycTint() const;

 private:
  void OnDisable() override { birth_date_.Close(); }

  BirthDateEntry birth_date_;
};

}  // namespace rummy
