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

 private:
  void OnVerified() override;
  void EnterLobby();
};

}  // namespace rummy
