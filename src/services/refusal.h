// The services' way of saying no.
#pragma once

#include <QString>

#include "platform/hosted/error_code.h"

namespace rummy::services {

using hosted::ErrorCode;

// Thrown anywhere below a request's handler. It unwinds the request's transaction, so a refused
// request changes nothing, and becomes the reply. It never leaves the services.
struct Refusal {
  QString message;
  ErrorCode code = ErrorCode::InvalidRequest;
};

}  // namespace rummy::services
