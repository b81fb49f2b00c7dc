// Everything that runs on a player's phone. Time and chance come with the scene; the device and
// the network are handed in.
#pragma once

#include "backend/backend_settings.h"
#include "foundation/foundation.h"
#include "platform/net/link.h"

namespace rummy {

struct PhoneSettings {
  Deployment deployment;
  BackendSettings backend;
};

// Leaves the scene unstarted and without a window.
void AssemblePhone(engine::Scene& scene, device::Device device, http::Client& web,
                   net::Dialer& table_server, const PhoneSettings& settings);

}  // namespace rummy
