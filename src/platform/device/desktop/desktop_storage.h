// Preferences in an INI file, and secrets in the desktop's keychain.
#pragma once

#include <QSettings>

#include "platform/device/storage.h"
#include "platform/json/node.h"

namespace device {

class DesktopPreferences final : public Preferences {
 public:
  explicit DesktopPreferences(const QString& path) : settings_(path, QSettings::IniFormat) {}

  QVariant Get(const QString& key) const override { return settings_.value(key); }
  void Set(const QString& key, const QVariant& value) override { settings_.setValue(key, value); }
  void Remove(const QString& key) override { settings_.remove(key); }
  void Save() override { settings_.sync(); }

 private:
  QSettings settings_;
};

// All secrets are one keychain entry, read once at the start so that no later call has to wait.
// Without a keychain they go into the file at `path`, which only its owner can read.
class DesktopSecrets final : public SecretStore {
 public:
  DesktopSecrets(QString path, bool use_keychain);

  QString Read(const QString& key) const override { return secrets_[key].Text(); }
  void Write(const QString& key, const QString& secret) override;
  void Remove(const QString& key) override;

 private:
  std::optional<QByteArray> ReadKeychain() const;
  void Store();

  QString path_;
  bool in_keychain_ = false;
  json::Node secrets_;
};

}  // namespace device
