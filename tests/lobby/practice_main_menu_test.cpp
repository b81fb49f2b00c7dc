/*
 * Checks the showing and hiding of the practice lobby and the timed slide of its game panel. The
 * fixture puts the foundation and then the lobby into a scene and starts it, and the tests move
 * the virtual clock by hand to see the panel at chosen moments.
 */
#include "lobby/home/practice_main_menu.h"

#include <gtest/gtest.h>

#include "foundation/foundation.h"
#include "foundation/pages/ui_controller.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/test_scene.h"

namespace rummy::test {
namespace {

struct PracticeMainMenuTest : TestScene, testing::Test {
  PracticeMainMenuTest() {
    AddFoundation(scene, device, client);
    lobby = &scene.Add<practice::MainMenuHandler>();
    scene.Start();
  }

  device::FakeDevice device;
  // Must precede client, which is built on it; clock comes from the TestScene base and so already
  // exists.
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  practice::MainMenuHandler* lobby = nullptr;
};

TEST_F(PracticeMainMenuTest, TheOlderLobbyComesAndGoesOffThePageStackAndIgnoresTheBackKey) {
  const UIController& ui = scene.Get<UIController>();
  // Counted before the showing, so the test holds whatever pages are already open.
  const std::size_t pages = ui.openedPages().size();
  lobby->ShowMe();
  EXPECT_TRUE(lobby->IsShown());
  EXPECT_EQ(ui.openedPages().size(), pages);
  lobby->OnBack();
  EXPECT_TRUE(lobby->IsShown());
  lobby->HideMe();
  EXPECT_FALSE(lobby->IsShown());
  EXPECT_EQ(ui.openedPages().size(), pages);
}

TEST_F(PracticeMainMenuTest, ItsGamePanelSlidesInAndLeavesHalfASecondAfterItSlidesOut) {
  GameOptionSlide& panel = lobby->gameOption();
  lobby->ShowMe();
  lobby->ShowGameSelectPannel();
  EXPECT_TRUE(panel.active() && panel.out());
  EXPECT_EQ(panel.position(), panel.gameOptionStart);
  clock.Advance(GameOptionSlide::kSeconds);
  EXPECT_EQ(panel.position(), panel.gameOptionEnd);
  lobby->HideGameSelectPannel();
  // The panel stops being out at once but stays active until the slide has ended.
  EXPECT_FALSE(panel.out());
  clock.Advance(GameOptionSlide::kSeconds * 0.8);
  EXPECT_TRUE(panel.active()) << "while it slides out";
  clock.Advance(GameOptionSlide::kSeconds * 0.2);
  EXPECT_FALSE(panel.active());
  EXPECT_EQ(panel.position(), panel.gameOptionStart);
}

}  // namespace
}  // namespace rummy::test
