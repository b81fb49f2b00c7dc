#include "platform/net/socket_link.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSslCipher>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <QWebSocket>

namespace net {
namespace {

constexpr int kClosingGraceMilliseconds = 2000;
constexpr int kPendingConnections = 1024;
// A handshake's head is a few hundred bytes; a peer that sends more before it is through is closed.
constexpr qint64 kLargestHandshakeBytes = 16 * 1024;
constexpr char kHandedOver[] = "handedOver";

class SocketLink final : public Link {
 public:
  // Takes ownership of `socket`.
  explicit SocketLink(QWebSocket* socket, int largest_message = kLargestMessageBytes,
                      http::ConnectionGate::Marker mark = {}, QByteArray peer_key = {})
      : socket_(socket), mark_(std::move(mark)), peer_key_(std::move(peer_key)) {
    if (mark_) mark_(http::Place::kSpare);
    socket->setParent(nullptr);
    socket->setMaxAllowedIncomingMessageSize(largest_message);
    socket->setMaxAllowedIncomingFrameSize(largest_message);
    // A dialled socket, like an accepted one, must not hold back a message until the previous one
    // is acknowledged, which the peer may delay by some 40 ms.
    connect(socket, &QWebSocket::connected, this, [socket] {
      if (auto* tcp = socket->findChild<QAbstractSocket*>()) {
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      }
    });
    connect(socket, &QWebSocket::connected, this, &Link::Opened);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &Link::Received);
    connect(socket, &QWebSocket::textMessageReceived, this, &SocketLink::Break);
    connect(socket, &QWebSocket::disconnected, this, &SocketLink::Break);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &SocketLink::Break);
  }

  ~SocketLink() override {
    socket_->disconnect(this);
    if (broken_ || socket_->state() != QAbstractSocket::ConnectedState) {
      // A closing socket waits for its peer to take what is left, which one that never reads
      // never does: the connection would stay open, with all that it holds, for good.
      socket_->abort();
      socket_->deleteLater();
      return;
    }
    // The socket outlives the link until its last bytes have left, or for the grace at most.
    QWebSocket* socket = socket_;
    socket->setParent(QCoreApplication::instance());
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kClosingGraceMilliseconds, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    socket->close();
  }

  void Send(const QByteArray& message) override {
    if (broken_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    if (socket_->bytesToWrite() > kLargestBacklogBytes) return Break();
    socket_->sendBinaryMessage(message);
    // Hands the bytes to the system now, rather than on the next turn of the event loop, which
    // with thousands of sockets costs a poll of every one of them.
    socket_->flush();
  }

  QByteArray PeerKey() const override { return peer_key_; }
  void KeepPlace() override {
    if (mark_) mark_(http::Place::kKept);
  }

  void Break() {
    if (std::exchange(broken_, true)) return;
    socket_->disconnect(this);
    QMetaObject::invokeMethod(this, &Link::Closed, Qt::QueuedConnection);
  }

 private:
  QWebSocket* socket_;
  http::ConnectionGate::Marker mark_;
  QByteArray peer_key_;
  bool broken_ = false;
};

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// TLS 1.3, and of TLS 1.2 only the suites that agree on a fresh key for each connection and
// seal each record: a stolen key opens no recorded session, and no record is padded and hashed.
QList<QSslCipher> ForwardSecretAeadCiphers() {
  QList<QSslCipher> ciphers;
  for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers()) {
    const bool tls13 = cipher.protocol() == QSsl::TlsV1_3;
    const bool sealed = cipher.name().contains("GCM") || cipher.name().contains("CHACHA20");
    const bool ephemeral = cipher.name().startsWith("ECDHE-");
    if (tls13 || (cipher.protocol() == QSsl::TlsV1_2 && sealed && ephemeral)) ciphers << cipher;
  }
  return ciphers;
}

std::optional<QSslConfiguration> ReadTls(const ListenOptions& options) {
  const auto chain = QSslCertificate::fromData(ReadFile(options.certificate_file));
  const QByteArray pem = ReadFile(options.key_file);
  QSslKey key(pem, QSsl::Rsa);
  if (key.isNull()) key = QSslKey(pem, QSsl::Ec);
  if (chain.isEmpty() || key.isNull()) return std::nullopt;

  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  tls.setCiphers(ForwardSecretAeadCiphers());
  tls.setLocalCertificateChain(chain);
  tls.setPrivateKey(key);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // Clients prove themselves by their session.
  return tls;
}

int HandshakeMilliseconds(const ListenOptions& options) {
  return static_cast<int>(options.handshake_seconds * 1000);
}

}  // namespace

std::optional<QString> CheckAddress(const QUrl& url) {
  const bool local = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  if (!url.host().isEmpty() && (url.scheme() == "wss" || (url.scheme() == "ws" && local))) {
    return std::nullopt;
  }
  return "\"" + url.toString() + "\" must be a wss:// address, or ws:// to this machine";
}

std::unique_ptr<Link> SocketDialer::Dial() {
  auto* socket = new QWebSocket;
  auto link = std::make_unique<SocketLink>(socket);
  if (CheckAddress(url_)) {
    link->Break();
  } else {
    socket->open(url_);
  }
  return link;
}

// The upgrader never listens itself: sockets come from our own server, with TLS already set up.
SocketListener::SocketListener(engine::Scheduler* clock)
    : clock_(clock), upgrader_({}, QWebSocketServer::NonSecureMode) {
  upgrader_.setMaxPendingConnections(kPendingConnections);
  QObject::connect(&upgrader_, &QWebSocketServer::newConnection, [this] {
    while (QWebSocket* socket = upgrader_.nextPendingConnection()) {
      QObject* guard = guards_.take({socket->peerAddress().toString(), socket->peerPort()});
      auto* tcp = guard ? qobject_cast<QAbstractSocket*>(guard->parent()) : nullptr;
      delete guard;
      if (!tcp) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      // The upgraded socket uses the accepted one but leaves it behind when it goes.
      QObject::connect(socket, &QObject::destroyed, tcp, &QObject::deleteLater);
      Accept(std::make_unique<SocketLink>(socket, largest_message_, gate_->MarkerFor(tcp),
                                          http::AddressKey(tcp->peerAddress())));
    }
  });
}

std::optional<QString> OpenTcpServer(const ListenOptions& options,
                                     std::unique_ptr<QTcpServer>& server) {
  const QHostAddress address(options.address);
  if (address.isNull()) return "\"" + options.address + "\" is not an IP address";

  if (!options.certificate_file.isEmpty()) {
    const auto tls = ReadTls(options);
    if (!tls)
      return "cannot read a PEM certificate and key from " + options.certificate_file + " and " +
             options.key_file;
    auto secure = std::make_unique<QSslServer>();
    secure->setSslConfiguration(*tls);
    secure->setHandshakeTimeout(HandshakeMilliseconds(options));
    server = std::move(secure);
  } else if (address.isLoopback()) {
    server = std::make_unique<QTcpServer>();
  } else {
    return "listening on " + options.address + " needs a certificate";
  }

  server->setListenBacklogSize(kPendingConnections);
  server->setMaxPendingConnections(kPendingConnections);
  if (server->listen(address, options.port)) return std::nullopt;
  return QString("cannot listen on %1 port %2: %3")
      .arg(options.address, QString::number(options.port), server->errorString());
}

std::optional<QString> SocketListener::Listen(const ListenOptions& options) {
  if (auto error = OpenTcpServer(options, server_)) return error;
  secure_ = !options.certificate_file.isEmpty();
  largest_message_ = options.largest_message;
  handshake_seconds_ = options.handshake_seconds;
  // With a clock, its time alone counts; the upgrader's own timer would go by the system's.
  upgrader_.setHandshakeTimeout(clock_ ? -1 : HandshakeMilliseconds(options));
  gate_ = std::make_unique<http::ConnectionGate>(options.connections, clock_);
  gate_->WatchHandshakes(*server_);
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable,
                   [this] { UpgradePendingSockets(); });
  return std::nullopt;
}

QUrl SocketListener::url() const {
  QUrl url;
  url.setScheme(secure_ ? "wss" : "ws");
  url.setHost(server_->serverAddress().toString());
  url.setPort(server_->serverPort());
  return url;
}

int SocketListener::sockets() const {
  return server_ ? static_cast<int>(
                       server_->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly).size())
                 : 0;
}

void SocketListener::UpgradePendingSockets() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    if (!gate_->Admit(socket)) continue;
    // Without this, the second of two quick messages waits some 40 ms for an acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Connected before the upgrader's own handler, so that it looks first; the upgrade removes it.
    auto* guard = new QObject(socket);
    const PeerKey key = {socket->peerAddress().toString(), socket->peerPort()};
    guards_.insert(key, guard);
    QObject::connect(guard, &QObject::destroyed, &upgrader_, [this, key] { guards_.remove(key); });
    // The upgrader has the socket only once its head is whole: it finds the socket of each
    // signal among all those that it holds, which for thousands of peers sending a byte at a time
    // would take the whole processor.
    const auto read = [this, socket, guard] {
      if (socket->bytesAvailable() > kLargestHandshakeBytes) {
        QMetaObject::invokeMethod(socket, &QAbstractSocket::abort, Qt::QueuedConnection);
        return;
      }
      if (guard->property(kHandedOver).toBool()) return;
      if (!socket->peek(kLargestHandshakeBytes).contains("\r\n\r\n")) return;
      guard->setProperty(kHandedOver, true);
      upgrader_.handleConnection(socket);
    };
    QObject::connect(socket, &QTcpSocket::readyRead, guard, read);
    // Until the upgrader has it, the socket is ours to delete however it ends: left to the server
    // that accepted it, it would stay among that server's children for good, and each socket's
    // end would cost a walk over all those left before it.
    QObject::connect(socket, &QAbstractSocket::stateChanged, guard,
                     [socket, guard](QAbstractSocket::SocketState state) {
                       if (state != QAbstractSocket::UnconnectedState) return;
                       if (!guard->property(kHandedOver).toBool()) socket->deleteLater();
                     });
    if (clock_) {
      // The guard lives as long as the socket, until the upgrade removes it.
      clock_->After(handshake_seconds_, [guard = QPointer<QObject>(guard), socket] {
        if (guard) socket->abort();
      });
    }
    read();
  }
}

}  // namespace net
