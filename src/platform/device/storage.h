// What the device keeps between runs: plain preferences, and secrets that only this app may read.
#pragma once

#include <QString>
#include <QVariant>

namespace device {

class Preferences {
 public:
  virtual ~Preferences() = default;

  // An invalid value when the key is missing.
  virtual QVariant Get(const QString& key) const = 0;
  virtual void Set(const QString& key, const QVariant& value) = 0;
  virtual void Remove(const QString& key) = 0;
  virtual void Save() = 0;

  bool Has(const QString& key) const { return Get(key).isValid(); }
  int GetInt(const QString& key, int fallback = 0) const {
    return Has(key) ? Get(key).toInt() : fallback;
  }
  float GetFloat(const QString& key, float fallback = 0) const {
    return Has(key) ? Get(key).toFloat() : fallback;
  }
  QString GetString(const QString& key) const { return Get(key).toString(); }
};

class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // Empty when the key is missing.
  virtual QString Read(const QString& key) const = 0;
  virtual void Write(const QString& key, const QString& secret) = 0;
  virtual void Remove(const QString& key) = 0;
};

}  // namespace device
