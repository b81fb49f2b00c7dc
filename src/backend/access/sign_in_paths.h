// The ways in which a player gets, keeps and gives up a session.
#pragma once

#include "backend/access/mobile_codes.h"

namespace rummy {

struct RegisterDetailsRequest {
  QString emailId;
  QString passWord;
  QString rePassWord;
  QString userName;
  QString mobileNo;
  QString referralCode;
  bool termsToggle = false;
  bool ageLimitToggle = false;

  JSON_FIELDS(emailId, passWord, rePassWord, userName, mobileNo, referralCode, termsToggle,
              ageLimitToggle)
};

class SignInPaths {
 public:
  SignInPaths(BackendLink& link, const MobileCodes& codes) : link_(link), codes_(codes) {}

  // Needs a code for the number to have been validated just before.
  void RegisterWithCredentails(const RegisterDetailsRequest& registerDetails,
                               SuccessAction successAction, FailureAction failureAction);
  void LoginWithCredentails(const QString& emailId, const QString& password,
                            SuccessAction successAction, FailureAction failureAction);
  // Needs a code for the number to have been validated just before.
  void LoginWithMobileNo(const QString& mobileNo, SuccessAction successAction,
                         FailureAction failureAction);
  void LoginWithDeviceId(bool createAccount, SuccessAction successAction,
                         FailureAction failureAction);
  void LoginWithSessionCredential(const QString& credential, SuccessAction successAction,
                                  FailureAction failureAction);

  // What a remembered sign-in keeps in place of a password. Empty for a guest.
  const QString& SessionCredential() const { return link_.session().Credential; }
  // Revokes the session, its credential and `remembered` on the backend, and forgets the session.
  void SignOut(const QString& remembered);
  void ForgetAllCredentials();

  void SendEmailForAccountRecovery(const QString& emailId, SuccessAction successAction,
                                   FailureAction failureAction);
  void UnLinkDeviceId(BackendLink::OnResult successAction, FailureAction failureAction);
  // The result holds the token under "Token".
  void GetRoomServiceToken(BackendLink::OnResult successAction, FailureAction failureAction);

  // Of sign-ins that overlap, only the first to get here reports.
  void ConnectBackendToRoomService(const QString& backendId, const SuccessAction& Success);
  void BeginSignIn() { backend_player_id_cache_.clear(); }

 private:
  void LinkContactDetails(const QString& mobileNo, const QString& emailId);
  SuccessAction Completion(SuccessAction successAction);

  BackendLink& link_;
  const MobileCodes& codes_;
  QString backend_player_id_cache_;
};

}  // namespace rummy
