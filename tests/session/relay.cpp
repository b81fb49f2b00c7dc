/*
 * Accepts connections on a local port, opens a partner connection to the target port for each, and
 * copies bytes between the two as they arrive, recording both directions. Once frozen it neither
 * reads nor closes, so both ends keep connections that have merely fallen silent.
 */
#include "session/relay.h"

namespace rummy::test {

Relay::Relay(quint16 target_port) : target_port_(target_port) {
  listener_.listen(QHostAddress::LocalHost);
  connect(&listener_, &QTcpServer::newConnection, this, &Relay::Accept);
}

QUrl Relay::Url(const QString& scheme) const {
  QUrl url;
  url.setScheme(scheme);
  url.setHost("127.0.0.1");
  url.setPort(listener_.serverPort());
  return url;
}

void Relay::Accept() {
  while (QTcpSocket* socket = listener_.nextPendingConnection()) {
    // The handlers below capture this reference; the vector holds pointers, so it stays valid when
    // pairs_ grows.
    Pair& pair = *pairs_.emplace_back(std::make_unique<Pair>());
    pair.near.reset(socket);
    pair.near->setParent(nullptr);
    pair.far = std::make_unique<QTcpSocket>();
    pair.far->connectToHost(QHostAddress::LocalHost, target_port_);
    connect(pair.far.get(), &QTcpSocket::connected, this,
            [this, &pair] { Pass(*pair.near, *pair.far, carried, false); });
    // Bytes that come before the far side is connected stay in the near socket's buffer until the
    // connected handler passes them on.
    connect(pair.near.get(), &QTcpSocket::readyRead, this, [this, &pair] {
      if (pair.far->state() == QAbstractSocket::ConnectedState)
        Pass(*pair.near, *pair.far, carried, false);
    });
    connect(pair.far.get(), &QTcpSocket::readyRead, this,
            [this, &pair] { Pass(*pair.far, *pair.near, answered, hold_); });
    for (QTcpSocket* end : {pair.near.get(), pair.far.get()}) {
      connect(end, &QTcpSocket::disconnected, this, [this, &pair] { Close(pair); });
      connect(end, &QTcpSocket::errorOccurred, this, [this, &pair] { Close(pair); });
    }
  }
}

void Relay::Pass(QTcpSocket& from, QTcpSocket& to, QByteArray& record, bool held) {
  if (frozen_) return;
  const QByteArray bytes = from.readAll();
  record += bytes;
  if (!held) to.write(bytes);
}

// What one end breaks, the relay breaks at the other; a frozen relay breaks nothing.
void Relay::Close(Pair& pair) {
  if (frozen_) return;
  for (QTcpSocket* end : {pair.near.get(), pair.far.get()}) {
    // Without this, abort() would emit disconnected and enter Close again.
    end->disconnect(this);
    end->abort();
  }
}

}  // namespace rummy::test
