// A desktop gets no text messages, so this reads those that the local services would have sent.
#pragma once

#include "platform/device/sms_listener.h"
#include "platform/engine/tasks.h"

namespace device {

class OutboxSmsListener final : public SmsListener {
 public:
  // Each line of `outbox` is a JSON object with "time" (milliseconds), "to" and "text".
  OutboxSmsListener(engine::Scheduler& scheduler, QString outbox)
      : tasks_(scheduler), outbox_(std::move(outbox)) {}

  void Start(const QString& number, const QString& pattern, Callback on_code) override;
  void Stop() override { listening_.Stop(); }

 private:
  engine::Routine Listen(QString number, QString pattern, Callback on_code);
  QString LatestMessage(const QString& number, const QDateTime& since) const;

  engine::Tasks tasks_;
  engine::TaskHandle listening_;
  QString outbox_;
};

}  // namespace device
