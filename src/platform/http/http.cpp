/*
 * Builds the common requests and reads headers and errors out of either side's messages through
 * one shared lookup.
 */
#include "platform/http/http.h"

namespace http {
namespace {

// The match is exact, so `name` must be in lower case; a missing header and an empty one give the
// same result.
QByteArray Find(const Headers& headers, const QByteArray& name) {
  const auto found = headers.find(name);
  return found == headers.end() ? QByteArray() : found->second;
}

}  // namespace

QByteArray Request::Header(const QByteArray& name) const {
  return Find(headers, name);
}

QByteArray Response::Header(const QByteArray& name) const {
  return Find(headers, name);
}

QString Response::Error() const {
  if (Ok()) return {};
  // Status 404 gives "HTTP 404", while status 0 gives the recorded failure.
  return Answered() ? QString("HTTP %1").arg(status) : failure;
}

Request Get(const QUrl& url, double timeout_seconds) {
  return {.url = url, .timeout_seconds = timeout_seconds};
}

Request Post(const QUrl& url, const QByteArray& content_type, QByteArray body,
             double timeout_seconds) {
  return {"POST", url, {{"content-type", content_type}}, std::move(body), timeout_seconds};
}

}  // namespace http
