// On a desktop both the image picker and the camera are a file dialog.
#pragma once

#include "platform/device/permissions.h"
#include "platform/device/pictures.h"

namespace device {

class DesktopPictures : public ImagePicker, public Camera {
 public:
  explicit DesktopPictures(Permissions& permissions) : permissions_(permissions) {}

  void Pick(const Request& request, std::function<void(QByteArray json)> done) override;
  bool IsBusy() const override { return choosing_; }
  Access TakePicture(std::function<void(QString path)> done) override;

  // The picker's answer for a file: the picture as JPEG, shrunk to the requested size.
  static QByteArray Describe(const QString& path, const Request& request);

 private:
  void ChooseFile(std::function<void(QString path)> done);

  Permissions& permissions_;
  bool choosing_ = false;
};

}  // namespace device
