/*
 * Plays a two-seat Deals round between two phones until the turns begin, then checks that a
 * sign-in elsewhere takes the player out although the table refuses an ordinary exit.
 */
#include <gmock/gmock.h>

#include "backend/gates/multiple_login_page.h"
#include "support/screen.h"
#include "support/world.h"
#include "table_client/table_client.h"

namespace rummy::test {
namespace {

TEST(ForcedLeave, ASignInOnAnotherDeviceLeavesEvenATableThatRefusesAnExit) {
  World world;
  Phone& me = world.AddPhone("Asha");
  auto& gate = AddPage<MultipleLoginDetectionHandler>(me.scene);
  RummyGameUIHandler& page = AddTableClient(me.scene);
  Screen screen{me.scene, world.clock};
  Phone& rival = world.AddPhone("Bala");
  me.Enter(TableOf(GameMode::DEALRUMMY, 2));
  screen.Wait(0.5);
  rival.Enter(TableOf(GameMode::DEALRUMMY, 2));
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return page.link().screen().table.phase() == TablePhase::Turns; }, 120));

  // With the button off ExitGame has no effect, and three seconds later the player is still in the
  // game.
  page.hud()->activateExitButton(false);
  page.ExitGame();
  screen.Wait(3);
  ASSERT_TRUE(me.app().isInGame);

  gate.LogoutFromPrimaryAccounts();
  // Checked before the clock moves: the player is out at once, without waiting for the server.
  EXPECT_FALSE(me.app().isInGame);
  EXPECT_FALSE(UIController::IsShown(&page));
  screen.Wait(3);
  EXPECT_EQ(me.session().localPlayer(), nullptr);
  EXPECT_FALSE(UIController::IsShown(&page));
}

}  // namespace
}  // namespace rummy::test
