// A test page with one button for each operation of the device bridge, and a line for what the
// device answers. It is no part of the game.
#pragma once

#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/pages/ui_handler.h"

namespace rummy {

class NativeDemo : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString updateModeText READ updateModeText NOTIFY Changed)
  Q_PROPERTY(QString updateTypeText READ updateTypeText NOTIFY Changed)
  Q_PROPERTY(QString logText READ logText NOTIFY Changed)
  Q_PROPERTY(QString info READ info NOTIFY Changed)
  // The picked image, or empty.
  Q_PROPERTY(QUrl picture READ picture NOTIFY Changed)

 public:
  explicit NativeDemo(engine::Scene& scene);

  Q_INVOKABLE void ShowToast();
  Q_INVOKABLE void ShowAlert();
  Q_INVOKABLE void ShowConfirmation();
  Q_INVOKABLE void ShowProgressBar();
  Q_INVOKABLE void DismissProgressBar();
  Q_INVOKABLE void ShowTimePicker();
  Q_INVOKABLE void ShowDatePicker();
  Q_INVOKABLE void OpenSettingScreen();
  Q_INVOKABLE void RequestPermissions();
  Q_INVOKABLE void ToggleUpdateMode();
  Q_INVOKABLE void ToggleUpdateType();
  Q_INVOKABLE void ToggleLog();
  Q_INVOKABLE void CheckForUpdate();
  Q_INVOKABLE void StartUpdate();
  Q_INVOKABLE void PickImage();
  Q_INVOKABLE void EnableLocation();
  Q_INVOKABLE void Share();

  QString updateModeText() const;
  QString updateTypeText() const;
  QString logText() const;
  const QString& info() const { return info_; }
  const QUrl& picture() const { return picture_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Inform(const QString& line);
  void Log(const QString& line);

  MobileNativeManager& native_;
  bool third_party_ = false;
  bool immediate_ = false;
  bool logs_ = false;
  QString info_;
  QUrl picture_;
  QList<QMetaObject::Connection> listening_;
};

}  // namespace rummy
