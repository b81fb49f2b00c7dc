// What a newcomer does first.
#include <gmock/gmock.h>

#include "support/screen_phone.h"

namespace rummy::test {
namespace {

TEST(FirstGame, AGuestIsDealtInAgainstAComputerPlayer) {
  World world({.bots = true});
  ScreenPhone phone(world);
  for (const char* name : {"guestButton", "pointsTile", "playButton"}) phone.Tap(name);
  ASSERT_TRUE(phone.screen().WaitUntil(
      [&] { return world.state().currentState == TablePhase::Turns; }, 60));
  EXPECT_EQ(world.state().GetPlayerState(phone.id()).Hand().size(), kCardCount);
  EXPECT_EQ(world.services.Chips(phone.id()), 10000 - 80);
}

}  // namespace
}  // namespace rummy::test
