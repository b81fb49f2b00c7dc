// Strangers try the HTTP server and the socket listener over real sockets: too many connections,
// silence, trickles, oversized heads and bodies, and old TLS.

#include <gmock/gmock.h>

#include <QSslCipher>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "platform/engine/virtual_scheduler.h"
#include "platform/http/server.h"
#include "platform/net/socket_link.h"
#include "support/certificate.h"
#include "support/printers.h"
#include "support/run_until.h"

namespace http {
namespace {

using rummy::test::RunUntil;

class Limits : public testing::Test {
 protected:
  void Serve(ServerLimits limits) {
    auto listener = std::make_unique<QTcpServer>();
    ASSERT_TRUE(listener->listen(QHostAddress::LocalHost));
    server.emplace(
        std::move(listener),
        [](const Request&) {
          return Response{kOk, {}, "hello"};
        },
        clock, std::move(limits));
  }
  QTcpSocket& Open() {
    QTcpSocket& socket = *peers.emplace_back(std::make_unique<QTcpSocket>());
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    EXPECT_TRUE(Until([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    return socket;
  }
  // What the peer was answered, once the server has closed the connection or answered.
  QByteArray Answer(QTcpSocket& socket) {
    QByteArray answer;
    Until([&] {
      answer += socket.readAll();
      return answer.contains("\r\n\r\n") || socket.state() != QAbstractSocket::ConnectedState;
    });
    return answer + socket.readAll();
  }
  bool Closed(QTcpSocket& socket) {
    return Until([&] {
      socket.readAll();
      return socket.state() != QAbstractSocket::ConnectedState;
    });
  }
  bool Until(const std::function<bool()>& done) { return RunUntil(clock, done); }
  // Hands what the peer wrote to the server before the clock moves on.
  void Deliver(QTcpSocket& socket) {
    socket.waitForBytesWritten(1000);
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  }

  void TearDown() override {
    peers.clear();
    server.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  engine::VirtualScheduler clock;
  std::optional<Server> server;
  std::vector<std::unique_ptr<QTcpSocket>> peers;
};

TEST_F(Limits, ConnectionsBeyondTheCapOfOneAddressAreClosedAndOthersServed) {
  Serve({.connections = {.in_all = 10, .per_address = 3}});
  for (int i = 0; i < 3; ++i) Open();
  ASSERT_TRUE(Until([&] { return server->connections() == 3; }));
  EXPECT_TRUE(Closed(Open()));
  peers.front()->write("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(Answer(*peers.front()).endsWith("hello"));
  peers.erase(peers.begin() + 1);
  ASSERT_TRUE(Until([&] { return server->connections() == 2; })) << "a closed one makes room";
  QTcpSocket& again = Open();
  again.write("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(Answer(again).endsWith("hello"));
}

TEST_F(Limits, SilentAndTricklingConnectionsAreClosedInTime) {
  Serve({});
  QTcpSocket& silent = Open();
  QTcpSocket& trickling = Open();
  QTcpSocket& slow_body = Open();
  slow_body.write("POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\nabc");
  ASSERT_TRUE(Until([&] { return server->connections() == 3; }));
  Deliver(slow_body);
  for (int second = 0; second < 20; ++second) {
    trickling.write("G");
    Deliver(trickling);
    clock.Advance(1);
  }
  EXPECT_TRUE(Closed(trickling)) << "a head has a quarter of a minute";
  EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState);
  clock.Advance(11);
  EXPECT_TRUE(Closed(silent));
  EXPECT_TRUE(Closed(slow_body));
}

TEST_F(Limits, OversizedHeadsAndBodiesAreRefusedBeforeTheBodyIsRead) {
  Serve({.admission = BodiesUpTo(1 << 20), .bodies_in_flight = 3 << 20});
  QByteArray many_headers = "GET / HTTP/1.1\r\n";
  for (int i = 0; i < 65; ++i) many_headers += "X-" + QByteArray::number(i) + ": 1\r\n";
  const std::pair<QByteArray, QByteArray> cases[] = {
      {many_headers + "\r\n", "HTTP/1.1 431"},
      {"POST / HTTP/1.1\r\nContent-Length: 16777216\r\n\r\n", "HTTP/1.1 413"},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "HTTP/1.1 400"},
  };
  for (const auto& [request, status] : cases) {
    QTcpSocket& socket = Open();
    socket.write(request);
    EXPECT_TRUE(Answer(socket).startsWith(status)) << status.toStdString();
  }
  clock.Advance(3);
  ASSERT_TRUE(Until([&] { return server->connections() == 0; })) << "refused ones linger briefly";
  // Three large bodies on their way at once take the whole allowance; a fourth waits its turn.
  for (int i = 0; i < 3; ++i) {
    QTcpSocket& socket = Open();
    socket.write("POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\nabc");
  }
  ASSERT_TRUE(Until([&] { return server->connections() == 3; }));
  QTcpSocket& fourth = Open();
  fourth.write("POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n");
  EXPECT_TRUE(Answer(fourth).startsWith("HTTP/1.1 503"));
}

TEST(SocketListenerLimits, CapsConnectionsPerAddressAndSpeaksOnlyForwardSecretSealedTls) {
  const rummy::test::Certificate certificate;
  net::SocketListener listener;
  ASSERT_EQ(listener.Listen({.certificate_file = certificate.file(),
                             .key_file = certificate.key(),
                             .connections = {.in_all = 10, .per_address = 2}}),
            std::nullopt);
  const auto dial = [&](const QList<QSslCipher>& ciphers, QSsl::SslProtocol protocol) {
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration tls = socket->sslConfiguration();
    if (!ciphers.isEmpty()) tls.setCiphers(ciphers);
    tls.setProtocol(protocol);
    socket->setSslConfiguration(tls);
    socket->connectToHostEncrypted("127.0.0.1", listener.url().port());
    return socket;
  };
  // The listener shares this thread, so the waits turn the loop.
  const auto secured = [](QSslSocket& socket) {
    return QTest::qWaitFor([&] {
             return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState;
           }) &&
           socket.isEncrypted();
  };
  QList<QSslCipher> cbc;
  for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers()) {
    if (cipher.protocol() != QSsl::TlsV1_3 && !cipher.name().contains("GCM") &&
        !cipher.name().contains("CHACHA20")) {
      cbc << cipher;
    }
  }
  ASSERT_FALSE(cbc.isEmpty());
  EXPECT_FALSE(secured(*dial(cbc, QSsl::TlsV1_2)));
  EXPECT_FALSE(secured(*dial({QSslCipher("AES128-GCM-SHA256")}, QSsl::TlsV1_2)))
      << "a sealed suite without a fresh key is refused too";
  const auto first = dial({}, QSsl::TlsV1_3);
  const auto second = dial({QSslCipher("ECDHE-RSA-AES128-GCM-SHA256")}, QSsl::TlsV1_2);
  EXPECT_TRUE(secured(*first));
  EXPECT_TRUE(secured(*second));
  const auto third = dial({}, QSsl::TlsV1_3);
  EXPECT_TRUE(QTest::qWaitFor([&] { return third->state() == QAbstractSocket::UnconnectedState; }))
      << "the third from one address is closed";
  EXPECT_EQ(first->state(), QAbstractSocket::ConnectedState);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace http
