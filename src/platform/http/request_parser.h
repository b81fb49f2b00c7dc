// Reads HTTP/1.1 requests from the bytes of one connection, within fixed bounds.
#pragma once

#include <functional>
#include <optional>

#include "platform/http/http.h"

namespace http {

class RequestParser {
 public:
  // Decides on a request from its head and the body length that it announces, before any of the
  // body is read: 0 takes it, a status refuses it.
  using Admission = std::function<int(const Request& head, qsizetype body_length)>;

  static constexpr qsizetype kLargestHead = 16 * 1024;
  static constexpr int kMostHeaders = 64;

  explicit RequestParser(Admission admission) : admission_(std::move(admission)) {}
  // Takes bodies up to `largest_body` on every path.
  explicit RequestParser(qsizetype largest_body);

  // Bytes that come after a fault are dropped.
  void Feed(const QByteArray& bytes);
  // The next request, once it is whole. Its address holds only a path and a query.
  std::optional<Request> Next();
  // The status that says why the connection is unusable; 0 while all is well.
  int fault() const { return fault_; }
  // Whether a head has been taken whose body has yet to arrive, and how long that body is.
  bool ReadingBody() const { return pending_.has_value(); }
  qsizetype body_length() const { return body_length_; }
  // Whether any byte of a next request has come.
  bool Started() const { return pending_ || !buffer_.isEmpty(); }

 private:
  void ReadHead();
  int ParseHead(const QByteArray& head);

  Admission admission_;
  QByteArray buffer_;
  std::optional<Request> pending_;
  qsizetype body_length_ = 0;
  int fault_ = 0;
};

// Takes bodies up to `largest` on every path.
RequestParser::Admission BodiesUpTo(qsizetype largest);

}  // namespace http
