#include "platform/http/server.h"

#include <QTcpSocket>
#include <QTimer>

#include "platform/http/request_parser.h"

namespace http {
namespace {

using namespace std::chrono_literals;

// Counted from the last answer, so that a peer cannot hold a connection by sending slowly.
constexpr auto kPatience = 120s;
// Closing at once would reset a peer that is still sending, before it has read the refusal.
constexpr auto kLinger = 2s;
constexpr qint64 kLargestBacklog = 32 << 20;

QByteArray ReasonOf(int status) {
  static const std::map<int, QByteArray> reasons = {
      {kOk, "OK"},
      {kNoContent, "No Content"},
      {kBadRequest, "Bad Request"},
      {kForbidden, "Forbidden"},
      {kNotFound, "Not Found"},
      {kLengthRequired, "Length Required"},
      {kBodyTooLarge, "Content Too Large"},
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

// A child of its socket, which in turn goes away when the peer does.
class Connection : public QObject {
 public:
  Connection(QTcpSocket& socket, const Handler& handler, qsizetype largest_body)
      : QObject(&socket), socket_(socket), handler_(handler), parser_(largest_body) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(&socket, &QTcpSocket::readyRead, this, &Connection::Read);
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    connect(&deadline_, &QTimer::timeout, &socket, &QTcpSocket::abort);
    deadline_.start(kPatience);
    Read();
  }

 private:
  void Read() {
    const bool already_refused = parser_.fault();
    parser_.Feed(socket_.readAll());
    while (std::optional<Request> request = parser_.Next()) {
      if (socket_.bytesToWrite() > kLargestBacklog) return socket_.abort();
      request->peer_address = socket_.peerAddress().toString();
      socket_.write(Serialize(handler_(*request), request->method != "HEAD"));
      deadline_.start(kPatience);
      if (request->Header("connection").toLower() == "close") return socket_.disconnectFromHost();
    }
    if (parser_.fault() && !already_refused) Refuse(parser_.fault());
  }

  void Refuse(int status) {
    socket_.write(Serialize({status, {{"connection", "close"}}, ReasonOf(status)}, true));
    deadline_.start(kLinger);
  }

  QTcpSocket& socket_;
  const Handler& handler_;
  RequestParser parser_;
  QTimer deadline_;
};

}  // namespace

Server::Server(std::unique_ptr<QTcpServer> listener, Handler handler, qsizetype largest_body)
    : handler_(std::move(handler)), listener_(std::move(listener)) {
  QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, [this, largest_body] {
    while (QTcpSocket* socket = listener_->nextPendingConnection()) {
      socket->setParent(listener_.get());
      new Connection(*socket, handler_, largest_body);
    }
  });
}

}  // namespace http
