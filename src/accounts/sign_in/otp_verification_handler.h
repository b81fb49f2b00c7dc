// The popup in which a new player proves that the mobile number is theirs.
#pragma once

#include "accounts/sign_in/one_time_code_screen.h"

namespace rummy {

class OTPVerificationHandler : public rummy::OneTimeCodeScreen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  using Outcome = std::function<void(bool verified, const QString& message)>;

  using OneTimeCodeScreen::OneTimeCodeScreen;

  // Opens the popup and sends the first code. Reports at most once.
  void ValidateMobileNo(const QString& mobileNo, Outcome onFinishValidation);
  Q_INVOKABLE void OnForceCloseOtpBtnClicked() {
    Finish(false, "OTP verification stopped by user");
  }

 private:
  void OnVerified() override { Finish(true, {}); }
  void OnRefused() override;
  void Finish(bool verified, const QString& message);

  Outcome on_finish_validation_;
  engine::TaskHandle giving_up_;
};

}  // namespace rummy
