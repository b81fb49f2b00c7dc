/*
 * These tests drive the game's window through a simulated phone: they call scene objects or emit
 * device signals, let time pass through `screen`, then check what is shown and what the device
 * recorded. The dialogs, reconnection panel, screenshots, touch input, script memory and update
 * popup are covered. Work that spans frames shows only after a wait or a clock step, so
 * expectations follow one. `UpdateTest` builds on `WindowTest` with helpers for the update popup.
 */
#include <gmock/gmock.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <memory>

#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/pages/update_version_popup.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/textures.h"
#include "foundation/window/game_window.h"
#include "foundation/window/screenshots.h"
#include "support/bare_phone.h"
#include "support/screen.h"

namespace rummy {
namespace {

using device::InstallStatus;

// The base supplies `scene`, `clock` and `device`, so it must come first. Both members are
// initialised before the constructor body, so `ui` is fetched before `scene.Start()` runs.
struct WindowTest : testing::Test, test::BarePhone {
  WindowTest() { scene.Start(); }

  UIController& ui = scene.Get<UIController>();
  test::Screen screen{scene, clock};
};

TEST_F(WindowTest, TheDialogInFrontGetsPointerAndKeys) {
  QStringList calls;
  scene.Get<AlertDialogPopupAction>().ShowMessageWithAction(
      "Are you sure you want to exit?", [&] { calls << "yes"; }, [&] { calls << "no"; });
  screen.Settle();
  screen.Shot("dialog_confirm");
  // The colour and sprite tags vanish from the shown text, while the unclosed `<b>` stays as
  // literal characters.
  scene.Get<AlertPopuphandler>().ShowMessage("<color=red>You need</color> <sprite=2>80 <b>more");
  screen.Settle();
  screen.Shot("dialog_alert");
  EXPECT_EQ(screen.Text("alertMessage"), "You need 80 <b>more");

  // The alert opened last covers the question, so this click must not run "no". Tab and Return
  // then act on the alert and close it, again without answering the question behind it.
  screen.Click("confirmNegative");
  screen.Press(Qt::Key_Tab);
  screen.Press(Qt::Key_Tab);
  screen.Press(Qt::Key_Return);
  EXPECT_FALSE(screen.Shows("alertPopup"));
  EXPECT_THAT(calls, testing::IsEmpty());

  screen.Click("confirmPositive");
  EXPECT_THAT(calls, testing::ElementsAre("yes"));
  EXPECT_FALSE(screen.Shows("confirmDialog"));
}

TEST_F(WindowTest, AQuestionShowsNoHint) {
  const QString hint = "Your seat is kept for a minute.";
  // Neither the hint nor "LEAVE" reaches the checked texts: the message is the bare question and
  // the buttons keep Yes and No. Both callbacks are empty.
  scene.Get<AlertDialogPopupAction>().ShowMessageWithAction("Leave the table?", {}, {}, "LEAVE",
                                                            hint);
  screen.Settle();
  screen.Shot("dialog_confirm_hint");
  EXPECT_EQ(screen.Text("confirmMessage"), "Leave the table?");
  EXPECT_EQ(screen.Text("confirmPositive"), "Yes");
  EXPECT_EQ(screen.Text("confirmNegative"), "No");
}

TEST_F(WindowTest, AnimationsFollowTheVirtualClock) {
  ui.commingsoonPopup();
  const double opening = screen.Centre("alertPositive").y();
  // Handling events without advancing the clock must leave the button exactly where it was; only
  // the clock step moves it down.
  QCoreApplication::processEvents();
  EXPECT_EQ(screen.Centre("alertPositive").y(), opening);
  clock.Advance(1);
  EXPECT_GT(screen.Centre("alertPositive").y(), opening);
  screen.Back();
  EXPECT_FALSE(screen.Shows("alertPopup"));
}

TEST_F(WindowTest, OnlyAMissingNetworkKeepsTheReconnectionPanelUp) {
  ui.reconnectionPanel->ShowMe();
  screen.Wait(0.1);
  EXPECT_FALSE(screen.Shows("reconnectionPanel"));

  device.system.SetNetwork(device::Reachability::NotReachable);
  screen.Wait(0.1);
  // With no network, a request to hide must not take the panel down. It goes once the network
  // returns, without another call to hide it.
  ui.reconnectionPanel->HideMe();
  screen.Wait(0.1);
  EXPECT_TRUE(screen.Shows("reconnectionPanel"));
  screen.Shot("reconnection");

  device.system.SetNetwork(device::Reachability::CarrierData);
  screen.Wait(0.1);
  EXPECT_FALSE(screen.Shows("reconnectionPanel"));
}

TEST_F(WindowTest, AScreenshotReportsOnceAfterItIsWritten) {
  // The notification has to be up, because its item is the area captured for the third request.
  ui.showNotification("Hello");
  QList<int> saved;
  // Loading the file inside the callback proves that it was already written when the report came.
  // A failure is noted as 0.
  const auto note = [&](bool ok, const QString& path) { saved << (ok ? QImage(path).width() : 0); };
  auto& shots = scene.Get<RectScreenShot>();
  shots.CaputureScreenShot("", note);
  shots.CaputureScreenShot("all.png", note);
  shots.CaputureScreenShot("part.png", note, screen.Find("fullScreenNoti"));
  shots.CaputureScreenShot("no/such/folder.png", note);
  screen.Wait(0.1);
  // Four requests give three entries: the empty name reports nothing, the full window is 1170
  // wide, the notification 936, and the missing folder fails with 0.
  EXPECT_EQ(saved, QList<int>({1170, 936, 0}));
}

TEST_F(WindowTest, TheLastScreenShotIsThePictureShown) {
  auto& shots = scene.Get<CommonFunctions>();
  EXPECT_TRUE(shots.Image().isEmpty());
  int done = 0;
  shots.testScreenShot([&] { ++done; });
  screen.Wait(0.1);
  ASSERT_EQ(done, 1);
  ASSERT_EQ(shots.Image().scheme(), "data");
  const QString source = shots.Image().toString();
  // Everything after the first comma of the data URL is the Base64 payload.
  const QImage shown = TextureFromBase64(source.mid(source.indexOf(',') + 1));
  EXPECT_EQ(shown.width(), 1170);
  // Image equality also depends on the pixel format, hence the conversion before comparing.
  EXPECT_EQ(shown, shots.screenShot.convertToFormat(QImage::Format_ARGB32));
}

// It is drawn over the window small and for a moment only, and a new picture takes a new moment.
TEST_F(WindowTest, TheWindowShowsEachScreenShotSmallForAMoment) {
  auto& shots = scene.Get<CommonFunctions>();
  EXPECT_FALSE(screen.Shows("screenShot"));
  shots.testScreenShot();
  screen.Wait(0.1);
  ASSERT_TRUE(screen.Shows("screenShot"));
  screen.Wait(0.3);
  screen.Shot("screen_shot_shown");
  const QQuickItem& picture = *screen.Find("screenShotImage");
  const QRectF drawn = picture.mapRectToScene(picture.boundingRect());
  const QImage window = scene.Get<GameWindow>().Grab();
  EXPECT_LT(drawn.width(), window.width() / 4);
  EXPECT_LT(drawn.height(), window.height() / 4);
  const QImage& shot = shots.screenShot;
  EXPECT_EQ(window.pixelColor(drawn.center().toPoint()),
            shot.pixelColor(shot.width() / 2, shot.height() / 2))
      << "the picture itself is drawn, not only its frame";

  // About 0.4 seconds have passed, so this wait ends 0.6 before the first picture's time is up.
  // The next one ends 0.2 before the second's, well past the first's; the last second then runs
  // beyond both.
  screen.Wait(CommonFunctions::kImageShownSeconds - 1);
  shots.testScreenShot();
  screen.Wait(CommonFunctions::kImageShownSeconds - 0.2);
  EXPECT_TRUE(screen.Shows("screenShot")) << "the first moment ended with the second picture";
  screen.Wait(1);
  EXPECT_FALSE(screen.Shows("screenShot"));
}

TEST_F(WindowTest, ACaptureTellsItsOwnOutcomeAndThenWhoeverSubscribedSince) {
  auto& shots = scene.Get<RectScreenShot>();
  QStringList heard;
  // This subscription precedes the capture and is not heard, since a capture's own callback
  // displaces earlier subscribers. One added while the capture is pending is heard after that
  // callback.
  shots.OnScreenShotCaptured.Subscribe([&](bool, const QString&) { heard << "earlier"; });
  shots.CaputureScreenShot("first.png", [&](bool, const QString&) { heard << "first"; });
  const int later =
      shots.OnScreenShotCaptured.Subscribe([&](bool, const QString&) { heard << "later"; });
  screen.Wait(0.1);
  EXPECT_EQ(heard, QStringList({"first", "later"}));

  heard.clear();
  shots.OnScreenShotCaptured.Unsubscribe(later);
  shots.CaputureScreenShot("second.png", [&](bool, const QString&) { heard << "second"; });
  screen.Wait(0.1);
  EXPECT_EQ(heard, QStringList({"second"}));
}

// Tells which fingers each touch event that reaches it carries.
class Fingers final : public QQuickItem {
 public:
  // The item covers the whole window with a high z, so touches reach it before the game's items.
  // Setting the parent item gives no ownership; the test's scope destroys it.
  explicit Fingers(QQuickItem* parent) {
    setParentItem(parent);
    setSize(parent->window()->size());
    setZ(1000);
    setAcceptTouchEvents(true);
  }

  QStringList events;

 protected:
  // Each event adds one entry, such as "1+2" for two fingers. Accepting the press keeps later
  // moves and releases coming here.
  void touchEvent(QTouchEvent* touch) override {
    QStringList ids;
    for (const QEventPoint& point : touch->points()) ids << QString::number(point.id());
    events << ids.join('+');
    touch->accept();
  }
};

TEST_F(WindowTest, LowMemoryCollectsTheScriptObjectsThatNothingReaches) {
  QQmlEngine& engine = *scene.Get<GameWindow>().view().engine();
  // A parentless object handed to `newQObject` belongs to the engine. The temporary script value
  // is gone after this statement, so nothing reaches `dropped`, while `holder` keeps `held`
  // reachable.
  QPointer<QObject> dropped = engine.newQObject(new QObject).toQObject();
  QPointer<QObject> held = new QObject;
  const QJSValue holder = engine.newQObject(held);
  // The collector deletes objects through deferred deletion, so those events must be delivered
  // before the pointers tell anything.
  const auto sweep = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
  sweep();
  ASSERT_TRUE(dropped) << "collected before the warning";

  Q_EMIT device.system.LowMemory();
  sweep();
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(held);
}

TEST_F(WindowTest, WithMultiTouchOffOnlyTheFirstFingerDownIsFollowedUntilItLifts) {
  GameWindow& window = scene.Get<GameWindow>();
  // The test's own device, which leaves with the test.
  const std::unique_ptr<QPointingDevice> owned(QTest::createTouchDevice());
  QPointingDevice* const device = owned.get();
  // With the flag off, finger 2 is left out of the second and third events, and its lone release
  // gives no fourth entry, even though finger 1 has lifted.
  const struct {
    bool multi_touch;
    const char* seen;
  } cases[] = {{true, "1 1+2 1+2 2"}, {false, "1 1 1"}};
  for (const auto& c : cases) {
    window.multiTouchEnabled = c.multi_touch;
    Fingers fingers(window.view().contentItem());
    QQuickView* view = &window.view();
    // Each statement sends one event when its temporary sequence is destroyed, so chained calls
    // put both fingers into the same event.
    QTest::touchEvent(view, device).press(1, {100, 100});
    QTest::touchEvent(view, device).move(1, {110, 100}).press(2, {300, 300});
    QTest::touchEvent(view, device).release(1, {110, 100}).move(2, {310, 300});
    QTest::touchEvent(view, device).release(2, {310, 300});
    EXPECT_EQ(fingers.events.join(' '), c.seen) << c.multi_touch;
  }
}

struct UpdateTest : WindowTest {
  void PressUpdate(const QString& link) {
    popup.AndroidAppUrl = link;
    popup.ShowMe();
    screen.Settle();
    screen.Click("updatePositive");
    screen.Wait(1);
  }

  void Report(InstallStatus state) {
    Q_EMIT device.updater.InstallState(state);
    screen.Wait(0.1);
  }

  UpdateVersionPopup& popup = scene.Get<UpdateVersionPopup>();
};

TEST_F(UpdateTest, DownloadsInstallsOnceAndAgainAfterAFailure) {
  PressUpdate("https://example.com/app");
  screen.Back();
  screen.Shot("dialog_update");
  Q_EMIT device.updater.Checked(true, false);
  screen.Wait(0.1);
  EXPECT_EQ(device.updater.starts, 0);

  Q_EMIT device.updater.Checked(true, true);
  // A total of zero must still give 0%, without dividing by it.
  Q_EMIT device.updater.Downloading(0, 0);
  screen.Wait(0.1);
  EXPECT_EQ(screen.Text("updateProgress"), "Downloading : 0/0B ( 0% )");
  // 1572864 / 1048576 is 1.5 and 3145728 / 1048576 is 3, giving "1.5/3Mb" and 50%. The repeated
  // DOWNLOADED report must not install twice.
  Q_EMIT device.updater.Downloading(1572864, 3145728);
  Report(InstallStatus::DOWNLOADED);
  Report(InstallStatus::DOWNLOADED);
  EXPECT_EQ(screen.Text("updateProgress"), "Downloading : 1.5/3Mb ( 50% )");
  EXPECT_EQ(device.updater.installs, 1);

  // A failure brings the button back and lets the next DOWNLOADED install again, making two in
  // total.
  Report(InstallStatus::FAILED);
  EXPECT_TRUE(screen.Shows("updatePositive"));
  Report(InstallStatus::DOWNLOADED);
  EXPECT_EQ(device.updater.installs, 2);
}

TEST_F(UpdateTest, AHiddenPopupHearsNoUpdateAndOneShownAgainHearsItOnce) {
  const auto redraws_for_progress = [&] {
    int redraws = 0;
    const auto counting =
        QObject::connect(&popup, &UpdateVersionPopup::Changed, [&] { ++redraws; });
    Q_EMIT device.updater.Downloading(1, 2);
    screen.Wait(0.1);
    // The lambda refers to the local `redraws`, so it must be disconnected before returning.
    QObject::disconnect(counting);
    return redraws;
  };
  popup.ShowMe();
  popup.SetEnabled(false);
  EXPECT_EQ(redraws_for_progress(), 0);
  // This is the second showing; a listener left over from the first would make the count 2.
  popup.ShowMe();
  EXPECT_EQ(redraws_for_progress(), 1);
}

TEST_F(UpdateTest, RefusesAPlainAddressAndAnUnverifiedPackage) {
  PressUpdate("http://example.com/app");
  EXPECT_THAT(device.updater.checked_links, testing::IsEmpty());
  // This host merely begins with the loopback address, so the host must be matched whole, not by
  // prefix.
  PressUpdate("http://127.0.0.1.example.com/app");
  EXPECT_THAT(device.updater.checked_links, testing::IsEmpty());
  // A plain address on this machine serves a local run.
  PressUpdate("http://127.0.0.1:8470/download");
  PressUpdate("http://localhost:8470/download");
  EXPECT_THAT(device.updater.checked_links, testing::ElementsAre("http://127.0.0.1:8470/download",
                                                                 "http://localhost:8470/download"));

  device.updater.verified = false;
  PressUpdate("https://example.com/app");
  Report(InstallStatus::DOWNLOADED);
  EXPECT_EQ(device.updater.installs, 0);
  EXPECT_EQ(screen.Text("updateMessage"), "The downloaded update could not be verified.");
}

TEST_F(UpdateTest, ARefusedStoragePermissionLeadsToTheSettings) {
  device.permissions.missing = {device::kStoragePermission};
  device.permissions.answer = device::PermissionAnswer::Denied;
  PressUpdate("https://example.com/app");
  // The refusal raises an alert whose positive button opens the settings, and the link is never
  // checked.
  screen.Click("alertPositive");
  EXPECT_EQ(device.permissions.settings_opened, 1);
  EXPECT_THAT(device.updater.checked_links, testing::IsEmpty());
}

}  // namespace
}  // namespace rummy
