// The ring around a seat's avatar, as a turn's time runs out.
#include "table_client/seats/turn_ring.h"

#include <gtest/gtest.h>

#include "support/test_scene.h"

namespace rummy::test {
namespace {

// Drives a turn ring with a hand-advanced clock and checks its colour, fill and end. Run takes the
// seconds already gone and the turn's length. Of 40 seconds, the colour stays calm to 20, blends
// until 32 and is urgent after that, so 26 gives the even mix. By default the ring empties;
// SetStyle makes it fill and adds a hold that can freeze it.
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
    // Advances to an absolute reading, so the steps do not add up. The extra hundredth shifts a
    // blended channel by about 0.2 at most.
    world.clock.Advance(elapsed - world.clock.Now() + 0.01);
    EXPECT_EQ(ring.color().name(), colour.name()) << elapsed << " s";
  }
  EXPECT_NEAR(ring.fill(), 1 - 39.01 / 40, 0.01);
}

// A filling ring shows the time gone; while held it stands still, and then catches up.
TEST(TurnRingTest, AFillingRingStandsStillWhileHeldAndThenCatchesUp) {
  TestScene world;
  TurnRing ring(world.scene);
  bool held = false;
  double asked = -1;
  ring.SetStyle(TurnRing::Direction::Fills, [&](double elapsed) {
    asked = elapsed;
    return held;
  });
  // Starts with 15 of 30 seconds gone.
  ring.Run(15, 30);
  world.clock.Advance(0.01);
  EXPECT_NEAR(ring.fill(), 0.5, 0.01) << "half the turn gone, half the ring full";
  EXPECT_EQ(ring.secondsLeft(), 15);
  EXPECT_EQ(ring.color().name(), QColor(Qt::green).name());

  held = true;
  world.clock.Advance(5);
  EXPECT_NEAR(ring.fill(), 0.5, 0.01) << "held";
  EXPECT_NEAR(asked, 20, 0.05) << "the hold is asked about the time gone";
  held = false;
  world.clock.Advance(0.25);
  // Time ran on during the hold, so the fill jumps to about 20.25 seconds instead of resuming from
  // 15.
  EXPECT_NEAR(ring.fill(), 20.25 / 30, 0.01);
  world.clock.Advance(4);
  EXPECT_EQ(ring.color().name(), QColor(Qt::red).name()) << "red from 24 s";
  world.clock.Advance(6);
  EXPECT_FALSE(ring.IsRunning());
}

TEST(TurnRingTest, ARingHeldFromItsStartShowsEmptyAndCountsNothing) {
  TestScene world;
  TurnRing ring(world.scene);
  ring.SetStyle(TurnRing::Direction::Fills, [](double) { return true; });
  // The start is far past the 30 seconds, so only the hold keeps this turn from ending.
  ring.Run(50000, 30);
  world.clock.Advance(40);
  EXPECT_TRUE(ring.IsRunning()) << "a held turn never runs out";
  EXPECT_EQ(ring.fill(), 0);
}

}  // namespace
}  // namespace rummy::test
