// What a newcomer does first.
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickView>

#include "foundation/window/game_window.h"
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

// Its first showing would otherwise hold the join up for as long as the page takes to build. The
// lobby's look for an unfinished game already has it built.
TEST(FirstGame, TheTablePageIsBuiltWhileTheConnectionIsChecked) {
  World world({.bots = true});
  ScreenPhone phone(world);
  for (const char* name : {"guestButton", "pointsTile"}) phone.Tap(name);
  const QQuickItem& stage = *phone.scene().Get<GameWindow>().view().rootObject();
  phone.screen().Click("playButton");
  phone.screen().Wait(0.5);
  EXPECT_FALSE(UIController::IsShown(phone.scene().Get<UIController>().rummygame));
  EXPECT_NE(stage.findChild<QQuickItem*>("tablePage"), nullptr);
}

}  // namespace
}  // namespace rummy::test
