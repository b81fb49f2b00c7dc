// Links over WebSockets, plain or with TLS.
#pragma once

#include <QHostAddress>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocketServer>
#include <optional>

#include "platform/engine/scheduler.h"
#include "platform/http/connection_gate.h"
#include "platform/net/link.h"

namespace net {

// Says what is wrong with `url` as the address of a listener: it must be `wss://`, or `ws://` to
// this machine, since what travels on a link is private.
std::optional<QString> CheckAddress(const QUrl& url);

class SocketDialer final : public Dialer {
 public:
  explicit SocketDialer(QUrl url) : url_(std::move(url)) {}

  // A link to an address that `CheckAddress` refuses never opens.
  std::unique_ptr<Link> Dial() override;

 private:
  QUrl url_;
};

inline constexpr double kHandshakeSeconds = 5;

struct ListenOptions {
  QString address = "127.0.0.1";
  int port = 0;  // 0 takes any free port.
  // PEM files. With them the listener speaks TLS; without them it stays on loopback.
  QString certificate_file;
  QString key_file;
  http::ConnectionLimits connections;
  // A peer that announces a larger message in a frame's head is closed before it sends the rest.
  int largest_message = kLargestMessageBytes;
  // A peer whose TLS and WebSocket handshakes are not through this long after its connection
  // opened is closed, however it sends them.
  double handshake_seconds = kHandshakeSeconds;
};

// Makes `server` listen as the options say, or gives one line that says why it cannot.
std::optional<QString> OpenTcpServer(const ListenOptions& options,
                                     std::unique_ptr<QTcpServer>& server);

class SocketListener final : public Listener {
 public:
  // With a clock, a peer whose TLS and WebSocket handshakes are not through in their time by it
  // is closed; without one, the sockets' own timers close it.
  explicit SocketListener(engine::Scheduler* clock = nullptr);

  // Gives one line that says why it cannot listen, or nothing.
  std::optional<QString> Listen(const ListenOptions& options);
  QUrl url() const;
  // The connections that hold a place, from the first byte of their handshakes to their ends.
  int connections() const { return gate_ ? gate_->open() : 0; }
  // The accepted sockets that are still to be upgraded or whose links are still open.
  int sockets() const;

 private:
  void UpgradePendingSockets();

  // Watches the bytes of a peer until its handshake is through; the upgraded socket is known to
  // the upgrader alone, so the guard is found again by the peer's address and port.
  using PeerKey = std::pair<QString, quint16>;
  QHash<PeerKey, QObject*> guards_;
  engine::Scheduler* clock_;
  QWebSocketServer upgrader_;
  std::unique_ptr<http::ConnectionGate> gate_;
  std::unique_ptr<QTcpServer> server_;
  int largest_message_ = kLargestMessageBytes;
  double handshake_seconds_ = kHandshakeSeconds;
  bool secure_ = false;
};

}  // namespace net
