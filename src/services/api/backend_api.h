// The game backend as phones and the table server see it: named operations and cloud functions.
#pragma once

#include "services/domain.h"
#include "services/web/router.h"

namespace rummy::services {

void AddBackendApi(Router& router, Domain& domain);

// Runs one of the table server's scripts as one transaction. A failure is a reply with its code.
// A script whose argument carries a "requestId" is applied once: a repeat gets the first reply.
json::Node RunScript(Domain& domain, const QString& name, const QString& base64_argument);

}  // namespace rummy::services
