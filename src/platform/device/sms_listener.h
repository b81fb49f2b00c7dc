// Reads a one-time code out of an incoming text message.
#pragma once

#include <QString>
#include <functional>

namespace device {

class SmsListener {
 public:
  static constexpr int kCodeRead = 0;
  using Callback = std::function<void(QString match, int status)>;

  virtual ~SmsListener() = default;

  // Reports the first match of `pattern` in a message to `number`, once. Replaces an earlier start.
  virtual void Start(const QString& number, const QString& pattern, Callback on_code) = 0;
  virtual void Stop() = 0;
};

}  // namespace device
