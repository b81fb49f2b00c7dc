// The bridge to the device's own dialogs, pickers, permissions and updater. Whichever thread the
// device answers on, the answers arrive as signals on the main loop.
#pragma once

#include "platform/device/device.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

class MobileNativeManager : public engine::SceneSingleton<MobileNativeManager> {
  Q_OBJECT

 public:
  explicit MobileNativeManager(engine::Scene& scene);

  bool CheckPermission(const QString& permission) const;
  bool CheckPermissionRationale(const QString& permission) const;
  void RequestPermission(const QStringList& permissions);
  // Asks for the location permission instead, while that is missing.
  void EnableLocation();
  void OpenSettingScreen() { device_.permissions.OpenSettings(); }

  void GetImageFromDevice(device::ImagePickerType pickerType = device::ImagePickerType::CHOICE,
                          int maxWidth = 612, int maxHeight = 816, int quality = 80);
  void OnImagePickedResult(const QByteArray& json);

  void CheckForUpdate(device::UpdateMode updateMode = device::UpdateMode::PLAY_STORE,
                      device::UpdateType updateType = device::UpdateType::FLEXIBLE,
                      const QString& thirdPartyLink = {});
  // These three do nothing before a check.
  void StartUpdate();
  void ContinueUpdate();
  // Installs the download, but only one that the device has verified.
  void CompleteUpdate();

  void ShowToast(const QString& message, int Length = 0);
  void ShowAlertMessage(const QString& title, const QString& message,
                        const QString& positiveButtonName = "OK");
  void ShowConfirmationMessage(const QString& title, const QString& message,
                               const QString& positiveButtonName = "OK",
                               const QString& negativeButtonName = "Cancel");
  void ShowProgressBar(const QString& title, const QString& message, bool cancelable = true);
  void DismissProgressBar() { device_.dialogs.DismissProgress(); }

  // `OnSelectedAction` gets "M/d/yyyy" and "H:mm". Without a preset the pickers open on now.
  void ShowDatePicker(QDate preset = {});
  void ShowTimePicker(QTime preset = {}, bool is24HourFormat = true);

  void ShareOnWhatsApp(const QString& message, const QString& mobileNo = {},
                       const QString& filePath = {});
  void ShareContent(const QString& message, const QString& filePath = {},
                    const QString& shareSubject = {}, const QString& shareHeader = "Share to");

  // Logs each answer of the device.
  void PluginDebug(bool showLog = true) { logs_answers_ = showLog; }

 Q_SIGNALS:
  void OnUpdateAvailable(bool available);
  void OnUpdateVersionCode(int code);
  void OnUpdateStalenessDays(int days);
  void OnUpdateInstallState(device::InstallStatus state);
  void OnUpdateDownloading(qint64 bytesDownloaded, qint64 bytesTotal);
  void OnUpdateError(int code, const QString& error);
  void OnPermissionGranted(const QStringList& granted, bool all);
  void OnPermissionDenied(const QStringList& denied);
  void OnPermissionError(const QString& error);
  void OnImagePicked(const QByteArray& file, int width, int height);
  void OnImagePickedError(int code, const QString& message);
  void OnClickAction(bool positive);
  void OnSelectedAction(const QString& value);

 private:
  template <class Handler>
  auto OnMainLoop(Handler handler);
  template <class... Values, class Handler>
  void Relay(void (device::Updater::*source)(Values...), Handler handler);
  engine::Routine AskFor(QStringList permissions);

  device::Device& device_;
  bool update_checked_ = false;
  bool logs_answers_ = false;
};

}  // namespace rummy
