// Signs a player in by mobile number and one-time code.
#pragma once

#include "accounts/sign_in/one_time_code_screen.h"

namespace rummy {

class OTPPanel : public rummy::OneTimeCodeScreen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  using OneTimeCodeScreen::OneTimeCodeScreen;

  Q_INVOKABLE void OnClickGetOTp();
  // The panel's back button: the panel is hidden, and the sign-in page shows its landing.
  Q_INVOKABLE void OnclickGoBack() { HideMe(); }
  void ClearInputFields() override {
    isMobileNoVerified = false;
    OneTimeCodeScreen::ClearInputFields();
  }

  // The last code check succeeded.
  bool isMobileNoVerified = false;

 private:
  void OnVerified() override;
  void OnRefused() override { isMobileNoVerified = false; }
  void EnterLobby();
};

}  // namespace rummy
