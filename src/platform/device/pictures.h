// The two ways a picture gets into the app: the image picker and the camera.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

namespace device {

enum class ImagePickerType { CHOICE = 0, CAMERA = 1, GALLERY = 2 };

enum class ImagePickerErrorCode {
  CANCELLED = -1,
  ERROR_PERMISSION_FAILED = 1,
  ERROR_FILE_NOT_READABLE = 2,
  ERROR_INTERNAL_ERROR = 4,
  ERROR_FILE_CANT_CREATE = 5,
};

class ImagePicker {
 public:
  struct Request {
    ImagePickerType type;
    QSize max_size;
    int quality;
  };

  virtual ~ImagePicker() = default;

  // Answers with a JSON object: status, message, errorCode, width, height, uri, path, imageBase64.
  virtual void Pick(const Request& request, std::function<void(QByteArray json)> done) = 0;
};

class Camera {
 public:
  enum class Access { Granted, ShouldAsk, Denied };

  virtual ~Camera() = default;

  virtual bool IsBusy() const = 0;
  // Opens the camera if access is granted; `done` then gets the picture's file, or an empty path
  // when the user cancels.
  virtual Access TakePicture(std::function<void(QString path)> done) = 0;
};

}  // namespace device
