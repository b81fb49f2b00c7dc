/*
 * Hands each request to one of the device's services and turns the answer into a signal. Callbacks
 * given to the device are wrapped by OnMainLoop(), which posts the answer to the scene's
 * scheduler, so the signals leave on the main loop. The updater reports through signals of its
 * own, which the constructor relays once for the manager's whole life. Updates keep an order: a
 * check has to be accepted before starting, continuing or completing has any effect, and
 * completing also needs a verified package.
 */
#include "foundation/device_services/mobile_native_manager.h"

#include <QHostAddress>

#include "foundation/log/logger_utils.h"
#include "foundation/pages/date_picker_popup.h"
#include "platform/json/record.h"

namespace rummy {
namespace {

using device::Updater;

// A package from anywhere else could be swapped on the way; one from this machine serves a local
// run.
bool IsSecureOrLocal(const QUrl& link) {
  // QUrl gives the scheme in lower case, so "HTTPS" passes as well. An empty link has no scheme
  // and is refused.
  if (link.scheme() == "https") return true;
  // The host is not looked up. Besides "localhost" only a literal loopback number passes, since
  // QHostAddress of any other name is null and not a loopback.
  return link.scheme() == "http" &&
         (link.host() == "localhost" || QHostAddress(link.host()).isLoopback());
}

struct ImageData {
  bool status = false;
  QString message;
  int errorCode = 0;
  int width = 0;
  int height = 0;
  QString uri;
  QString path;
  QString imageBase64;
  JSON_FIELDS(status, message, errorCode, width, height, uri, path, imageBase64)
};

}  // namespace

// A callback that any thread may call, also after the manager has gone.
template <class Handler>
auto MobileNativeManager::OnMainLoop(Handler handler) {
  // The guard belongs to this manager's tasks and wraps the part that touches members, so nothing
  // outside it may use them.
  const auto guarded = tasks().Guard([this, handler](const auto&... values) {
    if (logs_answers_) LoggerUtils::Log(scene(), "The device answered.", LogLevel::Verbose);
    handler(values...);
  });
  // This part runs on the device's thread. It captures the scheduler by reference and not the
  // manager, and copies the values, because references to the device's arguments could be gone
  // when the posted call runs.
  return [&scheduler = scene().scheduler(), guarded](auto... values) {
    scheduler.Post([call = guarded, values...]() mutable { call(values...); });
  };
}

// Connects one updater signal to a handler that takes the manager as its first argument;
// bind_front lets a lambda and a member signal serve alike. OnMainLoop() has a deduced return
// type, so its definition must stay above this.
template <class... Values, class Handler>
void MobileNativeManager::Relay(void (Updater::*source)(Values...), Handler handler) {
  // The std::function gives the generic lambda the exact signature of the signal.
  const std::function<void(Values...)> relay = OnMainLoop(std::bind_front(handler, this));
  // A direct connection runs the relay on the emitting thread, and the relay itself does the
  // posting. Having the manager as context ends the connection when it is destroyed.
  connect(&device_.updater, source, this, relay, Qt::DirectConnection);
}

MobileNativeManager::MobileNativeManager(engine::Scene& scene)
    : SceneSingleton(scene), device_(scene.Get<device::Device>()) {
  // Two flags become one: an update that exists but does not allow the wanted type is reported as
  // not available.
  Relay(&Updater::Checked, [](MobileNativeManager* self, bool available, bool type_allowed) {
    Q_EMIT self->OnUpdateAvailable(available && type_allowed);
  });
  Relay(&Updater::VersionCode, &MobileNativeManager::OnUpdateVersionCode);
  Relay(&Updater::StalenessDays, &MobileNativeManager::OnUpdateStalenessDays);
  Relay(&Updater::InstallState, &MobileNativeManager::OnUpdateInstallState);
  Relay(&Updater::Downloading, &MobileNativeManager::OnUpdateDownloading);
  Relay(&Updater::Failed, &MobileNativeManager::OnUpdateError);
}

bool MobileNativeManager::CheckPermission(const QString& permission) const {
  return device_.permissions.IsGranted(permission);
}

bool MobileNativeManager::CheckPermissionRationale(const QString& permission) const {
  return device_.permissions.NeedsRationale(permission);
}

void MobileNativeManager::RequestPermission(const QStringList& permissions) {
  tasks().Start(AskFor(permissions));
}

// Asks for one permission at a time and waits for each answer before the next request. The list is
// taken by value because the routine outlives the call that started it.
engine::Routine MobileNativeManager::AskFor(QStringList permissions) {
  QStringList granted, denied;
  for (const QString& permission : permissions) {
    engine::Reply<device::PermissionAnswer> reply;
    device_.permissions.Request(permission, OnMainLoop(reply.Callback()));
    const device::PermissionAnswer answer = co_await reply;
    (answer == device::PermissionAnswer::Granted ? granted : denied) << permission;
  }
  // An empty request is answered too: all of its no permissions are granted.
  if (!granted.isEmpty() || denied.isEmpty()) Q_EMIT OnPermissionGranted(granted, denied.isEmpty());
  // A mixed result sends both signals, the granted one first. With A granted and B denied,
  // listeners get OnPermissionGranted({A}, false) and then OnPermissionDenied({B}).
  if (!denied.isEmpty()) Q_EMIT OnPermissionDenied(denied);
}

void MobileNativeManager::EnableLocation() {
  // The request below does not lead back here. Once the permission is granted, EnableLocation()
  // has to be called again to reach this line.
  if (CheckPermission(device::kFineLocationPermission)) return device_.location.AskToSwitchOn();
  LoggerUtils::Log(scene(), "Permisson not granted");
  RequestPermission({device::kFineLocationPermission});
}

void MobileNativeManager::GetImageFromDevice(device::ImagePickerType pickerType, int maxWidth,
                                             int maxHeight, int quality) {
  device_.image_picker.Pick({pickerType, {maxWidth, maxHeight}, quality},
                            OnMainLoop([this](QByteArray json) { OnImagePickedResult(json); }));
}

void MobileNativeManager::OnImagePickedResult(const QByteArray& json) {
  // An answer that cannot be parsed is replaced by one whose status is false, so it takes the same
  // error path as a failure that the picker reports.
  const ImageData image = json::FromJson<ImageData>(json).value_or(
      ImageData{.message = "The picker's answer cannot be read.",
                .errorCode = int(device::ImagePickerErrorCode::ERROR_INTERNAL_ERROR)});
  if (!image.status) return Q_EMIT OnImagePickedError(image.errorCode, image.message);
  Q_EMIT OnImagePicked(QByteArray::fromBase64(image.imageBase64.toLatin1()), image.width,
                       image.height);
}

void MobileNativeManager::CheckForUpdate(device::UpdateMode updateMode,
                                         device::UpdateType updateType,
                                         const QString& thirdPartyLink) {
  // The link matters only for THIRD_PARTY. A refusal returns before update_checked_ is set, so a
  // refused first check leaves the other update steps without effect.
  if (updateMode == device::UpdateMode::THIRD_PARTY && !IsSecureOrLocal(QUrl(thirdPartyLink))) {
    return Q_EMIT OnUpdateError(int(Updater::InstallErrorCode::ERROR_INVALID_REQUEST),
                                "The update has no secure address to come from.");
  }
  update_checked_ = true;
  device_.updater.Check(updateMode, updateType, thirdPartyLink);
}

void MobileNativeManager::StartUpdate() {
  if (update_checked_) device_.updater.Start();
}

void MobileNativeManager::ContinueUpdate() {
  if (update_checked_) device_.updater.Continue();
}

void MobileNativeManager::CompleteUpdate() {
  if (!update_checked_) return;
  // The package is checked directly before installing, whatever install state was reported
  // earlier. A failed check is answered with an error signal.
  if (device_.updater.IsPackageVerified()) return device_.updater.Install();
  Q_EMIT OnUpdateError(int(Updater::InstallErrorCode::ERROR_INSTALL_NOT_ALLOWED),
                       "The downloaded update could not be verified.");
}

void MobileNativeManager::ShowToast(const QString& message, int Length) {
  // Length is only a flag here: 0 passes false and any other value passes true.
  device_.dialogs.ShowToast(message, Length != 0);
}

void MobileNativeManager::ShowAlertMessage(const QString& title, const QString& message,
                                           const QString& positiveButtonName) {
  // An alert is a confirmation with an empty name for the negative button, so its click also
  // arrives through OnClickAction.
  ShowConfirmationMessage(title, message, positiveButtonName, {});
}

void MobileNativeManager::ShowConfirmationMessage(const QString& title, const QString& message,
                                                  const QString& positiveButtonName,
                                                  const QString& negativeButtonName) {
  device_.dialogs.Ask({title, message, positiveButtonName, negativeButtonName},
                      OnMainLoop([this](bool positive) { Q_EMIT OnClickAction(positive); }));
}

void MobileNativeManager::ShowProgressBar(const QString& title, const QString& message,
                                          bool cancelable) {
  device_.dialogs.ShowProgress(title, message, cancelable);
}

void MobileNativeManager::ShowDatePicker(QDate preset) {
  // The default QDate is invalid and stands for today. The conversion to local time matters near
  // midnight: 20:00 UTC on 4 March is already 5 March in India.
  if (!preset.isValid()) preset = scene().scheduler().UtcNow().toLocalTime().date();
  const auto answer = [this](QDate date) { Q_EMIT OnSelectedAction(date.toString("M/d/yyyy")); };
  // The game's own picker, where the scene has one, stays inside the game's window.
  if (auto* picker = scene().Find<DatePickerPopup>()) return picker->Open(preset, answer);
  // Only the device's dialog needs the wrapper; the scene's picker above gets the plain callback.
  device_.dialogs.PickDate(preset, OnMainLoop(answer));
}

void MobileNativeManager::ShowTimePicker(QTime preset, bool is24HourFormat) {
  if (!preset.isValid()) preset = scene().scheduler().UtcNow().toLocalTime().time();
  device_.dialogs.PickTime(preset, is24HourFormat, OnMainLoop([this](QTime time) {
                             // The signal carries the 24-hour form even if the dialog shows 12
                             // hours: five past nine in the evening gives "21:05", in the morning
                             // "9:05". Dates use the same signal, so a listener can tell them
                             // apart only by the form.
                             Q_EMIT OnSelectedAction(time.toString("H:mm"));
                           }));
}

void MobileNativeManager::ShareOnWhatsApp(const QString& message, const QString& mobileNo,
                                          const QString& filePath) {
  device_.dialogs.Share({.message = message, .file_path = filePath, .recipient = mobileNo});
}

void MobileNativeManager::ShareContent(const QString& message, const QString& filePath,
                                       const QString& shareSubject, const QString& shareHeader) {
  // These values are matched by position, so they follow the order of the struct's fields, with
  // the header first, and not the order of the parameters.
  device_.dialogs.Share({shareHeader, shareSubject, message, filePath});
}

}  // namespace rummy
