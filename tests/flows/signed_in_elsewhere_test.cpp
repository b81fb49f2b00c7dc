// A player who signs in on another device is signed out here, even in the middle of a game.
#include <gmock/gmock.h>

#include "backend/gates/multiple_login_page.h"
#include "foundation/pages/alert_popup.h"
#include "session/game_controller.h"
#include "session/phone/table_session.h"
#include "support/screen_phone.h"

namespace rummy::test {
namespace {

// Seated and dealt in against a computer player, on the table page.
void SitDown(World& world, ScreenPhone& phone) {
  for (const char* name : {"guestButton", "pointsTile", "playButton"}) phone.Tap(name);
  ASSERT_TRUE(phone.screen().WaitUntil(
      [&] { return world.state().currentState == TablePhase::Turns; }, 60));
  ASSERT_TRUE(UIController::IsShown(phone.scene().Get<UIController>().rummygame));
}

TEST(SignedInElsewhere, ThePlayerLeavesTheTableAtOnceAndEndsOnTheSignInPage) {
  struct Case {
    const char* name;
    bool server_answers;  // Or the link has died unnoticed, and the phone stops waiting.
  };
  for (const Case& c : {Case{"the table answers", true}, Case{"the table is silent", false}}) {
    SCOPED_TRACE(c.name);
    World world({.bots = true});
    ScreenPhone phone(world);
    SitDown(world, phone);
    if (HasFatalFailure()) return;
    const UIController& ui = phone.scene().Get<UIController>();
    const GameController& app = phone.scene().Get<GameController>();
    if (!c.server_answers) phone.dialer.Cut();

    phone.scene().Get<MultipleLoginDetectionHandler>().LogoutFromPrimaryAccounts();
    EXPECT_FALSE(app.isInGame);
    EXPECT_FALSE(UIController::IsShown(ui.rummygame));
    EXPECT_TRUE(UIController::IsShown(ui.login));

    phone.screen().Wait(5);
    EXPECT_EQ(phone.scene().Get<TableSession>().localPlayer(), nullptr);
    EXPECT_FALSE(app.isInGame);
    EXPECT_TRUE(UIController::IsShown(ui.login));
    EXPECT_FALSE(UIController::IsShown(ui.mainmenu));
    EXPECT_FALSE(UIController::IsShown(ui.rummygame));
    EXPECT_FALSE(UIController::IsShown(ui.reconnectionPanel));
    EXPECT_FALSE(phone.scene().Get<AlertPopuphandler>().IsShown());
    // The seat plays on under the turn timer until the round ends, as after any leave.
    EXPECT_EQ(std::ranges::count(world.state().removedPlayers, phone.id()), c.server_answers);
  }
}

// An ordinary leave, once the game allows it, still goes back to the lobby.
TEST(SignedInElsewhere, AnOrdinaryLeaveStillEndsInTheLobby) {
  World world({.bots = true});
  ScreenPhone phone(world);
  SitDown(world, phone);
  const UIController& ui = phone.scene().Get<UIController>();
  phone.scene().Get<TableSession>().Leave();
  phone.screen().Wait(5);
  EXPECT_FALSE(phone.scene().Get<GameController>().isInGame);
  EXPECT_TRUE(UIController::IsShown(ui.mainmenu));
  EXPECT_FALSE(UIController::IsShown(ui.login));
  EXPECT_FALSE(UIController::IsShown(ui.rummygame));
}

}  // namespace
}  // namespace rummy::test
