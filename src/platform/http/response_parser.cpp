/*
 * Reads answers as a state machine over one buffer. `Expect` must come before each answer and sets
 * the stage to the head; the head then decides how the body is framed: not at all, by length, in
 * chunks or by the end of the connection. `Next` moves through the stages as far as the bytes
 * reach and can be called again after each `Feed`, while `End` completes an answer that only the
 * closing of the connection ends. A fault stops everything and lasts as long as the parser.
 */
#include "platform/http/response_parser.h"

#include <QList>

namespace http {
namespace {

constexpr qsizetype kLargestHead = 64 * 1024;
// A chunk's size in hexadecimal, and the extensions that may follow it.
constexpr qsizetype kLargestChunkLine = 1024;
constexpr QByteArrayView kEndOfLine = "\r\n";
constexpr QByteArrayView kEndOfHead = "\r\n\r\n";

bool IsDigits(const QByteArray& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Compares whole items without regard to case: "Keep-Alive, Close" has the token "close", but
// "closed" does not.
bool HasToken(const QByteArray& list, QByteArrayView token) {
  return std::ranges::any_of(list.split(','), [token](const QByteArray& item) {
    return item.trimmed().compare(token, Qt::CaseInsensitive) == 0;
  });
}

}  // namespace

// The buffer and the fault are left alone, so a parser that has failed cannot be revived by
// expecting another answer.
void ResponseParser::Expect(bool head_only) {
  stage_ = Stage::Head;
  head_only_ = head_only;
  response_ = {};
  keep_alive_ = false;
}

void ResponseParser::Feed(QByteArrayView bytes) {
  if (fault_ == Fault::None) buffer_.append(bytes);
}

std::optional<Response> ResponseParser::Next() {
  while (fault_ == Fault::None) {
    switch (stage_) {
      case Stage::Idle:
        return std::nullopt;
      case Stage::Head:
        if (!ReadHead()) return std::nullopt;
        // A head that leaves the stage idle is a whole answer without a body. An interim one
        // leaves the stage at the head, and the loop goes on to read the next head.
        if (stage_ == Stage::Idle) return Deliver();
        break;
      case Stage::Sized:
        TakeBody();
        if (remaining_ > 0) return std::nullopt;
        return Deliver();
      case Stage::ChunkSize:
        if (!ReadChunkSize()) return std::nullopt;
        break;
      case Stage::ChunkData:
        TakeBody();
        if (remaining_ > 0) return std::nullopt;
        stage_ = Stage::ChunkEnd;
        break;
      case Stage::ChunkEnd:
        if (buffer_.size() < kEndOfLine.size()) return std::nullopt;
        if (!buffer_.startsWith(kEndOfLine)) return Fail(Fault::Malformed);
        buffer_.remove(0, kEndOfLine.size());
        stage_ = Stage::ChunkSize;
        break;
      case Stage::Trailers: {
        // Trailers carry nothing that this side reads, so they are only skipped.
        if (buffer_.startsWith(kEndOfLine)) {
          buffer_.remove(0, kEndOfLine.size());
          return Deliver();
        }
        // After the last chunk comes either a bare line end, handled above, or trailer lines
        // closed by an empty line. A lone carriage return matches neither and waits for more
        // bytes.
        if (!TakeUntil(kEndOfHead, kLargestHead, Fault::TooLarge)) return std::nullopt;
        return Deliver();
      }
      case Stage::UntilClose:
        // Checked before the bytes are moved, so the body never exceeds its limit. Nothing is
        // delivered here, as only `End` can tell that the body is complete.
        if (response_.body.size() + buffer_.size() > largest_body_) return Fail(Fault::TooLarge);
        response_.body += std::exchange(buffer_, {});
        return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<Response> ResponseParser::End() {
  // Runs first so that bytes still in the buffer reach the body and are held to the limit. After
  // that, an answer in any other stage was cut short and is not delivered.
  if (std::optional<Response> whole = Next()) return whole;
  if (fault_ != Fault::None || stage_ != Stage::UntilClose) return std::nullopt;
  return Deliver();
}

bool ResponseParser::ReadHead() {
  const std::optional<QByteArray> head = TakeUntil(kEndOfHead, kLargestHead, Fault::TooLarge);
  if (!head) return false;
  const Fault fault = ParseHead(*head);
  if (fault != Fault::None) Fail(fault);
  return fault == Fault::None;
}

ResponseParser::Fault ResponseParser::ParseHead(const QByteArray& head) {
  QByteArrayList lines = head.split('\n');
  const QByteArray start = lines.takeFirst().trimmed();
  const QByteArray version = start.left(start.indexOf(' '));
  const QByteArray code = start.mid(version.size() + 1, 3);
  // In "HTTP/1.1 200 OK" the version takes 8 characters and the code the next 3 after a blank, so
  // the character at index 12 must be a blank. A line that ends after the code passes; "2000" does
  // not.
  if ((version != "HTTP/1.1" && version != "HTTP/1.0") || !IsDigits(code) ||
      (start.size() > version.size() + 4 && start[version.size() + 4] != ' ')) {
    return Fault::Malformed;
  }
  Response response{code.toInt()};
  // Status 101 would switch the connection to another protocol, which this parser cannot follow.
  if (response.status < 100 || response.status > 599 || response.status == 101) {
    return Fault::Malformed;
  }
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 1) return Fault::Malformed;
    // Repeated headers are one list, which also makes two lengths an unreadable length.
    QByteArray& value = response.headers[line.left(colon).trimmed().toLower()];
    value += (value.isEmpty() ? "" : ", ") + line.mid(colon + 1).trimmed();
  }
  // An interim answer comes before the real one, which follows on the same connection.
  if (response.status < 200) return Fault::None;

  const QByteArray connection = response.Header("connection");
  // HTTP/1.1 keeps connections open unless told otherwise, and HTTP/1.0 closes them unless told
  // otherwise.
  keep_alive_ =
      version == "HTTP/1.1" ? !HasToken(connection, "close") : HasToken(connection, "keep-alive");
  const bool has_length = response.headers.contains("content-length");
  const bool has_coding = response.headers.contains("transfer-encoding");
  response_ = std::move(response);
  // This comes before the framing headers because such answers may announce a length, yet no body
  // follows; waiting for one would stall the connection.
  if (head_only_ || response_.status == kNoContent || response_.status == 304) {
    stage_ = Stage::Idle;
  } else if (has_coding) {
    // A length beside a coding is how one answer is smuggled inside another.
    if (has_length || response_.Header("transfer-encoding").toLower() != "chunked") {
      return Fault::Malformed;
    }
    stage_ = Stage::ChunkSize;
  } else if (has_length) {
    const QByteArray length = response_.Header("content-length");
    if (!IsDigits(length)) return Fault::Malformed;
    bool fits = false;
    remaining_ = length.toLongLong(&fits);
    if (!fits || remaining_ > largest_body_) return Fault::TooLarge;
    stage_ = Stage::Sized;
  } else {
    // The end of the connection marks the end of this body, so no further request can use it.
    keep_alive_ = false;
    stage_ = Stage::UntilClose;
  }
  return Fault::None;
}

bool ResponseParser::ReadChunkSize() {
  const std::optional<QByteArray> line = TakeUntil(kEndOfLine, kLargestChunkLine, Fault::Malformed);
  if (!line) return false;
  // The line "1a;name=x" yields the digits "1a", a chunk of 26 bytes.
  const QByteArray digits = line->split(';').first().trimmed();
  const bool hexadecimal = !digits.isEmpty() && std::ranges::all_of(digits, [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c));
  });
  bool fits = false;
  const qlonglong size = hexadecimal ? digits.toLongLong(&fits, 16) : 0;
  if (!hexadecimal || !fits) {
    Fail(Fault::Malformed);
    return false;
  }
  // Subtracting avoids the overflow that adding a huge size could cause. With a limit of 100 and
  // 90 bytes already taken, a chunk of 10 passes and one of 11 fails.
  if (size > largest_body_ - response_.body.size()) {
    Fail(Fault::TooLarge);
    return false;
  }
  remaining_ = size;
  stage_ = size == 0 ? Stage::Trailers : Stage::ChunkData;
  return true;
}

std::optional<QByteArray> ResponseParser::TakeUntil(QByteArrayView end, qsizetype largest,
                                                    Fault too_long) {
  const qsizetype found = buffer_.indexOf(end);
  // Bytes without an end in sight count in full, which bounds the buffer. Callers get nothing both
  // here and when more bytes are needed; `fault_` tells the two apart.
  if ((found < 0 ? buffer_.size() : found) > largest) return Fail(too_long);
  if (found < 0) return std::nullopt;
  QByteArray text = buffer_.left(found);
  buffer_.remove(0, found + end.size());
  return text;
}

void ResponseParser::TakeBody() {
  // With 10 bytes remaining and 4 buffered, all 4 are taken and 6 remain. If 8 come next, 6
  // complete the part and 2 stay in the buffer for the following stage.
  const qsizetype taken = std::min(remaining_, buffer_.size());
  if (taken == buffer_.size()) {
    response_.body += std::exchange(buffer_, {});
  } else {
    response_.body.append(buffer_.constData(), taken);
    buffer_.remove(0, taken);
  }
  remaining_ -= taken;
}

std::optional<Response> ResponseParser::Deliver() {
  // Back at idle, `Next` gives nothing until the next `Expect`. Bytes left in the buffer are kept,
  // which is how `keep_alive` notices them.
  stage_ = Stage::Idle;
  return std::exchange(response_, {});
}

// Returns an empty result so that callers can record the fault and leave in one statement.
std::nullopt_t ResponseParser::Fail(Fault fault) {
  fault_ = fault;
  buffer_.clear();
  return std::nullopt;
}

}  // namespace http
