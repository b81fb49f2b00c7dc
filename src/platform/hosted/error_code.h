// The error codes of the hosted game backend.
#pragma once

namespace hosted {

enum class ErrorCode {
  InvalidRequest = 1000,
  AccountNotFound = 1001,
  WrongPassword = 1003,
  InvalidEmail = 1005,
  EmailTaken = 1006,
  InvalidUserName = 1007,
  InvalidPassword = 1008,
  UserNameTaken = 1009,
  DisplayNameTaken = 1058,
  // The backend was not reached or could not answer. The same call may succeed later.
  Unavailable = 1123,

  NotSignedIn = 2001,
  Forbidden = 2002,
  ProofRequired = 2003,
  UnknownFunction = 2004,
  NoSocialNetwork = 2005,
  TooManyRequests = 2006,
};

}  // namespace hosted
