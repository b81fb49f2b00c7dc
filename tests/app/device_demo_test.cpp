/*
 * Drives the device demo page over a fake device, from both sides. Taps on the page must reach the
 * right fake service, and answers or signals given by the fakes must come back as log lines, a
 * picture or text on the page. The steps build on one another, since they share one page and one
 * device.
 */
#include <QBuffer>
#include <QImage>

#include "app/phone_test.h"
#include "foundation/device_services/native_demo.h"
#include "foundation/log/logger_utils.h"

namespace rummy::test {
namespace {

struct DeviceDemoTest : PhoneTest {
  DeviceDemoTest() {
    // Set before the restart, so that the phone comes up with the demo page.
    settings.demo = PhoneDemo::Device;
    Restart();
  }
};

TEST_F(DeviceDemoTest, EachButtonReachesItsDeviceOperationAndTheAnswersComeBack) {
  ASSERT_TRUE(screen->Shows("nativeDemo"));
  const QStringList& log = scene->Get<LoggerUtils>().Messages();
  const auto logged = [&log](const QString& line) {
    // Compares line ends, so a kept message may carry something before its text.
    return std::ranges::any_of(log, [&](const QString& kept) { return kept.endsWith(line); });
  };
  device::FakeDialogs& dialogs = device.dialogs;
  // The order counts: "alert" is told from "confirm" by its empty negative button, and "dismiss"
  // clears what "progress" put up.
  const std::vector<std::pair<QString, std::function<bool()>>> buttons = {
      {"toast", [&] { return dialogs.toasts.size() == 1; }},
      {"confirm", [&] { return dialogs.question.negative == "Cancel"; }},
      {"alert", [&] { return dialogs.question.negative.isEmpty(); }},
      {"progress", [&] { return !dialogs.progress.isEmpty(); }},
      {"dismiss", [&] { return dialogs.progress.isEmpty(); }},
      {"time", [&] { return bool(dialogs.pick_time); }},
      {"settings", [&] { return device.permissions.settings_opened == 1; }},
      {"share", [&] { return dialogs.shared.size() == 1; }},
      {"pickImage", [&] { return bool(device.image_picker.answer); }},
  };
  for (const auto& [button, done] : buttons) {
    Tap(button);
    EXPECT_TRUE(done()) << button.toStdString();
  }

  // The answers come back as events that the page writes down or shows.
  dialogs.answer(true);
  QBuffer png;
  // A real PNG of the size that the answer states, because the page has to show it.
  QImage picked(6, 8, QImage::Format_RGB32);
  picked.fill(Qt::green);
  picked.save(&png, "PNG");
  device.image_picker.answer(R"({"status":true,"width":6,"height":8,"imageBase64":")" +
                             png.data().toBase64() + R"("})");
  dialogs.pick_time(QTime(9, 5));
  screen->Settle();
  EXPECT_TRUE(logged("Positive click"));
  EXPECT_TRUE(logged("Selected : 9:05"));
  EXPECT_TRUE(scene->Get<NativeDemo>().picture().toString().startsWith("data:image/png"));

  device.permissions.missing = {device::kFineLocationPermission};
  Tap("permissions");
  Tap("location");
  EXPECT_THAT(
      device.permissions.requested,
      testing::ElementsAre(device::kStoragePermission, "android.permission.READ_CONTACTS",
                           "android.permission.READ_CALENDAR", device::kFineLocationPermission));

  // After this loop the mode is THIRD PARTY, on which the first check for an update below depends.
  const std::pair<QString, QString> toggles[] = {{"updateMode", "Update Mode :  THIRD PARTY"},
                                                 {"updateType", "Update Type :  IMMEDIATE"},
                                                 {"log", "Log :  enabled"}};
  for (const auto& [toggle, text] : toggles) {
    EXPECT_NE(screen->Text(toggle), text);
    Tap(toggle);
    EXPECT_EQ(screen->Text(toggle), text);
  }
  // A third party's update needs an address to come from, which the demo has not.
  Tap("checkUpdate");
  EXPECT_TRUE(device.updater.checked_links.isEmpty());
  // Turns the mode back, so that the check and the start get through to the updater.
  Tap("updateMode");
  Tap("checkUpdate");
  Tap("startUpdate");
  EXPECT_EQ(device.updater.starts, 1);
  Q_EMIT device.updater.Checked(true, false);
  Q_EMIT device.updater.Downloading(512, 2048);
  screen->Settle();
  EXPECT_EQ(screen->Text("info"), "Downloading : 512/2048");
  Q_EMIT device.updater.InstallState(device::InstallStatus::DOWNLOADED);
  screen->Settle();
  // The page shows the state by its number, and DOWNLOADED is 11.
  EXPECT_EQ(screen->Text("info"), "Install State : 11");
  EXPECT_EQ(device.updater.installs, 1) << "a downloaded update is completed at once";
}

}  // namespace
}  // namespace rummy::test
