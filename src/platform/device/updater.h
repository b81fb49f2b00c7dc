// Replaces the installed app by a newer package.
#pragma once

#include <QObject>
#include <QString>

namespace device {

enum class UpdateMode { PLAY_STORE = 0, THIRD_PARTY = 1 };
enum class UpdateType { FLEXIBLE = 0, IMMEDIATE = 1 };

enum class InstallStatus {
  UNKNOWN = 0,
  PENDING = 1,
  DOWNLOADING = 2,
  INSTALLING = 3,
  INSTALLED = 4,
  FAILED = 5,
  CANCELED = 6,
  DOWNLOADED = 11,
};

// The signals may be emitted on any thread.
class Updater : public QObject {
  Q_OBJECT

 public:
  enum class InstallErrorCode {
    NO_ERROR = 0,
    ERROR_LIBRARY = -1,
    ERROR_UNKNOWN = -2,
    ERROR_API_NOT_AVAILABLE = -3,
    ERROR_INVALID_REQUEST = -4,
    ERROR_INSTALL_UNAVAILABLE = -5,
    ERROR_INSTALL_NOT_ALLOWED = -6,
    ERROR_DOWNLOAD_NOT_PRESENT = -7,
    ERROR_INSTALL_IN_PROGRESS = -8,
    ERROR_PLAY_STORE_NOT_FOUND = -9,
    ERROR_INTERNAL_ERROR = -100,
    ERROR_STORAGE_PERMISSION = -101,
    ERROR_NETWORK = -102,
  };
  Q_ENUM(InstallErrorCode)

  virtual void Check(UpdateMode mode, UpdateType type, const QString& link) = 0;
  virtual void Start() = 0;
  virtual void Continue() = 0;
  // Whether the downloaded package carries the signature of the installed app.
  virtual bool IsPackageVerified() const = 0;
  virtual void Install() = 0;

 Q_SIGNALS:
  void Checked(bool available, bool type_allowed);
  void VersionCode(int code);
  void StalenessDays(int days);
  void InstallState(device::InstallStatus state);
  void Downloading(qint64 downloaded, qint64 total);
  void Failed(int code, const QString& message);
};

}  // namespace device
