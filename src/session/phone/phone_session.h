// Assembles the phone's side of the network session.
#pragma once

#include "platform/engine/scene.h"
#include "platform/net/link.h"

namespace rummy {

// Adds `GameController`, `net::Client`, `TableSession`, `TableConnection` and the `TableEntry` to a
// scene that has its foundation and provides a `SignedInPlayer`. `dialer` must outlive the scene.
void AddPhoneSession(engine::Scene& scene, net::Dialer& dialer);

}  // namespace rummy
