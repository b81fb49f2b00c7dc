// An HTTP/1.1 server that refuses an oversized request before it has read the body.
#pragma once

#include <QHostAddress>
#include <QSslConfiguration>
#include <QTcpServer>
#include <memory>
#include <optional>

#include "platform/http/http.h"

namespace http {

class Server {
 public:
  Server(Handler handler, qsizetype largest_body)
      : handler_(std::move(handler)), largest_body_(largest_body) {}

  // Gives the reason when it cannot listen. Port 0 takes any free one.
  std::optional<QString> Listen(const QHostAddress& address, quint16 port,
                                const std::optional<QSslConfiguration>& tls = std::nullopt);
  quint16 port() const { return listener_ ? listener_->serverPort() : 0; }

 private:
  Handler handler_;
  qsizetype largest_body_;
  std::unique_ptr<QTcpServer> listener_;
};

}  // namespace http
