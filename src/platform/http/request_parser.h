// Reads HTTP/1.1 requests from the bytes of one connection, within fixed bounds.
#pragma once

#include <optional>

#include "platform/http/http.h"

namespace http {

class RequestParser {
 public:
  explicit RequestParser(qsizetype largest_body) : largest_body_(largest_body) {}

  // Bytes that come after a fault are dropped.
  void Feed(const QByteArray& bytes);
  // The next request, once it is whole. Its address holds only a path and a query.
  std::optional<Request> Next();
  // The status that says why the connection is unusable; 0 while all is well.
  int fault() const { return fault_; }

 private:
  void ReadHead();
  int ParseHead(const QByteArray& head);

  qsizetype largest_body_;
  QByteArray buffer_;
  std::optional<Request> pending_;
  qsizetype body_length_ = 0;
  int fault_ = 0;
};

}  // namespace http
