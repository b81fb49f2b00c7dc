#include "platform/http/http.h"

namespace http {

QByteArray Request::Header(const QByteArray& name) const {
  const auto found = headers.find(name);
  return found == headers.end() ? QByteArray() : found->second;
}

QString Response::Error() const {
  if (Ok()) return {};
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
