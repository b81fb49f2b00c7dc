// A device held in memory: tests set what it answers and read what it was asked.
#pragma once

#include <QMargins>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/device/device.h"

namespace device {

// Answers the app's calls to the phone from plain fields, which a test sets beforehand, and keeps
// what was asked in other fields, which it reads afterwards. Some callbacks are stored until the
// test calls them, while a permission request is answered at once. FakeDevice holds one fake of
// each kind and converts to the Device that a scene takes, so the test and the app share the same
// state.
struct FakePreferences : Preferences {
  QVariant Get(const QString& key) const override { return values.value(key); }
  void Set(const QString& key, const QVariant& value) override { values[key] = value; }
  void Remove(const QString& key) override { values.remove(key); }
  void Save() override {}

  QVariantMap values;
};

// A key that was never written, or was removed, reads as a null string.
struct FakeSecrets : SecretStore {
  QString Read(const QString& key) const override { return values.value(key); }
  void Write(const QString& key, const QString& secret) override { values[key] = secret; }
  void Remove(const QString& key) override { values.remove(key); }

  QMap<QString, QString> values;
};

struct FakeSystem : System {
  QString DeviceId() const override { return id; }
  QString Model() const override { return "Test phone"; }
  // The folder is made at the first call, which is why the field is mutable, and later calls give
  // the same path. It is deleted along with this object.
  QString DataFolder() const override { return (folder ? *folder : folder.emplace()).path(); }
  Reachability Network() const override { return network; }
  bool OpenUrl(const QString& url) override {
    // Without a browser the link isn't recorded, and the caller is told that it failed.
    if (browser) opened_urls << url;
    return browser;
  }
  void Vibrate() override { ++vibrations; }
  void KeepScreenOn() override {}
  QRect SafeArea(const QWindow& window) const override {
    // A 400 by 800 window with a top inset of 40 leaves a 400 by 760 area that starts at y = 40.
    return QRect(QPoint(0, 0), window.size()) - safe_inset;
  }

  void SetNetwork(Reachability now) {
    // Set before the signal, so that a listener that asks Network() already gets the new value.
    // Assigning the field directly tells nobody.
    network = now;
    Q_EMIT NetworkChanged();
  }

  QString id;
  Reachability network = Reachability::LocalNetwork;
  bool browser = true;
  QStringList opened_urls;
  // What a notch and the system's bars cover of the window.
  QMargins safe_inset;
  int vibrations = 0;
  mutable std::optional<QTemporaryDir> folder;
};

// Everything is granted but what is in `missing`.
struct FakePermissions : Permissions {
  bool IsGranted(const QString& permission) const override { return !missing.contains(permission); }
  bool NeedsRationale(const QString& permission) const override { return !IsGranted(permission); }
  void Request(const QString& permission, std::function<void(PermissionAnswer)> done) override {
    requested << permission;
    // Taken out before the callback runs, so IsGranted already agrees with the answer inside it.
    // Any other answer leaves the permission missing, and a later request can be answered
    // differently.
    if (answer == PermissionAnswer::Granted) missing.erase(permission);
    done(answer);
  }
  void OpenSettings() override { ++settings_opened; }

  std::set<QString> missing;
  PermissionAnswer answer = PermissionAnswer::Granted;
  QStringList requested;
  int settings_opened = 0;
};

struct FakeLocation : Location {
  bool IsSwitchedOn() const override { return switched_on; }
  void AskToSwitchOn() override { switched_on = true; }
  // The outcome is whatever the test chose in state_after_start, whether or not location is
  // switched on.
  void Start(float, float) override { state = state_after_start; }
  void Stop() override { state = State::Stopped; }
  State CurrentState() const override { return state; }
  Coordinates LastFix() const override { return fix; }

  bool switched_on = true;
  State state_after_start = State::Running;
  State state = State::Stopped;
  Coordinates fix{12.97159f, 77.59456f};
};

// A test answers a dialog by calling the callback that it left here.
struct FakeDialogs : Dialogs {
  void ShowToast(const QString& message, bool) override { toasts << message; }
  void Ask(const Question& asked, std::function<void(bool)> done) override {
    question = asked;
    // Only the latest question can be answered: a second Ask replaces the callback of the first,
    // which then never runs.
    answer = std::move(done);
  }
  // An empty string means that no progress is showing.
  void ShowProgress(const QString&, const QString& message, bool) override { progress = message; }
  void DismissProgress() override { progress.clear(); }
  void PickDate(QDate preset, std::function<void(QDate)> picked) override {
    preset_date = preset;
    pick_date = std::move(picked);
  }
  void PickTime(QTime, bool, std::function<void(QTime)> picked) override {
    pick_time = std::move(picked);
  }
  void Share(const SharedContent& content) override { shared.push_back(content); }

  QStringList toasts;
  Question question;
  std::function<void(bool)> answer;
  QString progress;
  QDate preset_date;
  std::function<void(QDate)> pick_date;
  std::function<void(QTime)> pick_time;
  std::vector<SharedContent> shared;
};

struct FakeImagePicker : ImagePicker {
  void Pick(const Request&, std::function<void(QByteArray)> done) override {
    answer = std::move(done);
  }

  std::function<void(QByteArray)> answer;
};

struct FakeCamera : Camera {
  bool IsBusy() const override { return busy; }
  Access TakePicture(std::function<void(QString)> done) override {
    // When access is refused the callback is dropped, and the caller learns of it from the
    // returned value alone.
    if (access == Access::Granted) answer = std::move(done);
    return access;
  }

  bool busy = false;
  Access access = Access::Granted;
  std::function<void(QString)> answer;
};

struct FakeSmsListener : SmsListener {
  void Start(const QString&, const QString&, Callback callback) override {
    on_code = std::move(callback);
  }
  void Stop() override { on_code = nullptr; }

  void Receive(const QString& code) {
    // The callback is taken out before it is called, so one Start yields one code at most, and a
    // callback that calls Start again keeps its new registration. After Stop a code is ignored.
    if (on_code) std::exchange(on_code, nullptr)(code, kCodeRead);
  }

  Callback on_code;
};

struct FakeUpdater : Updater {
  void Check(UpdateMode, UpdateType, const QString& link) override { checked_links << link; }
  void Start() override { ++starts; }
  void Continue() override {}
  bool IsPackageVerified() const override { return verified; }
  void Install() override { ++installs; }

  QStringList checked_links;
  bool verified = true;
  int starts = 0;
  int installs = 0;
};

// Must outlive its scene. Handing it to a second scene is a restart of the app on the same phone.
struct FakeDevice {
  explicit FakeDevice(const QString& id = "test-device") { system.id = id; }

  // The conversion is implicit, so a FakeDevice can be passed where a Device is expected. The
  // fakes are listed in the order in which Device takes them.
  operator Device() {
    return {system,  preferences,  secrets, permissions, location,
            dialogs, image_picker, camera,  sms,         updater};
  }

  FakeSystem system;
  FakePreferences preferences;
  FakeSecrets secrets;
  FakePermissions permissions;
  FakeLocation location;
  FakeDialogs dialogs;
  FakeImagePicker image_picker;
  FakeCamera camera;
  FakeSmsListener sms;
  FakeUpdater updater;
};

}  // namespace device
