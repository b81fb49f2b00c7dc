#include "backend/backend_error.h"

#include "foundation/constants/static_strings.h"

namespace rummy {

BackendControllerError ErrorOf(BackendErrorCode code, const QString& message) {
  return {static_cast<int>(code), message};
}

BackendControllerError GeneralError(const QString& message) {
  return ErrorOf(BackendErrorCode::General_Http_Error, message);
}

BackendControllerError GenericFailure() {
  return GeneralError(StaticStrings::Error_Backend_Generic);
}

}  // namespace rummy
