#include "backend/access/sign_in_paths.h"

#include "backend/access/input_checks.h"
#include "foundation/constants/static_strings.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

using json::Node;
using Code = BackendErrorCode;

bool RefusesRegistration(const RegisterDetailsRequest& form, const FailureAction& failureAction) {
  using namespace StaticStrings;
  const qsizetype referral = form.referralCode.size();
  return Refuses(
      {CheckEmail(form.emailId), CheckPassword(form.passWord), CheckMobile(form.mobileNo),
       CheckGiven(form.userName, Code::NickName_Empty, "UserName"),
       FaultIf(form.userName.size() < NickName_Char_Length, Code::NickName_Invalid_Len,
               Error_NickName_Invalid_Len),
       FaultIf(referral > 0 && referral < Referral_Char_Length, Code::Referral_Invalid_Len,
               QString(Error_Referral_Invalid_Len)
                   .replace("XXXX", QString::number(Referral_Char_Length))),
       FaultIf(form.passWord != form.rePassWord, Code::Password_Empty, "Password does not match"),
       FaultIf(!form.ageLimitToggle, Code::AgeLimit_NotAccepted,
               "To use the app, you must be at least 18 years old"),
       FaultIf(!form.termsToggle, Code::Terms_NotAccepted, "Need to accept terms and conditions.")},
      failureAction);
}

Node ThisDevice(const engine::Scene& scene) {
  return Node::Object({{"DeviceId", scene.Get<UserDeviceInfo>().DeviceUniqueIdentifier()}});
}

}  // namespace

void SignInPaths::RegisterWithCredentails(const RegisterDetailsRequest& registerDetails,
                                          SuccessAction successAction,
                                          FailureAction failureAction) {
  BeginSignIn();
  if (RefusesRegistration(registerDetails, failureAction)) return;
  const Node request = Node::Object({{"DisplayName", registerDetails.userName},
                                     {"Username", registerDetails.mobileNo},
                                     {"Email", registerDetails.emailId},
                                     {"Password", registerDetails.passWord},
                                     {"Proof", codes_.validated().proof}});
  const auto onRegistered = [=, this] {
    LinkContactDetails(registerDetails.mobileNo, registerDetails.emailId);
    Notify(successAction);
  };
  link_.SignIn("Register", request, onRegistered, failureAction);
}

void SignInPaths::LinkContactDetails(const QString& mobileNo, const QString& emailId) {
  const auto onLinked = [=, this](const Node&) {
    link_.Call("SetContactEmail", Node::Object({{"Email", emailId}}), {}, {});
  };
  link_.Call("LinkCustomId", Node::Object({{"CustomId", mobileNo}}), onLinked, {});
}

void SignInPaths::LoginWithCredentails(const QString& emailId, const QString& password,
                                       SuccessAction successAction, FailureAction failureAction) {
  BeginSignIn();
  if (Refuses({CheckEmail(emailId), CheckPassword(password)}, failureAction)) return;
  link_.SignIn("SignInByEmail", Node::Object({{"Email", emailId}, {"Password", password}}),
               Completion(successAction), [=, this](const BackendControllerError& error) {
                 link_.scene().Get<UIController>().HideLoading();
                 Notify(failureAction, error);
               });
}

void SignInPaths::LoginWithMobileNo(const QString& mobileNo, SuccessAction successAction,
                                    FailureAction failureAction) {
  BeginSignIn();
  const MobileCodes::Validated& validated = codes_.validated();
  const InputFault unproved =
      FaultIf(mobileNo != validated.mobileNo, Code::OTP_Invalid, StaticStrings::Error_OTP_Invalid);
  if (Refuses({CheckMobile(mobileNo), unproved}, failureAction)) return;
  link_.SignIn("SignInByCustomId",
               Node::Object({{"CustomId", mobileNo}, {"Proof", validated.proof}}), successAction,
               failureAction);
}

void SignInPaths::LoginWithDeviceId(bool createAccount, SuccessAction successAction,
                                    FailureAction failureAction) {
  BeginSignIn();
  const auto onSignedIn = [this, complete = Completion(successAction)] {
    if (!link_.session().NewlyCreated) return complete();
    link_.Call("SetDisplayName",
               Node::Object({{"DisplayName", "Guest_" + link_.session().PlayerId}}),
               IgnoringResult(complete), IgnoringResult(complete));
  };
  link_.SignIn("SignInByDevice", ThisDevice(link_.scene()).Set("CreateAccount", createAccount),
               onSignedIn, failureAction);
}

void SignInPaths::LoginWithSessionCredential(const QString& credential, SuccessAction successAction,
                                             FailureAction failureAction) {
  BeginSignIn();
  link_.SignIn("SignInByCredential", Node::Object({{"Credential", credential}}),
               Completion(successAction), failureAction);
}

void SignInPaths::SignOut(const QString& remembered) {
  const Node tokens = Node::Array({link_.session().SessionTicket, SessionCredential(), remembered});
  link_.Call("SignOut", Node::Object({{"Tokens", tokens}}), {}, {});
  ForgetAllCredentials();
}

void SignInPaths::ForgetAllCredentials() {
  backend_player_id_cache_.clear();
  link_.ForgetSession();
}

void SignInPaths::SendEmailForAccountRecovery(const QString& emailId, SuccessAction successAction,
                                              FailureAction failureAction) {
  if (Refuses({CheckEmail(emailId)}, failureAction)) return;
  const Node request = Node::Object({{"Email", emailId},
                                     {"TitleId", link_.settings().BackendTitleID},
                                     {"TemplateId", link_.settings().Backend_EmailTemplateIdKey}});
  link_.Call("SendRecoveryMail", request, IgnoringResult(successAction), failureAction);
}

void SignInPaths::UnLinkDeviceId(BackendLink::OnResult successAction, FailureAction failureAction) {
  link_.Call("UnlinkDevice", ThisDevice(link_.scene()), successAction, failureAction);
}

void SignInPaths::GetRoomServiceToken(BackendLink::OnResult successAction,
                                      FailureAction failureAction) {
  link_.Call("GetRoomServiceToken",
             Node::Object({{"ApplicationId", link_.settings().RoomServiceAppID}}), successAction,
             failureAction);
}

void SignInPaths::ConnectBackendToRoomService(const QString& backendId,
                                              const SuccessAction& Success) {
  if (!backend_player_id_cache_.isEmpty()) return;
  backend_player_id_cache_ = backendId;
  LoggerUtils::Log(link_.scene(), "Signed in as " + backendId);
  Notify(Success);
}

SuccessAction SignInPaths::Completion(SuccessAction successAction) {
  return [=, this] { ConnectBackendToRoomService(link_.session().PlayerId, successAction); };
}

}  // namespace rummy
