#include "platform/http/network_client.h"

#include <QNetworkReply>
#include <QTimer>

namespace http {
namespace {

constexpr qint64 kLargestBodyBytes = 256 << 20;

Response Read(QNetworkReply& reply) {
  if (reply.error() == QNetworkReply::OperationCanceledError) return {.failure = kTimeoutError};
  // Qt numbers the faults of the connection below those that an HTTP status stands for.
  const bool broken =
      reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
  Response response{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
  if (broken || !response.Answered()) return {.failure = kUnreachableError};
  for (const auto& [name, value] : reply.rawHeaderPairs()) response.headers[name.toLower()] = value;
  response.body = reply.readAll();
  return response;
}

}  // namespace

NetworkClient::~NetworkClient() {
  for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>()) reply->disconnect(&manager_);
}

void NetworkClient::Send(const Request& request, Callback done) {
  QNetworkRequest outgoing(request.url);
  for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
  outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

  // Addresses come from replies too, and Qt would just as well open a local file.
  if (!QStringList{"http", "https"}.contains(request.url.scheme())) outgoing.setUrl({});
  QNetworkReply* reply = request.method == "GET"
                             ? manager_.get(outgoing)
                             : manager_.sendCustomRequest(outgoing, request.method, request.body);

  // The timer dies with its reply; a free-standing one would wait out the whole timeout after a
  // quick answer, and a busy server makes hundreds of requests a second.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  deadline->start(qRound(request.timeout_seconds * 1000));
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
    if (received > kLargestBodyBytes) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, &manager_, [reply, done = std::move(done)] {
    reply->deleteLater();
    done(Read(*reply));
  });
}

}  // namespace http
