// Asks whether a mobile number is registered, and has one-time codes sent and checked.
#pragma once

#include "backend/access/data_access.h"
#include "foundation/web/web_api_manager.h"

namespace rummy {

class MobileCodes {
 public:
  // The number whose code was last confirmed, and the backend's proof of that.
  struct Validated {
    QString mobileNo;
    QString proof;
  };

  MobileCodes(BackendLink& link, DataAccess& data) : link_(link), data_(data) {}

  // Gives true when the number has no account yet.
  void ValidateMobileECS(const QString& mobileNo, ResultAction<bool> onSuccess,
                         FailureAction onFailed);
  void GenerateOTPECS(const QString& emailMobile, bool isMobileOtp, bool isResendOtp,
                      SuccessAction successAction, FailureAction failureAction);
  void ValidateOTPECS(const QString& emailMobile, const QString& otpVal, bool isMobileOtp,
                      SuccessAction successAction, FailureAction failureAction);

  // The same three steps as forms of the operator's web API.
  void VALIDATE_MOBILE_URL(const QString& mobileNo, ResultAction<bool> successAction,
                           FailureAction failureAction);
  void GenerateOTPCredentails(const QString& emailMobile, bool isMobileOtp, bool isResendOtp,
                              SuccessAction successAction, FailureAction failureAction);
  void ValidateOTPCredentails(const QString& emailMobile, const QString& otpVal, bool isMobileOtp,
                              SuccessAction successAction, FailureAction failureAction);

  const Validated& validated() const { return validated_; }

 private:
  engine::Routine WhenSignedIn(SuccessAction action, FailureAction onFailed);
  void RunFunction(const QString& name, const json::Node& argument, BackendLink::OnResult onResult,
                   FailureAction failureAction);
  void PostForm(const QString& url, const WebApiManager::Parameters& form,
                BackendLink::OnResult onAccepted, FailureAction failureAction);
  BackendLink::OnResult KeepingProof(const QString& emailMobile, bool isMobileOtp,
                                     SuccessAction successAction);

  BackendLink& link_;
  DataAccess& data_;
  Validated validated_;
};

}  // namespace rummy
