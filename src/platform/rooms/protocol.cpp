/*
 * Translates between message structs and their JSON text, a two-item array of name and fields. The
 * variant's type list drives both directions, so a message type added to Request or Notice is
 * covered here without further code.
 */
#include "platform/rooms/protocol.h"

namespace rooms {
namespace {

template <class Variant>
QByteArray Encode(const Variant& any) {
  json::Writer writer;
  writer.BeginArray();
  std::visit(
      [&]<class Message>(const Message& message) {
        writer.Value(QString::fromLatin1(Message::kName.data(), Message::kName.size()));
        json::Write(writer, message);
      },
      any);
  writer.EndArray();
  return writer.Take();
}

template <class... Messages>
void Decode(const QByteArray& text, std::optional<std::variant<Messages...>>& result) {
  const json::Node node = json::Node::Parse(text).value_or(json::Node());
  // Text that does not parse becomes an empty node and stops here too.
  if (node.items().size() != 2) return;
  const std::string name = node.items()[0].Text().toStdString();
  // Tried for each message type in turn. The result is set only when the name matches and the
  // fields can be read; otherwise it stays empty, which callers take as malformed.
  const auto read = [&]<class Message>(Message message) {
    if (name == Message::kName && json::Read(node.items()[1], message)) result = std::move(message);
  };
  (read(Messages{}), ...);
}

}  // namespace

QByteArray EncodeRequest(const Request& request) {
  return Encode(request);
}

QByteArray EncodeNotice(const Notice& notice) {
  return Encode(notice);
}

std::optional<Request> DecodeRequest(const QByteArray& message) {
  std::optional<Request> request;
  Decode(message, request);
  return request;
}

std::optional<Notice> DecodeNotice(const QByteArray& message) {
  std::optional<Notice> notice;
  Decode(message, notice);
  return notice;
}

}  // namespace rooms
