// An HTTP/1.1 server that refuses an oversized request before it has read the body.
#pragma once

#include <QTcpServer>
#include <memory>

#include "platform/http/http.h"

namespace http {

class Server {
 public:
  // Serves the connections of `listener`, which may speak TLS.
  Server(std::unique_ptr<QTcpServer> listener, Handler handler, qsizetype largest_body);
  Q_DISABLE_COPY_MOVE(Server)

  quint16 port() const { return listener_->serverPort(); }

 private:
  Handler handler_;
  std::unique_ptr<QTcpServer> listener_;
};

}  // namespace http
