// A phone that has the foundation and nothing else. Add what the test needs, then start the scene.
#pragma once

#include "foundation/foundation.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace rummy::test {

struct BarePhone {
  BarePhone() { AddFoundation(scene, device, client); }

  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  device::FakeDevice device;
  engine::Scene scene{clock, random};
};

}  // namespace rummy::test
