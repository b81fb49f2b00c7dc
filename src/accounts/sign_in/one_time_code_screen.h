// What both code screens share: sending a code, the wait before a resend, and checking it.
#pragma once

#include "backend/backend_error.h"
#include "foundation/pages/ui_handler.h"

namespace rummy {

// Drawn by the sign-in page, and never on the page stack.
class OneTimeCodeScreen : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString mobileNo MEMBER mobile_no_ NOTIFY Changed)
  Q_PROPERTY(QString code MEMBER code_ NOTIFY Changed)
  Q_PROPERTY(QString errorText MEMBER error_text_ NOTIFY Changed)
  Q_PROPERTY(QString timerText MEMBER timer_text_ NOTIFY Changed)
  Q_PROPERTY(QString infoMobileNoTxt READ infoMobileNoTxt NOTIFY Changed)
  Q_PROPERTY(bool canResend MEMBER can_resend_ NOTIFY Changed)
  Q_PROPERTY(bool isOtpGenerated MEMBER is_otp_generated_ NOTIFY Changed)

 public:
  explicit OneTimeCodeScreen(engine::Scene& scene) : UIHandler(scene, {}) {}

  void ShowMe() override;
  void HideMe() override { SetActive(false); }
  // The reset of each opening: no code asked for, and every field and label empty.
  virtual void ClearInputFields();
  Q_INVOKABLE void OnResendOtpBtnClicked();
  Q_INVOKABLE void DoGetValidateMobileOTP();
  QString infoMobileNoTxt() const;

 protected:
  virtual void OnVerified() = 0;
  virtual void OnRefused() {}
  bool AllCodesRequested() const;
  // Hides the loading page too.
  void ShowError(const QString& message);
  FailureAction ShowingError();

  QString mobile_no_;

 private:
  void OnDisable() override;
  void OnCodeSent();
  engine::Routine StartCountdown(int seconds);

  QString code_;
  QString error_text_;
  QString timer_text_;
  // The seconds left before a resend.
  double currCountdownValue = 0;
  int resend_attempt_ = 0;
  bool can_resend_ = false;
  bool is_otp_generated_ = false;
  engine::TaskHandle countdown_;
  engine::TaskHandle clearing_;
};

}  // namespace rummy
