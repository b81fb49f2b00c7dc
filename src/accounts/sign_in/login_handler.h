// The first page: sign-in as a guest, by e-mail or by what the device remembers, and the way to the
// mobile sign-in and the registration.
#pragma once

#include "accounts/sign_in/otp_panel.h"
#include "accounts/sign_in/registration_form.h"

namespace rummy {

class LoginHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(Panel panel MEMBER panel_ WRITE Open NOTIFY Changed)
  Q_PROPERTY(QString email MEMBER email_ NOTIFY Changed)
  Q_PROPERTY(QString password MEMBER password_ NOTIFY Changed)
  Q_PROPERTY(bool rememberMe MEMBER remember_me_ NOTIFY Changed)
  Q_PROPERTY(bool showPassword READ showPassword NOTIFY Changed)
  Q_PROPERTY(QString errorText MEMBER error_text_ NOTIFY Changed)
  Q_PROPERTY(rummy::OTPPanel* loginMobile MEMBER mobile_ CONSTANT)
  Q_PROPERTY(rummy::OTPVerificationHandler* codePopup MEMBER popup_ CONSTANT)
  Q_PROPERTY(rummy::RegistrationForm* registration MEMBER registration_ CONSTANT)

 public:
  enum Panel { Landing, Email, Mobile, Register };
  Q_ENUM(Panel)

  explicit LoginHandler(engine::Scene& scene);

  void ShowMe() override;
  void HideMe() override;
  void OnBack() override;

  void Open(Panel panel);
  Q_INVOKABLE void OnLoginBtnClick();
  Q_INVOKABLE void OnGuestLoginBtnClicked();
  Q_INVOKABLE void OnForgotPasswordBtnClicked();
  // Starts looking for the device's location ahead of the registration, which waits for it.
  Q_INVOKABLE void FetchLocation();
  // The e-mail form's password between masked and plain text.
  Q_INVOKABLE void ShowPasswordLogin();
  bool showPassword() const { return show_password_; }

 private:
  void Start() override;
  // Replaces the attempt that was waiting, such as the automatic sign-in.
  void WhenLocated(engine::Action attempt, engine::Action waiting);
  void OnLocationGranted();
  void AutoLogin();
  void SignInByEmail();
  void OnLoginSuccess(bool remember_email);
  void RememberEmail();
  void SetLoginErrorText(const QString& text);
  // Empties both labels a frame and 2.5 seconds after the last message.
  engine::Routine DisableNotification();
  void RestartClearing();
  FailureAction ShowingError();

  OTPPanel* mobile_;
  OTPVerificationHandler* popup_;
  RegistrationForm* registration_;
  Panel panel_ = Landing;
  QString email_, password_;
  bool remember_me_ = true;
  bool show_password_ = false;
  QString error_text_;
  engine::TaskHandle clearing_;
  engine::Action awaiting_location_;
};

}  // namespace rummy
