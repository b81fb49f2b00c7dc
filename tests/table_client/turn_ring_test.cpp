// The ring around a seat's avatar, as a turn's time runs out.
#include "table_client/seats/turn_ring.h"

#include <gtest/gtest.h>

#include "support/test_scene.h"

namespace rummy::test {
namespace {

TEST(TurnRingTest, StaysCalmForHalfTheTurnAndIsUrgentFromFourFifths) {
  TestScene world;
  TurnRing ring(world.scene);
  ring.setProperty("calm", QColor(0, 200, 0));
  ring.setProperty("urgent", QColor(250, 0, 100));
  ring.Run(0, 40);

  const std::pair<double, QColor> cases[] = {
      {0, QColor(0, 200, 0)},    {20, QColor(0, 200, 0)},   {26, QColor(125, 100, 50)},
      {32, QColor(250, 0, 100)}, {39, QColor(250, 0, 100)},
  };
  for (const auto& [elapsed, colour] : cases) {
    world.clock.Advance(elapsed - world.clock.Now() + 0.01);
    EXPECT_EQ(ring.color().name(), colour.name()) << elapsed << " s";
  }
  EXPECT_NEAR(ring.fill(), 1 - 39.01 / 40, 0.01);
}

}  // namespace
}  // namespace rummy::test
