#include "backend/access/social_sign_in.h"

#include "backend/access/input_checks.h"
#include "foundation/constants/static_strings.h"

namespace rummy {

using json::Node;

void SocialSignIn::LoginWithFacebook(const FacebookDetailsRequest& facebookDetails,
                                     bool createAccount, SuccessAction successAction,
                                     FailureAction failureAction) {
  paths_.BeginSignIn();
  const InputFault fault =
      FaultIf(facebookDetails.accessToken.isEmpty(), BackendErrorCode::Facebook_ID_Invalid,
              StaticStrings::Error_Facebook_ID_Invalid);
  if (Refuses({fault}, failureAction)) return;
  const auto onLinked = [=, this](const Node&) {
    paths_.UnLinkDeviceId(IgnoringResult(successAction), IgnoringResult(successAction));
  };
  paths_.LoginWithDeviceId(
      false, [=, this] { LinkFBToLogin(facebookDetails, onLinked, failureAction); },
      [=, this](const BackendControllerError&) {
        SilentFBLogin(facebookDetails, createAccount, successAction, failureAction);
      });
}

void SocialSignIn::LinkFBToLogin(const FacebookDetailsRequest& facebookDetails,
                                 BackendLink::OnResult successAction, FailureAction failureAction) {
  const auto onLinked = [=, this](const Node& result) {
    OnFBLoginCreateNew(facebookDetails, [=] { Notify(successAction, result); });
  };
  link_.Call("LinkSocialToken",
             Node::Object({{"AccessToken", facebookDetails.accessToken}, {"ForceLink", true}}),
             onLinked, failureAction);
}

void SocialSignIn::SilentFBLogin(const FacebookDetailsRequest& facebookDetails, bool createAccount,
                                 SuccessAction successAction, FailureAction failureAction) {
  const auto onSignedIn = [=, this] {
    if (!link_.session().NewlyCreated) return Notify(successAction);
    OnFBLoginCreateNew(facebookDetails, successAction);
  };
  link_.SignIn("SignInBySocialToken",
               Node::Object({{"AccessToken", facebookDetails.accessToken},
                             {"CreateAccount", createAccount}}),
               onSignedIn, failureAction);
}

void SocialSignIn::OnFBLoginCreateNew(const FacebookDetailsRequest& facebookDetails,
                                      SuccessAction successAction) {
  link_.Call("SetDisplayName", Node::Object({{"DisplayName", facebookDetails.profileName}}),
             IgnoringResult(successAction), IgnoringResult(successAction));
}

}  // namespace rummy
