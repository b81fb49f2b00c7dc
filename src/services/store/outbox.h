// Stands in for the SMS and mail gateways: messages go to a file that only its owner can read.
#pragma once

#include <vector>

#include "platform/json/record.h"

namespace rummy::services {

struct Message {
  double time = 0;  // Milliseconds since 1970.
  QString channel;  // "sms" or "mail".
  QString to;
  QString text;

  JSON_FIELDS(time, channel, to, text)
};

class Outbox {
 public:
  // The file holds one JSON object a line. An empty path keeps the lines in memory.
  explicit Outbox(QString path) : path_(std::move(path)) {}

  void Add(const Message& message);
  // Oldest first.
  std::vector<Message> Messages() const;

 private:
  QString path_;
  QByteArray in_memory_;
};

}  // namespace rummy::services
