/*
 * Checks on a virtual clock when the notification panel hides itself. The foundation goes into the
 * scene before the panel, and the scene starts last.
 */
#include "lobby/home/notification_panel.h"

#include <gmock/gmock.h>

#include "foundation/foundation.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/test_scene.h"

namespace rummy::test {
namespace {

struct NotificationTest : TestScene, testing::Test {
  NotificationTest() {
    AddFoundation(scene, device, client);
    panel = &scene.Add<Notificationpanel>();
    scene.Start();
  }

  device::FakeDevice device;
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  Notificationpanel* panel = nullptr;
};

TEST_F(NotificationTest, ShowsForTwoAndAHalfSecondsFromTheFirstShowing) {
  panel->ShowMe();
  clock.Advance(1);
  // Does not restart the wait: the panel is still up at 2.4 seconds from the first showing and
  // gone at 2.6.
  panel->ShowMe();
  clock.Advance(1.4);
  EXPECT_TRUE(panel->IsShown());
  clock.Advance(0.2);
  EXPECT_FALSE(panel->IsShown());
  clock.Advance(5);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(NotificationTest, AnEarlyHideEndsItsWaitAndTheNextShowingIsWhole) {
  panel->ShowMe();
  clock.Advance(1);
  panel->HideMe();
  EXPECT_FALSE(panel->IsShown());
  // A wait left over from the first showing would end half a second into the second one and fail
  // the check at 2.4.
  clock.Advance(1);
  panel->ShowMe();
  clock.Advance(2.4);
  EXPECT_TRUE(panel->IsShown());
  panel->OnBack();
  EXPECT_TRUE(panel->IsShown());
  clock.Advance(0.2);
  EXPECT_FALSE(panel->IsShown());
}

}  // namespace
}  // namespace rummy::test
