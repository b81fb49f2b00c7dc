// The three functions that run before a player has signed in.

#include "platform/http/http.h"
#include "services/api/endpoints.h"
#include "services/store/recent_counts.h"

namespace rummy::services {
namespace {

using json::Node;

constexpr int kCodeNotAccepted = 401;

Node ValidateMobile(const Call& call) {
  const QString mobile = call.Text("phone");
  if (!IsMobileNumber(mobile)) return Failed(http::kBadRequest, "Mobile Number must be 10 digits");
  // The answer tells whether the number plays here, so nobody may ask about many.
  if (!call.address.isEmpty()) {
    using namespace std::chrono;
    Context& context = call.domain.context;
    CountRecent(context, "number checks from " + AddressKeyOf(call.address),
                {{minutes(10), context.options.number_checks_per_address},
                 {hours(24), context.options.number_checks_per_address_daily}},
                "Too many numbers were checked. Try again later.");
  }
  return Succeeded(call.domain.accounts.WithMobile(mobile) ? 1 : 0);
}

Node GenerateOtp(const Call& call) {
  call.domain.codes.Send(call.Text("EmailMobile"), call.address);
  return Succeeded(1);
}

// A wrong guess is an answer and no refusal, which would also undo the counting of the guess.
Node ValidateOtp(const Call& call) {
  Domain& domain = call.domain;
  const QString recipient = call.Text("EmailMobile");
  const OneTimeCodes::Verdict verdict =
      domain.codes.Check(recipient, call.Text("OtpVal"), call.address);
  if (verdict == OneTimeCodes::Verdict::Refused) {
    return Failed(http::kTooManyRequests, OneTimeCodes::TextOf(verdict));
  }
  if (verdict != OneTimeCodes::Verdict::Right) {
    return Failed(kCodeNotAccepted, OneTimeCodes::TextOf(verdict));
  }
  if (IsMobileNumber(recipient)) {
    return Succeeded(1).Set("proof", domain.tokens.Issue(TokenPurpose::ProofOfNumber, recipient));
  }
  domain.accounts.ConfirmContactEmail(call.caller.id, recipient);
  return Succeeded(1);
}

}  // namespace

Endpoints CodeFunctions() {
  return {
      {"ValidateMobileECS", {Access::AnySession, ValidateMobile}},
      {"GenerateOTPECS", {Access::AnySession, GenerateOtp}},
      {"ValidateOTPECS", {Access::AnySession, ValidateOtp}},
  };
}

}  // namespace rummy::services
