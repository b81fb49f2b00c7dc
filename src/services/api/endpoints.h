// Everything that can be called, by name, with who may call it.
#pragma once

#include "services/api/call.h"

namespace rummy::services {

// The backend's own operations.
Endpoints SessionOperations();
Endpoints DataOperations();
Endpoints FriendOperations();

// The operator's cloud functions.
Endpoints CodeFunctions();
Endpoints PlayerFunctions();
Endpoints TableFunctions();

// The table server's scripts. Whoever can open the database may run them.
Endpoints Scripts();

}  // namespace rummy::services
