// Everything that runs in the practice app: the forms, the menu and the table, on the room
// service. Time and chance come with the scene; the device and the network are handed in.
#pragma once

#include "foundation/foundation.h"
#include "platform/net/link.h"
#include "practice_table/app/practice_controller.h"

namespace rummy::practice {

// Leaves the scene unstarted and without a window.
void AssemblePractice(engine::Scene& scene, device::Device device, http::Client& web,
                      net::Dialer& rooms, const Deployment& deployment,
                      const PracticeSettings& settings);

}  // namespace rummy::practice
