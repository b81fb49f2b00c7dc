/*
 * Connects the buttons of a page to the device manager and shows what comes back. The manager's
 * signals are connected while the page is enabled and dropped when it is disabled. Update progress
 * replaces the info line on the page, a picked image replaces the picture, and the other answers
 * go to the log as warnings. The toggles only change local flags, which the next update check
 * reads, except the log toggle, which also reaches the manager at once.
 */
#include "foundation/device_services/native_demo.h"

#include <QImage>

#include "foundation/log/logger_utils.h"
#include "foundation/utils/textures.h"

namespace rummy {
namespace {

// The manager asks for these one after another in this order. If only the first is granted, the
// log gets a "Granted" line without "(all)" and a "Denied" line with the other two.
const QStringList kAskedPermissions = {device::kStoragePermission,
                                       "android.permission.READ_CONTACTS",
                                       "android.permission.READ_CALENDAR"};

}  // namespace

// The manager is shared through the scene and held by reference. Nothing is connected yet; that
// waits for OnEnable().
NativeDemo::NativeDemo(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Foundation/device_services/DeviceDemoPage.qml"),
      native_(scene.Get<MobileNativeManager>()) {}

void NativeDemo::OnEnable() {
  using M = MobileNativeManager;
  const auto join = [](const QStringList& names) { return names.join(", "); };
  // The handles are kept so that OnDisable() can end exactly these connections. Each OnEnable()
  // needs an OnDisable() before the next one, otherwise the old handles are overwritten while
  // their connections live on and each answer is handled twice.
  listening_ = {
      connect(&native_, &M::OnUpdateAvailable, this,
              [this](bool available) {
                // The inner QString is needed because C++ cannot join two character pointers with
                // +.
                Inform("Is update Available : " + QString(available ? "true" : "false"));
              }),
      connect(&native_, &M::OnUpdateVersionCode, this,
              [this](int code) { Log("Version code : " + QString::number(code)); }),
      connect(&native_, &M::OnUpdateStalenessDays, this,
              [this](int days) { Log("Staleness days : " + QString::number(days)); }),
      connect(&native_, &M::OnUpdateInstallState, this,
              [this](device::InstallStatus state) {
                Inform("Install State : " + QString::number(int(state)));
                // Completes the update without another button press. The manager then either
                // installs the package or sends OnUpdateError, which is logged below.
                if (state == device::InstallStatus::DOWNLOADED) native_.CompleteUpdate();
              }),
      connect(&native_, &M::OnUpdateDownloading, this,
              [this](qint64 done, qint64 total) {
                // Both counts are bytes, so 1024 of 4096 shows as "Downloading : 1024/4096". Each
                // report overwrites the one before.
                Inform("Downloading : " + QString::number(done) + "/" + QString::number(total));
              }),
      connect(&native_, &M::OnUpdateError, this,
              [this](int code, const QString& error) {
                Log("Update error " + QString::number(code) + " : " + error);
              }),
      connect(&native_, &M::OnPermissionGranted, this,
              [this, join](const QStringList& granted, bool all) {
                Log("Granted : " + join(granted) + (all ? " (all)" : ""));
              }),
      connect(&native_, &M::OnPermissionDenied, this,
              [this, join](const QStringList& denied) { Log("Denied : " + join(denied)); }),
      connect(&native_, &M::OnPermissionError, this,
              [this](const QString& error) { Log("Permission error : " + error); }),
      connect(&native_, &M::OnImagePicked, this,
              [this](const QByteArray& file, int width, int height) {
                const QImage image = TextureFromBytes(file, width, height);
                // The sprite takes its size from the decoded image and not from the width and
                // height that came with the signal.
                picture_ = CreateSpriteFromTex(image, image.width(), image.height());
                Q_EMIT Changed();
              }),
      connect(&native_, &M::OnImagePickedError, this,
              [this](int code, const QString& message) {
                Log("Image error " + QString::number(code) + " : " + message);
              }),
      connect(&native_, &M::OnClickAction, this,
              [this](bool positive) { Log(positive ? "Positive click" : "Negative click"); }),
      connect(&native_, &M::OnSelectedAction, this,
              [this](const QString& value) { Log("Selected : " + value); }),
  };
}

void NativeDemo::OnDisable() {
  // The exchange empties the member before the loop, so a second call finds no connections and
  // does nothing.
  for (const QMetaObject::Connection& connection : std::exchange(listening_, {})) {
    disconnect(connection);
  }
}

// There is one line and no history. Changed is the notify signal of all the page's properties, so
// one emit refreshes the texts and the picture too.
void NativeDemo::Inform(const QString& line) {
  info_ = line;
  Q_EMIT Changed();
}

// Leaves the page as it is: neither info_ nor Changed is touched.
void NativeDemo::Log(const QString& line) {
  LoggerUtils::LogWarning(scene(), line);
}

void NativeDemo::ShowToast() {
  native_.ShowToast("This is a toast");
}

// The click comes back through the same signal as that of a confirmation, so both are logged with
// the same words.
void NativeDemo::ShowAlert() {
  native_.ShowAlertMessage("Alert", "This is an alert");
}

void NativeDemo::ShowConfirmation() {
  native_.ShowConfirmationMessage("Confirm", "Do you want to go on?");
}

// Uses the default that lets the user cancel. DismissProgressBar() closes it from code.
void NativeDemo::ShowProgressBar() {
  native_.ShowProgressBar("Progress", "Please wait");
}

void NativeDemo::DismissProgressBar() {
  native_.DismissProgressBar();
}

// Without a preset the picker opens on the present time, in 24-hour form. The choice is logged as
// "Selected : 9:05", for example.
void NativeDemo::ShowTimePicker() {
  native_.ShowTimePicker();
}

void NativeDemo::ShowDatePicker() {
  native_.ShowDatePicker();
}

void NativeDemo::OpenSettingScreen() {
  native_.OpenSettingScreen();
}

void NativeDemo::RequestPermissions() {
  native_.RequestPermission(kAskedPermissions);
}

// Changes only the flag and its text. A check that is already under way keeps the mode it was
// started with.
void NativeDemo::ToggleUpdateMode() {
  third_party_ = !third_party_;
  Q_EMIT Changed();
}

void NativeDemo::ToggleUpdateType() {
  immediate_ = !immediate_;
  Q_EMIT Changed();
}

// logs_ mirrors the manager's own switch. Both start as false and agree as long as this is the
// only place that calls PluginDebug().
void NativeDemo::ToggleLog() {
  logs_ = !logs_;
  native_.PluginDebug(logs_);
  Q_EMIT Changed();
}

QString NativeDemo::updateModeText() const {
  return "Update Mode : " + QString(third_party_ ? " THIRD PARTY" : " PLAY STORE");
}

QString NativeDemo::updateTypeText() const {
  return "Update Type : " + QString(immediate_ ? " IMMEDIATE" : " Flexiable");
}

QString NativeDemo::logText() const {
  return "Log : " + QString(logs_ ? " enabled" : " diabled");
}

void NativeDemo::CheckForUpdate() {
  native_.CheckForUpdate(
      third_party_ ? device::UpdateMode::THIRD_PARTY : device::UpdateMode::PLAY_STORE,
      immediate_ ? device::UpdateType::IMMEDIATE : device::UpdateType::FLEXIBLE);
}

// Has no effect until CheckForUpdate() has been accepted by the manager.
void NativeDemo::StartUpdate() {
  native_.StartUpdate();
}

void NativeDemo::PickImage() {
  native_.GetImageFromDevice();  // The choice of camera or gallery, 612 by 816, quality 80.
}

// While the permission is missing, the first press only asks for it, and a further press is needed
// to switch location on.
void NativeDemo::EnableLocation() {
  native_.EnableLocation();
}

void NativeDemo::Share() {
  native_.ShareContent("This is a test text");
}

}  // namespace rummy
