/*
 * Builds each check as an optional error, where no value means the input passed. Checks that look
 * deeper first call the check for emptiness and return its fault if there is one. `Refuses` takes
 * the results together, reports the first fault and tells the operation to stop.
 */
#include "backend/access/input_checks.h"

#include "foundation/constants/static_strings.h"
#include "foundation/utils/formatting.h"

namespace rummy {

InputFault FaultIf(bool wrong, BackendErrorCode code, const QString& message) {
  return wrong ? InputFault(ErrorOf(code, message)) : std::nullopt;
}

InputFault CheckGiven(const QString& text, BackendErrorCode code, const QString& name) {
  return FaultIf(text.isEmpty(), code, name + StaticStrings::Error_Empty);
}

InputFault CheckEmail(const QString& emailId) {
  // Emptiness is tested first, so a blank field gets its own error code and not the one for a
  // malformed address.
  if (auto fault = CheckGiven(emailId, BackendErrorCode::EmailId_Empty, "Email Id")) return fault;
  return FaultIf(!Matches(emailId, StaticStrings::MatchEmailPattern),
                 BackendErrorCode::EmailId_Invalid, StaticStrings::Error_Email_Invalid);
}

InputFault CheckPassword(const QString& password) {
  if (auto fault = CheckGiven(password, BackendErrorCode::Password_Empty, "Password")) return fault;
  // A password exactly as long as the limit passes; there is no upper bound.
  return FaultIf(password.size() < StaticStrings::Password_Char_Length,
                 BackendErrorCode::Password_Invalid_Len, StaticStrings::Error_Password_Invalid_Len);
}

InputFault CheckMobileGiven(const QString& mobileNo) {
  return CheckGiven(mobileNo, BackendErrorCode::MobileNo_Empty, "Mobile Number");
}

InputFault CheckMobile(const QString& mobileNo) {
  if (auto fault = CheckMobileGiven(mobileNo)) return fault;
  return FaultIf(mobileNo.size() < StaticStrings::Mobile_Char_Length,
                 BackendErrorCode::MobileNo_Invalid_Len, StaticStrings::Error_Mobile_Invalid_Len);
}

// All the checks in the list have already run when this is called, so their order decides which
// fault is reported, not which checks are made.
bool Refuses(std::initializer_list<InputFault> checks, const FailureAction& failureAction) {
  const auto fault = std::ranges::find_if(checks, &InputFault::has_value);
  // The first star goes through the iterator and the second opens the optional, which is known to
  // hold a value here.
  if (fault != checks.end()) Notify(failureAction, **fault);
  return fault != checks.end();
}

}  // namespace rummy
