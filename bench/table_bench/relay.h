// The floor: a bare relay on the same sockets as the table server. A client names its group,
// and each request from a group's first member is answered with as many messages of as many
// bytes, to every member, as the table server sent for one action.
#pragma once

#include <map>
#include <vector>

#include "platform/net/socket_link.h"

namespace bench {

// Every socket of the benchmark comes from this machine's one address, and the table server and
// the relay alike must take them all, or the floor would be measured on the few groups let in.
inline constexpr int kEveryConnection = 1000000;

// Runs until its input closes. Prints the address it listens on.
int RunRelay();

// Requests, as text padded to any length: "join GROUP" and "act GROUP MESSAGES BYTES".
QByteArray JoinRequest(int group);
QByteArray ActRequest(int group, int messages, int bytes, int padded_to);

}  // namespace bench
