#include "platform/http/socket_client.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <optional>

#include "platform/http/response_parser.h"

namespace http {
namespace {

constexpr qsizetype kLargestBody = 256 << 20;
// As browsers do: more would only crowd the host, and the rest wait their turn.
constexpr int kConnectionsPerHost = 6;
// Well within the time after which servers commonly close a quiet connection themselves.
constexpr double kIdleSeconds = 30;
constexpr quint16 kHttpPort = 80;
constexpr quint16 kHttpsPort = 443;
// Pictures and pages elsewhere may move; a loop of moves ends here.
constexpr int kMostRedirects = 10;

// A header that holds a line break would end the head early and start another request.
bool IsSafe(const Headers& headers) {
  const auto broken = [](const QByteArray& text) {
    return text.isEmpty() || text.contains('\r') || text.contains('\n');
  };
  return std::ranges::none_of(headers, [&](const auto& header) {
    return broken(header.first) || header.first.contains(':') ||
           (!header.second.isEmpty() && broken(header.second));
  });
}

QByteArray Serialize(const Request& request, const QByteArray& host_header) {
  QUrl target = request.url;
  QUrl::FormattingOptions format =
      QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded;
  if (target.path().isEmpty()) {
    target.setPath("/");
  } else {
    format |= QUrl::NormalizePathSegments;
  }
  QByteArray text = request.method + ' ' + target.toEncoded(format) + " HTTP/1.1\r\n";
  text += "host: " + host_header + "\r\n";
  for (const auto& [name, value] : request.headers) {
    if (name == "host" || name == "content-length") continue;
    text += name + ": " + value + "\r\n";
  }
  const bool carries_body = !request.body.isEmpty() || request.method == "POST" ||
                            request.method == "PUT" || request.method == "PATCH";
  if (carries_body) text += "content-length: " + QByteArray::number(request.body.size()) + "\r\n";
  return text + "\r\n" + request.body;
}

// Where a moved answer points, followed as browsers follow it: a 303, or a 301 or 302 after a POST,
// is fetched with a GET and no body. A secure request never moves to a plain address, and what
// proves who the caller is stays with the host it was meant for.
std::optional<Request> Redirected(const Request& request, const Response& response) {
  constexpr int kMoves[] = {301, 302, 303, 307, 308};
  if (std::ranges::find(kMoves, response.status) == std::end(kMoves)) return std::nullopt;
  const QByteArray location = response.Header("location");
  if (location.isEmpty()) return std::nullopt;
  const QUrl target = request.url.resolved(QUrl::fromEncoded(location));
  if (!target.isValid() || (request.url.scheme() == "https" && target.scheme() != "https")) {
    return std::nullopt;
  }
  Request next = request;
  next.url = target;
  const bool to_get =
      response.status == 303 ||
      ((response.status == 301 || response.status == 302) && request.method == "POST");
  if (to_get && request.method != "HEAD") {
    next.method = "GET";
    next.body.clear();
    next.headers.erase("content-type");
  }
  if (target.host() != request.url.host() || target.port() != request.url.port() ||
      target.scheme() != request.url.scheme()) {
    next.headers.erase("authorization");
    next.headers.erase("cookie");
  }
  return next;
}

}  // namespace

struct SocketClient::Exchange {
  Pool* pool = nullptr;
  QByteArray bytes;
  bool head_only = false;
  bool close_after = false;
  Callback done;
  engine::TaskHandle deadline;
  Connection* connection = nullptr;
  // Sent again after a connection that had been idle turned out to be closed. It goes only on a
  // new connection, and never a third time.
  bool retried = false;
};

class SocketClient::Connection : public QObject {
 public:
  Connection(Pool& pool, QObject* owner) : QObject(owner), pool(pool) {}
  ~Connection() override {
    idle.Stop();
    if (socket) socket->disconnect(this);
  }

  Pool& pool;
  QTcpSocket* socket = nullptr;  // A child.
  ResponseParser parser{kLargestBody};
  std::shared_ptr<Exchange> current;
  engine::TaskHandle idle;
  int answered = 0;
  bool heard = false;  // Some of the answer to `current` has arrived.
};

SocketClient::~SocketClient() {
  tasks_.Close();
}

void SocketClient::Send(const Request& request, Callback done) {
  Dispatch(request, std::move(done), kMostRedirects);
}

void SocketClient::Dispatch(const Request& request, Callback done, int redirects_left) {
  if (redirects_left > 0) {
    // Answers come on a later turn of the loop, by way of `tasks_`, which dies with this client.
    done = [this, request, done = std::move(done), redirects_left](const Response& response) {
      if (std::optional<Request> next = Redirected(request, response)) {
        return Dispatch(*next, done, redirects_left - 1);
      }
      done(response);
    };
  }
  const QString scheme = request.url.scheme();
  // Addresses come from replies too, and nothing but the web is to be reached through them.
  if ((scheme != "http" && scheme != "https") || request.url.host().isEmpty() ||
      !request.url.isValid() || !IsSafe(request.headers) || request.method.isEmpty()) {
    tasks_.Invoke(0, [done = std::move(done)] { done({.failure = kUnreachableError}); });
    return;
  }
  Pool& pool = PoolFor(request.url);
  auto exchange = std::make_shared<Exchange>(Exchange{
      .pool = &pool,
      .bytes = Serialize(request, pool.host_header),
      .head_only = request.method == "HEAD",
      .close_after = request.Header("connection").toLower() == "close",
      .done = std::move(done),
  });
  exchange->deadline = tasks_.Invoke(request.timeout_seconds,
                                     [this, weak = std::weak_ptr(exchange)] { Expire(weak); });
  pool.queue.push_back(std::move(exchange));
  Settle(pool);
}

SocketClient::Pool& SocketClient::PoolFor(const QUrl& url) {
  const bool secure = url.scheme() == "https";
  const quint16 port = url.port(secure ? kHttpsPort : kHttpPort);
  QByteArray host_header = url.host(QUrl::FullyEncoded).toUtf8();
  if (host_header.contains(':')) host_header = '[' + host_header + ']';
  if (port != (secure ? kHttpsPort : kHttpPort)) host_header += ':' + QByteArray::number(port);
  const QString key = url.scheme() + "://" + host_header;
  const auto [found, added] = pools_.try_emplace(key);
  if (added) {
    found->second = Pool{.key = key,
                         .host = url.host(),
                         .port = port,
                         .secure = secure,
                         .host_header = std::move(host_header)};
  }
  return found->second;
}

void SocketClient::Settle(Pool& pool) {
  // A socket may fail inside a call that hands it a request, and come back here.
  if (pool.dispatching) {
    pool.again = true;
    return;
  }
  pool.dispatching = true;
  do {
    pool.again = false;
    while (Step(pool)) {
    }
  } while (pool.again);
  pool.dispatching = false;
  if (pool.connections.empty() && pool.queue.empty()) pools_.erase(pools_.find(pool.key));
}

bool SocketClient::Step(Pool& pool) {
  if (pool.queue.empty()) return false;
  const auto idle = std::ranges::find_if(pool.connections.rbegin(), pool.connections.rend(),
                                         [](const Connection* c) { return !c->current; });
  const bool has_idle = idle != pool.connections.rend();
  const bool room = std::ssize(pool.connections) < kConnectionsPerHost;
  if ((has_idle && !pool.queue.front()->retried) || room) {
    // Out of the queue first: a socket that fails at once puts a request sent again at its head.
    std::shared_ptr<Exchange> exchange = std::move(pool.queue.front());
    pool.queue.pop_front();
    if (has_idle && !exchange->retried) {
      Start(**idle, std::move(exchange));
    } else {
      Open(pool, std::move(exchange));
    }
    return true;
  }
  // A request sent again needs a new connection, so an idle one makes room for it.
  if (has_idle) {
    Discard(**idle);
    return true;
  }
  return false;
}

void SocketClient::Open(Pool& pool, std::shared_ptr<Exchange> exchange) {
  auto* connection = new Connection(pool, &owner_);
  pool.connections.push_back(connection);
  exchange->connection = connection;
  connection->current = std::move(exchange);
  const auto ready = [this, connection] {
    connection->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Write(*connection);
  };
  QSslSocket* secure = pool.secure ? new QSslSocket(connection) : nullptr;
  QTcpSocket* socket = secure ? secure : new QTcpSocket(connection);
  connection->socket = socket;
  if (secure) {
    QObject::connect(secure, &QSslSocket::encrypted, connection, ready);
  } else {
    QObject::connect(socket, &QTcpSocket::connected, connection, ready);
  }
  QObject::connect(socket, &QTcpSocket::readyRead, connection,
                   [this, connection] { OnRead(*connection); });
  QObject::connect(socket, &QTcpSocket::errorOccurred, connection,
                   [this, connection] { OnClosed(*connection); });
  QObject::connect(socket, &QTcpSocket::disconnected, connection,
                   [this, connection] { OnClosed(*connection); });
  if (secure) {
    secure->connectToHostEncrypted(pool.host, pool.port);
  } else {
    socket->connectToHost(pool.host, pool.port);
  }
}

void SocketClient::Start(Connection& connection, std::shared_ptr<Exchange> exchange) {
  connection.idle.Stop();
  exchange->connection = &connection;
  connection.current = std::move(exchange);
  Write(connection);
}

void SocketClient::Write(Connection& connection) {
  connection.heard = false;
  connection.parser.Expect(connection.current->head_only);
  connection.socket->write(connection.current->bytes);
  // On its way before the loop turns again; a failure here comes back through `OnClosed`.
  connection.socket->flush();
}

void SocketClient::OnRead(Connection& connection) {
  Pool& pool = connection.pool;
  const QByteArray bytes = connection.socket->readAll();
  if (!connection.current) {
    // Nobody asked: the connection is out of step with its peer.
    Discard(connection);
    return Settle(pool);
  }
  connection.heard = connection.heard || !bytes.isEmpty();
  connection.parser.Feed(bytes);
  std::optional<Response> response = connection.parser.Next();
  if (response) return Complete(connection, std::move(*response));
  if (connection.parser.fault() == ResponseParser::Fault::None) return;
  const std::shared_ptr<Exchange> exchange = std::move(connection.current);
  const bool too_large = connection.parser.fault() == ResponseParser::Fault::TooLarge;
  Discard(connection);
  Finish(*exchange, {.failure = too_large ? kTooLargeError : kUnreachableError});
  Settle(pool);
}

void SocketClient::OnClosed(Connection& connection) {
  Pool& pool = connection.pool;
  const std::shared_ptr<Exchange> exchange = std::move(connection.current);
  if (!exchange) {
    Discard(connection);
    return Settle(pool);
  }
  const QByteArray rest = connection.socket->readAll();
  connection.heard = connection.heard || !rest.isEmpty();
  connection.parser.Feed(rest);
  // An answer without a length ends where the connection does.
  std::optional<Response> response = connection.parser.End();
  const bool stale = connection.answered > 0 && !connection.heard;
  const bool too_large = connection.parser.fault() == ResponseParser::Fault::TooLarge;
  Discard(connection);
  if (response) {
    Finish(*exchange, std::move(*response));
  } else if (stale && !exchange->retried) {
    // The peer had closed the idle connection as the request went out, so it never saw it.
    exchange->retried = true;
    pool.queue.push_front(exchange);
  } else {
    Finish(*exchange, {.failure = too_large ? kTooLargeError : kUnreachableError});
  }
  Settle(pool);
}

void SocketClient::Complete(Connection& connection, Response response) {
  Pool& pool = connection.pool;
  const std::shared_ptr<Exchange> exchange = std::move(connection.current);
  ++connection.answered;
  if (connection.parser.keep_alive() && !exchange->close_after) {
    Rest(connection);
  } else {
    Discard(connection);
  }
  Finish(*exchange, std::move(response));
  Settle(pool);
}

void SocketClient::Rest(Connection& connection) {
  Pool& pool = connection.pool;
  std::erase(pool.connections, &connection);
  pool.connections.push_back(&connection);
  connection.idle = tasks_.Invoke(kIdleSeconds, [this, &connection] {
    Pool& pool = connection.pool;
    Discard(connection);
    Settle(pool);
  });
}

void SocketClient::Discard(Connection& connection) {
  std::erase(connection.pool.connections, &connection);
  if (connection.current) connection.current->connection = nullptr;
  connection.current.reset();
  connection.idle.Stop();
  connection.socket->disconnect(&connection);
  // Closing would wait to hand over what is unsent, to a peer that may never read it.
  connection.socket->abort();
  connection.deleteLater();
}

void SocketClient::Expire(const std::weak_ptr<Exchange>& weak) {
  const std::shared_ptr<Exchange> exchange = weak.lock();
  if (!exchange || !exchange->done) return;
  Pool& pool = *exchange->pool;
  if (exchange->connection) {
    Discard(*exchange->connection);
  } else {
    std::erase(pool.queue, exchange);
  }
  Finish(*exchange, {.failure = kTimeoutError});
  Settle(pool);
}

void SocketClient::Finish(Exchange& exchange, Response response) {
  exchange.deadline.Stop();
  exchange.connection = nullptr;
  tasks_.Invoke(0, [done = std::exchange(exchange.done, {}), response = std::move(response)] {
    done(response);
  });
}

}  // namespace http
