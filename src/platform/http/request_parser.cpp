/*
 * Cuts the byte stream of a connection into requests. `Feed` gathers bytes; `Next` parses a head
 * once it is complete, keeps that request pending until its body is there, and then hands it out.
 * Bytes beyond it stay in the buffer, so requests that arrive together come out one per call. A
 * fault is never reset and ends the parsing for good.
 */
#include "platform/http/request_parser.h"

#include <QList>

namespace http {
namespace {

constexpr QByteArrayView kEndOfHead = "\r\n\r\n";

bool IsDigits(const QByteArray& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

RequestParser::Admission BodiesUpTo(qsizetype largest) {
  return
      [largest](const Request&, qsizetype length) { return length > largest ? kBodyTooLarge : 0; };
}

RequestParser::RequestParser(qsizetype largest_body) : admission_(BodiesUpTo(largest_body)) {}

void RequestParser::Feed(const QByteArray& bytes) {
  if (!fault_) buffer_ += bytes;
}

std::optional<Request> RequestParser::Next() {
  if (!fault_ && !pending_) ReadHead();
  if (fault_ || !pending_ || buffer_.size() < body_length_) return std::nullopt;
  pending_->body = buffer_.left(body_length_);
  buffer_.remove(0, body_length_);
  return std::exchange(pending_, std::nullopt);
}

void RequestParser::ReadHead() {
  const qsizetype end = buffer_.indexOf(kEndOfHead);
  // While the end of the head is missing, all that has been buffered counts, which keeps an
  // endless head from growing the buffer.
  if ((end < 0 ? buffer_.size() : end) > kLargestHead) {
    fault_ = kHeadTooLarge;
  } else if (end >= 0) {
    fault_ = ParseHead(buffer_.left(end));
    buffer_.remove(0, end + kEndOfHead.size());
  }
}

int RequestParser::ParseHead(const QByteArray& head) {
  QByteArrayList lines = head.split('\n');
  // The one extra line is the request line.
  if (lines.size() > kMostHeaders + 1) return kHeadTooLarge;
  const QByteArrayList start = lines.takeFirst().trimmed().split(' ');
  if (start.size() != 3 || !start[1].startsWith('/') || !start[2].startsWith("HTTP/1.")) {
    return kBadRequest;
  }
  Request request{.method = start[0], .url = QUrl::fromEncoded(start[1])};
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 1) return kBadRequest;
    // Repeated headers are one list, which also makes two lengths an unreadable length.
    QByteArray& value = request.headers[line.left(colon).toLower()];
    value += (value.isEmpty() ? "" : ", ") + line.mid(colon + 1).trimmed();
  }
  if (request.headers.contains("transfer-encoding")) return kLengthRequired;

  const QByteArray length =
      request.headers.contains("content-length") ? request.Header("content-length") : "0";
  // Digits alone are let through because the conversion below would also take a sign, as in "+5"
  // or "-5".
  if (!IsDigits(length)) return kBadRequest;
  bool fits = false;
  body_length_ = length.toLongLong(&fits);
  // With digits only, the conversion can fail only by overflow, hence the status for size.
  if (!fits) return kBodyTooLarge;
  // Asked before the request becomes pending, so a refused one is never handed out.
  if (const int refusal = admission_(request, body_length_)) return refusal;
  pending_ = std::move(request);
  return 0;
}

}  // namespace http
