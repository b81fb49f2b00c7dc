#include "accounts/sign_in/otp_verification_handler.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr double kGiveUpSeconds = 1.5;

}  // namespace

void OTPVerificationHandler::ValidateMobileNo(const QString& mobileNo, Outcome onFinishValidation) {
  giving_up_.Stop();
  ShowMe();
  mobile_no_ = mobileNo;
  on_finish_validation_ = std::move(onFinishValidation);
  OnResendOtpBtnClicked();
  // The popup stands in front while the first code is on its way.
  ui().HideLoading();
}

void OTPVerificationHandler::OnRefused() {
  if (!AllCodesRequested() || giving_up_.IsRunning()) return;
  giving_up_ = tasks().Invoke(kGiveUpSeconds, [this] {
    Finish(false, "Maximum attempt reached for OTP verification, Kindly retry after sometime.");
  });
}

void OTPVerificationHandler::Finish(bool verified, const QString& message) {
  const Outcome report = std::exchange(on_finish_validation_, {});
  if (!report) return;
  ui().HideLoading();
  HideMe();
  report(verified, message);
}

}  // namespace rummy
