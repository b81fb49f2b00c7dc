/*
 * Keeps messages as lines of JSON, appended to the file or to in_memory_, and parses them all anew
 * at each reading.
 */
#include "services/store/outbox.h"

#include "services/store/secrets.h"

namespace rummy::services {

void Outbox::Add(const Message& message) {
  const QByteArray line = json::ToJson(message) + '\n';
  if (path_.isEmpty()) {
    in_memory_ += line;
  } else {
    AppendToPrivateFile(path_, line);
  }
}

std::vector<Message> Outbox::Messages() const {
  std::vector<Message> messages;
  // Splitting leaves an empty piece after the last newline; pieces that do not parse as a message
  // are passed over.
  for (const QByteArray& line : (path_.isEmpty() ? in_memory_ : ReadFile(path_)).split('\n')) {
    if (const auto message = json::FromJson<Message>(line)) messages.push_back(*message);
  }
  return messages;
}

}  // namespace rummy::services
