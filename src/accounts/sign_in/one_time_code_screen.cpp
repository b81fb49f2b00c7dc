#include "accounts/sign_in/one_time_code_screen.h"

#include <QRegularExpression>

#include "accounts/sign_in/error_label.h"
#include "backend/backend_manager.h"
#include "foundation/pages/ui_controller.h"
#include "platform/device/device.h"

namespace rummy {
namespace {

constexpr int kMaxRequests = 4;
constexpr int kResendSeconds = 90;
constexpr auto kCodePattern = "([0-9]{4})";

}  // namespace

void OneTimeCodeScreen::ShowMe() {
  ClearInputFields();
  SetActive(true);
}

void OneTimeCodeScreen::ClearInputFields() {
  resend_attempt_ = 0;
  can_resend_ = is_otp_generated_ = false;
  mobile_no_ = code_ = error_text_ = timer_text_ = {};
  Q_EMIT Changed();
}

void OneTimeCodeScreen::OnDisable() {
  scene().Get<device::Device>().sms.Stop();
}

QString OneTimeCodeScreen::infoMobileNoTxt() const {
  const QRegularExpression all_but_last_four(R"(\d(?!\d{0,3}$))");
  return "Enter the OTP sent to " + QString(mobile_no_).replace(all_but_last_four, "X");
}

void OneTimeCodeScreen::OnResendOtpBtnClicked() {
  can_resend_ = false;
  Q_EMIT Changed();
  if (++resend_attempt_ > kMaxRequests) return ui().HideLoading();

  ui().ShowLoading();
  const auto failed = [this](const BackendControllerError& error) {
    scene().Get<device::Device>().sms.Stop();
    can_resend_ = true;
    ShowError(error.errorMessage);
  };
  scene().Get<BackendManager>().codes.GenerateOTPECS(
      mobile_no_, true, resend_attempt_ > 1, [this] { OnCodeSent(); }, failed);
}

void OneTimeCodeScreen::OnCodeSent() {
  ui().HideLoading();
  if (!IsShown()) return;
  is_otp_generated_ = true;
  Q_EMIT Changed();
  const auto fill = [this](const QString& code, int status) {
    if (status != device::SmsListener::kCodeRead) return;
    code_ = code;
    Q_EMIT Changed();
  };
  scene().Get<device::Device>().sms.Start(mobile_no_, kCodePattern, tasks().Guard(fill));
  tasks().Restart(countdown_, StartCountdown(kResendSeconds));
}

engine::Routine OneTimeCodeScreen::StartCountdown(int seconds) {
  currCountdownValue = seconds;
  while (currCountdownValue > 0) {
    co_await engine::Seconds(1);
    --currCountdownValue;
    if (currCountdownValue > 0) {
      timer_text_ = QTime(0, 0).addSecs(int(currCountdownValue)).toString("mm:ss");
      Q_EMIT Changed();
    }
  }
  scene().Get<device::Device>().sms.Stop();
  timer_text_.clear();
  can_resend_ = true;
  Q_EMIT Changed();
}

void OneTimeCodeScreen::DoGetValidateMobileOTP() {
  if (code_.isEmpty()) return ShowError("OTP value cannot be empty.");
  ui().ShowLoading();
  const auto refused = [this](const BackendControllerError& error) {
    ShowError(error.errorMessage);
    OnRefused();
  };
  scene().Get<BackendManager>().codes.ValidateOTPECS(
      mobile_no_, code_, true, [this] { OnVerified(); }, refused);
}

bool OneTimeCodeScreen::AllCodesRequested() const {
  return resend_attempt_ >= kMaxRequests;
}

void OneTimeCodeScreen::ShowError(const QString& message) {
  ui().HideLoading();
  ShowForAMoment(*this, error_text_, clearing_, message);
}

FailureAction OneTimeCodeScreen::ShowingError() {
  return [this](const BackendControllerError& error) { ShowError(error.errorMessage); };
}

}  // namespace rummy
