// How backend operations answer: a success action, or a failure action with a code and a message.
#pragma once

#include <functional>
#include <optional>

#include "platform/hosted/client.h"

namespace rummy {

// The code is a `BackendErrorCode`, a `hosted::ErrorCode`, or the one that a reply reported.
using BackendControllerError = hosted::Error;

// Any action may be empty. One that refers to a component goes through its `tasks().Guard`.
using SuccessAction = std::function<void()>;
template <class... Values>
using ResultAction = std::function<void(Values...)>;
using FailureAction = std::function<void(const BackendControllerError&)>;

enum class BackendErrorCode {
  General_Http_Error = -1,
  Terms_NotAccepted = -2,
  AgeLimit_NotAccepted = -3,
  RoomService_Custom_Auth_Failed = -4,
  EmailId_Empty = 99000,
  EmailId_Invalid = 99001,
  EmailId_NotVerified = 99002,
  Password_Empty = 99003,
  Password_Invalid_Len = 99004,
  NickName_Invalid_Len = 99005,
  NickName_Empty = 99006,
  MobileNo_Empty = 99007,
  MobileNo_Invalid_Len = 99008,
  Referral_Empty = 99009,
  Referral_Invalid_Len = 99010,
  Referral_Invalid = 99011,
  Facebook_ID_Invalid = 99012,
  FB_ProfileUserId_Empty = 99013,
  OTP_Empty = 99014,
  OTP_Invalid = 99015,
  OTP_Expired = 99016,
  BackendID_Empty = 99017,
  Bank_Account_Name_Empty = 99018,
  Bank_Account_No_Empty = 99019,
  Bank_Name_Empty = 99020,
  Bank_Branch_Empty = 99021,
  Bank_IFSC_Empty = 99022,
};

BackendControllerError ErrorOf(BackendErrorCode code, const QString& message);
// Code -1 with this message.
BackendControllerError GeneralError(const QString& message);
// "Something wrong, please try again later!"
BackendControllerError GenericFailure();

// Runs an action unless it is empty.
template <class... Parameters, class... Values>
void Notify(const std::function<void(Parameters...)>& action, Values&&... values) {
  if (action) action(std::forward<Values>(values)...);
}

// For a caller who wants to hear that a call ended, but not what it gave.
inline auto IgnoringResult(SuccessAction action) {
  return [action = std::move(action)](const auto&) { Notify(action); };
}

}  // namespace rummy
