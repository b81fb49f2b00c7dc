// The device's dialogs and picture sources as Qt dialogs. None of them blocks the main loop.
#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/device/dialogs.h"
#include "platform/device/pictures.h"

namespace device {

class DesktopDialogs final : public Dialogs {
 public:
  void ShowToast(const QString& message, bool for_long) override;
  void Ask(const Question& question, std::function<void(bool)> done) override;
  void ShowProgress(const QString& title, const QString& message, bool cancelable) override;
  void DismissProgress() override;
  void PickDate(QDate preset, std::function<void(QDate)> picked) override;
  void PickTime(QTime preset, bool is_24_hour, std::function<void(QTime)> picked) override;
  // Puts the content on the clipboard.
  void Share(const SharedContent& content) override;

 private:
  QPointer<QDialog> progress_;
};

// Both the gallery and the camera are a choice of file.
class DesktopPictures final : public ImagePicker, public Camera {
 public:
  void Pick(const Request& request, std::function<void(QByteArray)> done) override;
  bool IsBusy() const override { return choosing_; }
  Access TakePicture(std::function<void(QString)> done) override;
  // Where the chooser opens: the user's pictures, or their home where they have none.
  static QString StartingFolder();

  // The picker's answer for the file at `path`; an empty path is a cancelled choice.
  static QByteArray Describe(const QString& path, const Request& request);

 private:
  QPointer<QDialog> choosing_;
};

}  // namespace device
