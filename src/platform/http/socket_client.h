// The HTTP/1.1 client of the programs. It runs on the loop of the thread that made it, and keeps
// its connections open for the requests that follow, a few to each host, and follows moved answers.
#pragma once

#include <QObject>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/tasks.h"
#include "platform/http/http.h"

namespace http {

class SocketClient final : public Client {
 public:
  // The timeouts and the closing of idle connections go by the clock of `scheduler`.
  explicit SocketClient(engine::Scheduler& scheduler) : tasks_(scheduler) {}
  ~SocketClient() override;
  Q_DISABLE_COPY_MOVE(SocketClient)

  void Send(const Request& request, Callback done) override;

 private:
  class Connection;
  struct Exchange;
  // The connections to one scheme, host and port, and the requests that wait for one of them.
  struct Pool {
    QString key;
    QString host;
    quint16 port = 0;
    bool secure = false;
    QByteArray host_header;
    std::vector<Connection*> connections;  // The most recently used last.
    std::deque<std::shared_ptr<Exchange>> queue;
    bool dispatching = false;
    bool again = false;
  };

  // Follows moved answers while `redirects_left` allows.
  void Dispatch(const Request& request, Callback done, int redirects_left);
  Pool& PoolFor(const QUrl& url);
  // Hands waiting requests to connections, and forgets the pool once nothing is left in it.
  void Settle(Pool& pool);
  bool Step(Pool& pool);
  void Open(Pool& pool, std::shared_ptr<Exchange> exchange);
  void Start(Connection& connection, std::shared_ptr<Exchange> exchange);
  void Write(Connection& connection);
  void OnRead(Connection& connection);
  void OnClosed(Connection& connection);
  void Complete(Connection& connection, Response response);
  void Rest(Connection& connection);
  void Discard(Connection& connection);
  void Expire(const std::weak_ptr<Exchange>& exchange);
  // Answers on a later turn of the loop, where the caller may do anything, even destroy this.
  void Finish(Exchange& exchange, Response response);

  std::map<QString, Pool> pools_;
  engine::Tasks tasks_;
  // Holds the connections, so that one dropped inside its own socket's signal outlives it.
  QObject owner_;
};

}  // namespace http
