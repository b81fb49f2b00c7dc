// The form that makes a new account: its checks, the code for the number, and the welcome.
#pragma once

#include "accounts/sign_in/otp_verification_handler.h"

namespace rummy {

// Drawn by the sign-in page, and never on the page stack.
class RegistrationForm : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString userName MEMBER user_name_ NOTIFY Changed)
  Q_PROPERTY(QString email MEMBER email_ NOTIFY Changed)
  Q_PROPERTY(QString mobileNo MEMBER mobile_no_ NOTIFY Changed)
  Q_PROPERTY(QString password MEMBER password_ NOTIFY Changed)
  Q_PROPERTY(QString rePassword MEMBER re_password_ NOTIFY Changed)
  Q_PROPERTY(bool agreeTerms MEMBER agree_terms_ NOTIFY Changed)
  Q_PROPERTY(QString errorText MEMBER error_text_ NOTIFY Changed)
  Q_PROPERTY(bool showPasswordRegister READ showPasswordRegister NOTIFY Changed)
  Q_PROPERTY(QString mailDomain READ mailDomain CONSTANT)

 public:
  // `restart_clearing` starts the sign-in page's clearing of its labels anew.
  RegistrationForm(engine::Scene& scene, OTPVerificationHandler& popup,
                   engine::Action restart_clearing)
      : UIHandler(scene, {}), popup_(popup), restart_clearing_(std::move(restart_clearing)) {}

  void ShowMe() override { SetActive(true); }
  void HideMe() override { SetActive(false); }
  Q_INVOKABLE void RegisterUser();
  // The number must pass the code popup again after any edit of it.
  Q_INVOKABLE void OnMobileEditEnded() { verified_mobile_no_.clear(); }
  // Both passwords together between masked and plain text.
  Q_INVOKABLE void ShowPasswordRegister() {
    show_password_register_ = !show_password_register_;
    Q_EMIT Changed();
  }
  bool showPasswordRegister() const { return show_password_register_; }
  void Registeruser();
  void SetRegisterrrorText(const QString& text);
  void ClearInputFields();
  QString mailDomain() const;

 Q_SIGNALS:
  // The form is sound, and `Registeruser` may follow once the device's location is known.
  void Submitted();

 private:
  QString FirstFault() const;
  // Leaves the label's clearing as it is.
  void SetTextOnly(const QString& text);
  // The number could not be used: its word stays until the labels clear.
  void RefuseNumber(const QString& text);
  void VerifyNumber();
  void OnRegisterUser();
  void OnRegisterSuccess();
  void OnRegisterFailure(const BackendControllerError& error);

  OTPVerificationHandler& popup_;
  engine::Action restart_clearing_;
  QString user_name_, email_, mobile_no_, password_, re_password_;
  bool agree_terms_ = false;
  bool show_password_register_ = false;
  QString verified_mobile_no_;
  QString error_text_;
};

}  // namespace rummy
