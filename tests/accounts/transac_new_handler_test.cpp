/*
 * Opens the page in a small scene and checks that it goes on top of the page stack and that the
 * back key takes it off.
 */
#include "accounts/wallet/transac_new_handler.h"

#include <gtest/gtest.h>

#include "foundation/foundation.h"
#include "foundation/pages/ui_controller.h"
#include "platform/http/memory_web.h"
#include "support/fake_device.h"
#include "support/test_scene.h"

namespace rummy::test {
namespace {

TEST(TransacNewHandlerTest, ThePlainPageComesOnThePageStackAndTheBackKeyHidesIt) {
  TestScene world;
  device::FakeDevice device;
  http::MemoryWeb web{world.clock};
  http::MemoryClient client{web};
  AddFoundation(world.scene, device, client);
  auto& page = AddPage<TransacNewHandler>(world.scene);
  world.scene.Start();
  UIController& ui = world.scene.Get<UIController>();

  page.ShowMe();
  // An assertion, because the next line may not ask an empty list for its last page.
  ASSERT_FALSE(ui.openedPages().empty());
  EXPECT_EQ(ui.openedPages().back(), &page);
  ui.OnBackKey();
  EXPECT_FALSE(page.IsShown());
  EXPECT_TRUE(ui.openedPages().empty() || ui.openedPages().back() != &page);
}

}  // namespace
}  // namespace rummy::test
