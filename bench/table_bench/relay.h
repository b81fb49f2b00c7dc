// The floor: a bare relay on the same sockets as the table server. A client names its group,
// and each request from a group's first member is answered with as many messages of as many
// bytes, to every member, as the table server sent for one action.
#pragma once

#include <map>
#include <vector>

#include "platform/net/socket_link.h"

namespace bench {

// Runs until its input closes. Prints the address it listens on.
int RunRelay();

// Requests, as text padded to any length: "join GROUP" and "act GROUP MESSAGES BYTES".
QByteArray JoinRequest(int group);
QByteArray ActRequest(int group, int messages, int bytes, int padded_to);

}  // namespace bench
