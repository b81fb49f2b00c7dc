// Everything that runs on a player's phone. Time and chance come with the scene; the device and
// the network are handed in.
#pragma once

#include "app/editions.h"
#include "backend/backend_settings.h"
#include "foundation/foundation.h"
#include "platform/net/link.h"

namespace rummy {

// A test screen that opens in place of the sign-in.
enum class PhoneDemo { None, Payment, Log, Device };

struct PhoneSettings {
  Deployment deployment;
  BackendSettings backend;
  PhoneDemo demo = PhoneDemo::None;
  Edition edition = Edition::Standard;
};

// Leaves the scene unstarted and without a window.
void AssemblePhone(engine::Scene& scene, device::Device device, http::Client& web,
                   net::Dialer& table_server, const PhoneSettings& settings);

}  // namespace rummy
