#include "platform/http/server.h"

#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>

namespace http {
namespace {

// Between requests.
constexpr double kIdleSeconds = 30;
// A body has this long, and as long again as it takes at the slowest rate that a phone manages.
constexpr double kBodySeconds = 15;
constexpr double kSlowestBytesPerSecond = 64 * 1024;
// Closing at once would reset a peer that is still sending, before it has read the refusal.
constexpr double kLingerSeconds = 2;
constexpr qint64 kLargestBacklog = 32 << 20;
// What the socket takes in before the connection reads it; beyond it the peer waits.
constexpr qint64 kReadBuffer = 256 * 1024;

QByteArray ReasonOf(int status) {
  static const std::map<int, QByteArray> reasons = {
      {kOk, "OK"},
      {kNoContent, "No Content"},
      {kBadRequest, "Bad Request"},
      {kForbidden, "Forbidden"},
      {kNotFound, "Not Found"},
      {kLengthRequired, "Length Required"},
      {kBodyTooLarge, "Content Too Large"},
      {kTooManyRequests, "Too Many Requests"},
      {kHeadTooLarge, "Request Header Fields Too Large"},
      {kUnavailable, "Service Unavailable"},
  };
  const auto found = reasons.find(status);
  return found == reasons.end() ? "Status" : found->second;
}

QByteArray Serialize(Response response, bool with_body) {
  if (response.status != kNoContent) {
    response.headers["content-length"] = QByteArray::number(response.body.size());
  }
  QByteArray text =
      "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + ReasonOf(response.status) + "\r\n";
  for (const auto& [name, value] : response.headers) text += name + ": " + value + "\r\n";
  return text + "\r\n" + (with_body ? response.body : QByteArray());
}

}  // namespace

struct Server::Shared {
  AsyncHandler handler;
  engine::Scheduler& clock;
  ServerLimits limits;
  qsizetype in_flight = 0;
};

namespace {

// A child of its socket, which in turn goes away when the peer does. One request is answered at
// a time; what the peer sends meanwhile waits.
class Connection : public QObject {
 public:
  Connection(QTcpSocket& socket, std::shared_ptr<Server::Shared> shared,
             ConnectionGate::Marker mark)
      : QObject(&socket),
        socket_(socket),
        shared_(std::move(shared)),
        mark_(std::move(mark)),
        parser_([this](const Request& head, qsizetype length) { return Admit(head, length); }) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setReadBufferSize(kReadBuffer);
    connect(&socket, &QTcpSocket::readyRead, this, &Connection::Read);
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    Expect(kIdleSeconds);
    Read();
  }
  ~Connection() override {
    Release();
    shared_->clock.Cancel(deadline_);
  }
  Q_DISABLE_COPY_MOVE(Connection)

 private:
  bool Open() const { return socket_.state() == QAbstractSocket::ConnectedState && !done_; }

  void Read() {
    if (reading_) return;
    reading_ = true;
    while (Open() && !busy_) {
      const bool started = parser_.Started();
      const bool reading_body = parser_.ReadingBody();
      parser_.Feed(socket_.readAll());
      std::optional<Request> request = parser_.Next();
      // Idle between requests, or slow with a head, a connection may be closed for a newcomer;
      // not once its head is in.
      if (request || parser_.ReadingBody()) {
        mark_(Place::kKept);
      } else if (parser_.Started()) {
        mark_(Place::kOpening);
      }
      if (parser_.fault()) {
        Refuse(parser_.fault());
      } else if (request) {
        Answer(std::move(*request));
      } else {
        if (parser_.ReadingBody() && !reading_body) {
          Expect(kBodySeconds +
                 static_cast<double>(parser_.body_length()) / kSlowestBytesPerSecond);
        } else if (parser_.Started() && !started) {
          Expect(shared_->limits.head_seconds);
        }
        break;
      }
    }
    // After a refusal the rest is read and dropped, so that the peer can finish and read it.
    if (done_) socket_.readAll();
    reading_ = false;
  }

  int Admit(const Request& head, qsizetype length) {
    const ServerLimits& limits = shared_->limits;
    const int refusal = limits.admission ? limits.admission(head, length)
                                         : (length > kDefaultLargestBody ? kBodyTooLarge : 0);
    if (refusal || length <= kSmallBody) return refusal;
    if (shared_->in_flight + length > limits.bodies_in_flight) return kUnavailable;
    shared_->in_flight += length;
    reserved_ = length;
    return 0;
  }

  void Release() { shared_->in_flight -= std::exchange(reserved_, 0); }

  void Answer(Request request) {
    Release();
    busy_ = true;
    shared_->clock.Cancel(deadline_);
    request.peer_address = socket_.peerAddress().toString();
    const auto* tls = qobject_cast<QSslSocket*>(&socket_);
    request.secure = tls && tls->isEncrypted();
    const bool head_only = request.method == "HEAD";
    const bool close = request.Header("connection").toLower() == "close";
    shared_->handler(request, [self = QPointer(this), head_only, close](Response response) {
      if (self) self->Finish(std::move(response), head_only, close);
    });
  }

  void Finish(Response response, bool head_only, bool close) {
    busy_ = false;
    if (socket_.bytesToWrite() > kLargestBacklog) return socket_.abort();
    socket_.write(Serialize(std::move(response), !head_only));
    if (close) {
      done_ = true;
      return socket_.disconnectFromHost();
    }
    Expect(kIdleSeconds);
    mark_(Place::kSpare);
    Read();
  }

  void Refuse(int status) {
    done_ = true;
    Release();
    socket_.write(Serialize({status, {{"connection", "close"}}, ReasonOf(status)}, true));
    Expect(kLingerSeconds);
  }

  void Expect(double seconds) {
    shared_->clock.Cancel(deadline_);
    deadline_ = shared_->clock.After(seconds, [this] { socket_.abort(); });
  }

  QTcpSocket& socket_;
  std::shared_ptr<Server::Shared> shared_;
  ConnectionGate::Marker mark_;
  RequestParser parser_;
  engine::TimerId deadline_;
  qsizetype reserved_ = 0;
  bool busy_ = false;
  bool reading_ = false;
  bool done_ = false;
};

}  // namespace

Server::Server(std::unique_ptr<QTcpServer> listener, AsyncHandler handler, engine::Scheduler& clock,
               ServerLimits limits)
    : shared_(std::make_shared<Shared>(std::move(handler), clock, std::move(limits))),
      gate_(shared_->limits.connections, &clock),
      listener_(std::move(listener)) {
  gate_.WatchHandshakes(*listener_);
  QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
    while (QTcpSocket* socket = listener_->nextPendingConnection()) {
      if (!gate_.Admit(socket)) continue;
      socket->setParent(listener_.get());
      new Connection(*socket, shared_, gate_.MarkerFor(socket));
    }
  });
}

Server::Server(std::unique_ptr<QTcpServer> listener, Handler handler, engine::Scheduler& clock,
               ServerLimits limits)
    : Server(
          std::move(listener),
          [handler = std::move(handler)](const Request& request, const Reply& reply) {
            reply(handler(request));
          },
          clock, std::move(limits)) {}

// The connections go with the listener, before what they share.
Server::~Server() {
  listener_.reset();
}

}  // namespace http
