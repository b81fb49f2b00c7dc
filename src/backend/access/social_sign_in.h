// Signing in with a social network's access token, taking the device's guest account along.
#pragma once

#include "backend/access/sign_in_paths.h"

namespace rummy {

struct FacebookDetailsRequest {
  QString accessToken;
  QString profileUserId;
  QString profileName;
  QString profileFirstName;
  QString profilePicUrl;

  JSON_FIELDS(accessToken, profileUserId, profileName, profileFirstName, profilePicUrl)
};

class SocialSignIn {
 public:
  SocialSignIn(BackendLink& link, SignInPaths& paths) : link_(link), paths_(paths) {}

  void LoginWithFacebook(const FacebookDetailsRequest& facebookDetails, bool createAccount,
                         SuccessAction successAction, FailureAction failureAction);
  void LinkFBToLogin(const FacebookDetailsRequest& facebookDetails,
                     BackendLink::OnResult successAction, FailureAction failureAction);
  void SilentFBLogin(const FacebookDetailsRequest& facebookDetails, bool createAccount,
                     SuccessAction successAction, FailureAction failureAction);
  // Names the account after its social profile.
  void OnFBLoginCreateNew(const FacebookDetailsRequest& facebookDetails,
                          SuccessAction successAction);

 private:
  BackendLink& link_;
  SignInPaths& paths_;
};

}  // namespace rummy
