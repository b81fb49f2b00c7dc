// The checks that an operation makes before it sends anything. Each gives its fault, or nothing.
#pragma once

#include "backend/backend_error.h"

namespace rummy {

using InputFault = std::optional<BackendControllerError>;

InputFault FaultIf(bool wrong, BackendErrorCode code, const QString& message);
// "<name> cannot be empty"
InputFault CheckGiven(const QString& text, BackendErrorCode code, const QString& name);
InputFault CheckEmail(const QString& emailId);
InputFault CheckPassword(const QString& password);
InputFault CheckMobileGiven(const QString& mobileNo);
InputFault CheckMobile(const QString& mobileNo);

// Reports the first fault, and says whether there was one.
bool Refuses(std::initializer_list<InputFault> checks, const FailureAction& failureAction);

}  // namespace rummy
