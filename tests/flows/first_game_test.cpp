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
// lobby's look for an unfinished game already has it built; the join shows that same page.
TEST(FirstGame, TheTablePageIsBuiltOnceWhileTheConnectionIsChecked) {
  World world({.bots = true});
  ScreenPhone phone(world);
  for (const char* name : {"guestButton", "pointsTile"}) phone.Tap(name);
  const QQuickItem& stage = *phone.scene().Get<GameWindow>().view().rootObject();
  UIHandler* table = phone.scene().Get<UIController>().rummygame;
  phone.screen().Click("playButton");
  phone.screen().Wait(0.5);
  EXPECT_FALSE(UIController::IsShown(table));
  auto* built = stage.findChild<QQuickItem*>("tablePage");
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(built->isVisible());

  ASSERT_TRUE(phone.screen().WaitUntil([&] { return UIController::IsShown(table); }, 30));
  EXPECT_THAT(stage.findChildren<QQuickItem*>("tablePage"), testing::ElementsAre(built));
  EXPECT_TRUE(built->isVisible());
}

}  // namespace
}  // namespace rummy::test
