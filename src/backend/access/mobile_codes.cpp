/*
 * Offers the same three steps, asking about a number, sending a code and checking a code, over two
 * roads: cloud functions through `RunFunction` and web forms through `PostForm`. Each step checks
 * its input first and sends nothing if that fails. Both roads end a confirmed code in
 * `KeepingProof`, which stores the number and its proof in `validated_` for later use. The cloud
 * functions also refresh the player record with each reply; the forms don't.
 */
#include "backend/access/mobile_codes.h"

#include "backend/access/input_checks.h"
#include "foundation/constants/deployment.h"
#include "foundation/constants/static_strings.h"

namespace rummy {
namespace {

using json::Node;

// Three cycles of six looks, one second apart, make a wait of about 18 seconds at most.
constexpr int kSignInCycles = 3;
constexpr int kLooksPerCycle = 6;

// `isMobileOtp` tells what the text is, so the wrong flag would hold a mobile number to the rule
// for email addresses.
InputFault CheckRecipient(const QString& emailMobile, bool isMobileOtp) {
  return isMobileOtp ? CheckMobile(emailMobile) : CheckEmail(emailMobile);
}

bool RefusesGuess(const QString& emailMobile, const QString& otpVal, bool isMobileOtp,
                  const FailureAction& failureAction) {
  return Refuses({CheckRecipient(emailMobile, isMobileOtp),
                  CheckGiven(otpVal, BackendErrorCode::OTP_Empty, "OTP")},
                 failureAction);
}

// The flags travel as the texts "1" and "0" on both roads.
QString Flag(bool value) {
  return value ? "1" : "0";
}

}  // namespace

void MobileCodes::ValidateMobileECS(const QString& mobileNo, ResultAction<bool> onSuccess,
                                    FailureAction onFailed) {
  // Only emptiness is checked here; the length is checked when a code is requested.
  if (Refuses({CheckMobileGiven(mobileNo)}, onFailed)) return;
  const auto onReply = [=](const Node& reply) {
    // Another code than 200 is a failure, so the caller never takes an error for a number that is
    // already registered.
    if (IsCode200(reply)) return Notify(onSuccess, reply["success"] == 0);
    Notify(onFailed, GeneralError(reply["message"].ToText()));
  };
  // Put in an action of its own because it may have to wait: `WhenSignedIn` runs it at once if
  // there is a session and otherwise after a sign-in.
  const auto ask = [=, this] {
    RunFunction(StaticStrings::ValidateMobileECS, Node::Object({{"phone", mobileNo}}), onReply,
                onFailed);
  };
  link_.tasks().Start(WhenSignedIn(ask, onFailed));
}

void MobileCodes::GenerateOTPECS(const QString& emailMobile, bool isMobileOtp, bool isResendOtp,
                                 SuccessAction successAction, FailureAction failureAction) {
  if (Refuses({CheckRecipient(emailMobile, isMobileOtp)}, failureAction)) return;
  const Node argument = Node::Object({{"EmailMobile", emailMobile},
                                      {"IsResend", Flag(isResendOtp)},
                                      {"IsMobileOtp", Flag(isMobileOtp)}});
  // A reply can arrive and still be a refusal, so the code decides between the two actions.
  const auto onReply = [=](const Node& reply) {
    if (IsCode200(reply)) return Notify(successAction);
    Notify(failureAction, GenericFailure());
  };
  RunFunction(StaticStrings::GenerateOTPECS, argument, onReply, failureAction);
}

void MobileCodes::ValidateOTPECS(const QString& emailMobile, const QString& otpVal,
                                 bool isMobileOtp, SuccessAction successAction,
                                 FailureAction failureAction) {
  if (RefusesGuess(emailMobile, otpVal, isMobileOtp, failureAction)) return;
  // `KeepingProof` is called now, but the action it returns stores the proof only when a reply
  // with code 200 reaches it.
  const auto onReply = [failureAction, accept = KeepingProof(emailMobile, isMobileOtp,
                                                             successAction)](const Node& reply) {
    if (IsCode200(reply)) return accept(reply);
    // Only a status of exactly "OTP invalid" is shown in the backend's own words; other refusals
    // give the generic failure.
    Notify(failureAction,
           reply["status"] == "OTP invalid" ? ErrorOfReply(reply, "status") : GenericFailure());
  };
  RunFunction(StaticStrings::ValidateOTPECS,
              Node::Object({{"EmailMobile", emailMobile}, {"OtpVal", otpVal}}), onReply,
              failureAction);
}

void MobileCodes::VALIDATE_MOBILE_URL(const QString& mobileNo, ResultAction<bool> successAction,
                                      FailureAction failureAction) {
  if (Refuses({CheckMobileGiven(mobileNo)}, failureAction)) return;
  // No code check is needed in this action, because `PostForm` calls it for replies with code 200
  // alone.
  PostForm(
      link_.scene().Get<Deployment>().VALIDATE_MOBILE_URL(), {{"phone", mobileNo}},
      [=](const Node& reply) { Notify(successAction, reply["success"] == 0); }, failureAction);
}

void MobileCodes::GenerateOTPCredentails(const QString& emailMobile, bool isMobileOtp,
                                         bool isResendOtp, SuccessAction successAction,
                                         FailureAction failureAction) {
  if (Refuses({CheckRecipient(emailMobile, isMobileOtp)}, failureAction)) return;
  PostForm(link_.scene().Get<Deployment>().GENERATE_OTP_URL(),
           {{"EmailMobile", emailMobile},
            {"IsMobileOtp", Flag(isMobileOtp)},
            {"IsResend", Flag(isResendOtp)}},
           IgnoringResult(successAction), failureAction);
}

void MobileCodes::ValidateOTPCredentails(const QString& emailMobile, const QString& otpVal,
                                         bool isMobileOtp, SuccessAction successAction,
                                         FailureAction failureAction) {
  if (RefusesGuess(emailMobile, otpVal, isMobileOtp, failureAction)) return;
  // Stores the proof just as `ValidateOTPECS` does, so `validated()` doesn't tell which road
  // confirmed the number.
  PostForm(link_.scene().Get<Deployment>().VALIDATE_OTP_URL(),
           {{"EmailMobile", emailMobile}, {"OtpVal", otpVal}},
           KeepingProof(emailMobile, isMobileOtp, successAction), failureAction);
}

// The parameters are taken by value because the coroutine goes on using them after its caller has
// returned.
engine::Routine MobileCodes::WhenSignedIn(SuccessAction action, FailureAction onFailed) {
  for (int look = 0; !link_.HasSession(); ++look) {
    // Tested before the next sign-in attempt: at look 18 the routine reports the failure and ends,
    // and `action` never runs.
    if (look == kSignInCycles * kLooksPerCycle) co_return Notify(onFailed, GenericFailure());
    // Signs in at looks 0, 6 and 12, which leaves each attempt six seconds to bring a session
    // before the next one starts.
    if (look % kLooksPerCycle == 0) link_.MasterLogin();
    co_await engine::Seconds(1);
  }
  action();
}

// Wraps the caller's action so that the refresh of the player record is started before the reply
// is handled. A call that fails goes straight to `failureAction` without a refresh.
void MobileCodes::RunFunction(const QString& name, const Node& argument,
                              BackendLink::OnResult onResult, FailureAction failureAction) {
  const auto onReply = [=, this](const Node& reply) {
    data_.FetchPlayerReadOnlyData();
    onResult(reply);
  };
  link_.RunFunction(name, argument, onReply, failureAction);
}

// Sorts the outcome in three: no answer gives the transport's error, code 200 goes to
// `onAccepted`, and another reply is a failure.
void MobileCodes::PostForm(const QString& url, const WebApiManager::Parameters& form,
                           BackendLink::OnResult onAccepted, FailureAction failureAction) {
  const auto onReply = [=](bool answered, const QString& error, const QString& body) {
    if (!answered) return Notify(failureAction, GeneralError(error));
    const Node reply = Node::Parse(body).value_or(Node());
    if (IsCode200(reply)) return onAccepted(reply);
    // The backend's "status" can be quoted only if the body was a JSON object; an unreadable body
    // gives the generic failure.
    Notify(failureAction, reply.IsObject() ? ErrorOfReply(reply, "status") : GenericFailure());
  };
  link_.scene().Get<WebApiManager>().GetNetWorkCall(NetworkCallType::POST_METHOD_USING_FORMDATA,
                                                    url, form, link_.tasks().Guard(onReply));
}

BackendLink::OnResult MobileCodes::KeepingProof(const QString& emailMobile, bool isMobileOtp,
                                                SuccessAction successAction) {
  return [=, this](const Node& reply) {
    // Stored before `successAction` runs, so that action can already read `validated()`. There is
    // one slot: a newly confirmed number replaces the last, and a confirmed email leaves it as it
    // was.
    if (isMobileOtp) validated_ = {emailMobile, reply["proof"].Text()};
    Notify(successAction);
  };
}

}  // namespace rummy
