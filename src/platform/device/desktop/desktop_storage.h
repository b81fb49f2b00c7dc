// Preferences in an INI file, and secrets in the desktop's keychain.
#pragma once

#include <QSettings>

#include "platform/device/storage.h"

namespace device {

class DesktopPreferences : public Preferences {
 public:
  explicit DesktopPreferences(const QString& folder)
      : file_(folder + "/preferences.ini", QSettings::IniFormat) {}

  QVariant Get(const QString& key) const override { return file_.value(key); }
  void Set(const QString& key, const QVariant& value) override { file_.setValue(key, value); }
  void Remove(const QString& key) override { file_.remove(key); }
  void Save() override { file_.sync(); }

 private:
  QSettings file_;
};

// All secrets of one data folder share one keychain entry, read once at start. Where no keychain
// runs, they go to a file that only its owner can read.
class DesktopSecrets : public SecretStore {
 public:
  DesktopSecrets(const QString& folder, bool use_keychain);

  QString Read(const QString& key) const override { return secrets_.value(key); }
  void Write(const QString& key, const QString& secret) override;
  void Remove(const QString& key) override;

 private:
  void Store();

  QString path_;
  bool use_keychain_;
  QMap<QString, QString> secrets_;
};

}  // namespace device
