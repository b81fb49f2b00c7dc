/*
 * Changes the running services through Operate and checks what the app then shows: a maintenance
 * page, an update popup or an alert that ends in a quit request. The first two tests make the
 * change before the guest login; the ban follows it, because it needs the player's BackendID.
 */
#include "app/phone_test.h"

namespace rummy::test {
namespace {

using GatesTest = PhoneTest;

TEST_F(GatesTest, MaintenanceCoversTheLobby) {
  ASSERT_TRUE(services.Operate({"maintenance", "on"}));
  Tap("guestButton");
  ASSERT_TRUE(screen->WaitFor("maintenancePage"));
  screen->Shot("gate_maintenance");
  Tap("pointsTile");
  EXPECT_FALSE(screen->Shows("tablePicker"));
}

TEST_F(GatesTest, AnOutdatedAppAsksForTheUpdateAndBackDoesNotDismissIt) {
  ASSERT_TRUE(services.Operate({"minimum-version", "9.0.0"}));
  Tap("guestButton");
  ASSERT_TRUE(screen->WaitFor("updatePopup"));
  screen->Back();
  EXPECT_TRUE(screen->Shows("updatePopup"));

  // The services of a local run offer the download on this machine.
  Tap("updatePositive");
  EXPECT_THAT(device.updater.checked_links, testing::ElementsAre(player().AndroidAppUrl));
  EXPECT_TRUE(player().AndroidAppUrl.startsWith("http://127.0.0.1:"));
}

TEST_F(GatesTest, ABanReachesAPlayerInTheLobbyAndEndsTheApp) {
  bool quit = false;
  // Connected before the alert is confirmed, since quit records only a QuitRequested emitted after
  // this line.
  QObject::connect(&*scene, &engine::Scene::QuitRequested, [&] { quit = true; });
  Tap("guestButton");
  ASSERT_TRUE(services.Operate({"ban", player().BackendID}));
  ASSERT_TRUE(screen->WaitFor("alertPopup"));
  screen->Settle();
  EXPECT_EQ(screen->Text("alertMessage"), "You have been banned.");
  screen->Click("alertPositive");
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace rummy::test
