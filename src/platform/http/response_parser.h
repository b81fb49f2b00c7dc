// Reads the HTTP/1.1 answers that arrive on one connection, one request at a time, within fixed
// bounds.
#pragma once

#include <optional>

#include "platform/http/http.h"

namespace http {

class ResponseParser {
 public:
  enum class Fault { None, Malformed, TooLarge };

  explicit ResponseParser(qsizetype largest_body) : largest_body_(largest_body) {}

  // Begins on the answer to the request just sent. The answer to a HEAD has no body.
  void Expect(bool head_only);
  void Feed(QByteArrayView bytes);
  // The answer, once it is whole.
  std::optional<Response> Next();
  // The peer has closed: an answer that runs to the end of the connection is whole now.
  std::optional<Response> End();

  Fault fault() const { return fault_; }
  // Whether the connection may carry another request after the answer that `Next` gave. Bytes
  // beyond that answer belong to no request, so they make the connection unusable.
  bool keep_alive() const { return keep_alive_ && buffer_.isEmpty(); }

 private:
  enum class Stage { Idle, Head, Sized, ChunkSize, ChunkData, ChunkEnd, Trailers, UntilClose };

  bool ReadHead();
  Fault ParseHead(const QByteArray& head);
  bool ReadChunkSize();
  // Takes what comes before `end`, and `end`; nothing while `end` has not come. More than
  // `largest` bytes before it is the fault `too_long`.
  std::optional<QByteArray> TakeUntil(QByteArrayView end, qsizetype largest, Fault too_long);
  // Moves up to `remaining_` bytes of the buffer into the body.
  void TakeBody();
  std::optional<Response> Deliver();
  std::nullopt_t Fail(Fault fault);

  qsizetype largest_body_;
  QByteArray buffer_;
  Stage stage_ = Stage::Idle;
  bool head_only_ = false;
  Response response_;
  qsizetype remaining_ = 0;
  bool keep_alive_ = false;
  Fault fault_ = Fault::None;
};

}  // namespace http
