/*
 * Runs the splash on a clock that the test moves by hand, and checks when its bar steps and when
 * it goes.
 */
#include "accounts/sign_in/auto_login_loader.h"

#include <gtest/gtest.h>

#include "foundation/foundation.h"
#include "foundation/pages/ui_controller.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/test_scene.h"

namespace rummy::test {
namespace {

struct AutoLoginLoaderTest : testing::Test {
  AutoLoginLoaderTest() {
    AddFoundation(world.scene, device, client);
    splash = &AddPage<AutoLoginLoader>(world.scene);
    world.scene.Start();
    // The sign-in page lies under the splash.
    world.scene.Get<UIController>().AddToOpenPages(*splash);
  }

  int value() const { return splash->property("value").toInt(); }

  // The order of these members counts: the web takes the scene's clock and the client takes the
  // web.
  TestScene world;
  device::FakeDevice device;
  http::MemoryWeb web{world.clock};
  http::MemoryClient client{web};
  AutoLoginLoader* splash = nullptr;
};

TEST_F(AutoLoginLoaderTest, TheBarFillsInAboutASecondAndTheSplashGoesHalfASecondLater) {
  splash->ShowMe();
  // The steps add up to 0.925 s with the bar still at 90 and 1.025 s with it at 100. The splash is
  // up at 1.515 s and gone at 1.535 s.
  world.clock.Advance(0.915);
  EXPECT_EQ(value(), 90);
  world.clock.Advance(0.01);
  EXPECT_EQ(value(), 90) << "the bar stays a step at 90";
  world.clock.Advance(0.1);
  EXPECT_EQ(value(), 100);
  world.clock.Advance(0.49);
  EXPECT_TRUE(splash->IsShown());
  world.clock.Advance(0.02);
  EXPECT_FALSE(splash->IsShown());
}

}  // namespace
}  // namespace rummy::test
