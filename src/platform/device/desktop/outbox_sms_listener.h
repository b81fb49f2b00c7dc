// Receives text messages from the outbox file of the local services: one JSON object per line.
#pragma once

#include <QTimer>

#include "platform/device/sms_listener.h"

namespace device {

class OutboxSmsListener : public SmsListener {
 public:
  explicit OutboxSmsListener(QString outbox_path);

  void Start(const QString& number, const QString& pattern, Callback on_code) override;
  void Stop() override;

  // Looks at the outbox now; a timer does so while the listener runs.
  void Poll();

 private:
  QString outbox_path_;
  QTimer timer_;
  QString number_;
  QString pattern_;
  qint64 since_ms_ = 0;
  Callback on_code_;
};

}  // namespace device
