// A scene on its own virtual clock and seeded random source.
#pragma once

#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/virtual_scheduler.h"
#include "support/printers.h"

namespace rummy::test {

struct TestScene {
  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  engine::Scene scene{clock, random};
};

}  // namespace rummy::test
