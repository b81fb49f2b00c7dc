// An HTTP/1.1 server that judges each request by its head before it reads the body, keeps its
// connections within caps, and closes those that send nothing or trickle.
#pragma once

#include <QTcpServer>
#include <memory>

#include "platform/engine/scheduler.h"
#include "platform/http/connection_gate.h"
#include "platform/http/request_parser.h"

namespace http {

// Hands the answer back once, on the main loop, at any later time.
using Reply = std::function<void(Response)>;
using AsyncHandler = std::function<void(const Request&, Reply)>;

struct ServerLimits {
  ConnectionLimits connections;
  // Every request passes it; without one, bodies of up to `kDefaultLargestBody` are taken.
  RequestParser::Admission admission;
  // Bodies larger than `kSmallBody` that are being read at the same time take no more than this.
  qsizetype bodies_in_flight = 32 << 20;
  // A request's head has this long in all from its first byte, however it is sent.
  double head_seconds = 5;
};

inline constexpr qsizetype kDefaultLargestBody = 64 * 1024;
inline constexpr qsizetype kSmallBody = 64 * 1024;

class Server {
 public:
  // Serves the connections of `listener`, which may speak TLS. Time-outs go by `clock`.
  Server(std::unique_ptr<QTcpServer> listener, AsyncHandler handler, engine::Scheduler& clock,
         ServerLimits limits = {});
  // Answers each request at once.
  Server(std::unique_ptr<QTcpServer> listener, Handler handler, engine::Scheduler& clock,
         ServerLimits limits = {});
  ~Server();
  Q_DISABLE_COPY_MOVE(Server)

  quint16 port() const { return listener_->serverPort(); }
  int connections() const { return gate_.open(); }

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  ConnectionGate gate_;
  std::unique_ptr<QTcpServer> listener_;
};

}  // namespace http
