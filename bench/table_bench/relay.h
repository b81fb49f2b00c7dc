// The floor: a bare relay on the same sockets as the table server. A client names its group,
// and each request from a group's first member is answered with as many messages of as many
// bytes, to every member, as the table server sent for one action. A ping is answered to its
// sender alone with a pong of the size it asks for, as the table server answers a phone's ping.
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

// Requests, as text padded to any length: "join GROUP", "act GROUP MESSAGES BYTES" and
// "ping BYTES". Every answer to an action begins with 'x', and every pong with 'p'.
QByteArray JoinRequest(int group);
QByteArray ActRequest(int group, int messages, int bytes, int padded_to);
QByteArray PingRequest(int pong_bytes, int padded_to);
bool IsPong(const QByteArray& message);

}  // namespace bench
