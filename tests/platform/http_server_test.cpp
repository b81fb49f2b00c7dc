// Strangers try the HTTP server and the socket listener over real sockets: too many connections,
// silence, trickles, oversized heads and bodies, and old TLS.

#include <gmock/gmock.h>

#include <QSslCipher>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "crowd.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/http/server.h"
#include "platform/net/socket_link.h"
#include "support/certificate.h"
#include "support/printers.h"
#include "support/run_until.h"

namespace http {
namespace {

using rummy::test::Crowd;
using rummy::test::RunUntil;

// The start of a head that its sender never finishes.
const QByteArray kDribbledHead = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

// Runs a server on real loopback sockets while its time limits follow a virtual clock. A test
// calls `Serve` first, then opens peers, and waits for conditions with `Until`, which keeps client
// and server going in the same thread.
class Limits : public testing::Test {
 protected:
  void Serve(ServerLimits limits) {
    auto listener = std::make_unique<QTcpServer>();
    listener->setListenBacklogSize(1024);  // As the programs' listeners have it.
    // No port is named, so the system picks a free one; peers ask the server for it.
    ASSERT_TRUE(listener->listen(QHostAddress::LocalHost));
    server.emplace(
        std::move(listener),
        [](const Request&) {
          return Response{kOk, {}, "hello"};
        },
        clock, std::move(limits));
  }
  // The socket belongs to `peers`, and the reference holds until its entry is erased; the growth
  // of the vector does not move it. A connected peer may still be waiting in the system's queue,
  // which is why tests that depend on the number of connections also wait for `connections()`.
  QTcpSocket& Open() {
    QTcpSocket& socket = *peers.emplace_back(std::make_unique<QTcpSocket>());
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    EXPECT_TRUE(Until([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    return socket;
  }
  // What the peer was answered, once the server has closed the connection or answered.
  QByteArray Answer(QTcpSocket& socket) {
    // Gathers the pieces as they come and stops at the blank line that ends the head, or at the
    // close. If neither happens in time, it returns what there is and the caller's comparison
    // fails.
    QByteArray answer;
    Until([&] {
      answer += socket.readAll();
      return answer.contains("\r\n\r\n") || socket.state() != QAbstractSocket::ConnectedState;
    });
    return answer + socket.readAll();
  }
  // What still arrives is read and dropped while waiting. The result is false when the connection
  // outlasts the wait.
  bool Closed(QTcpSocket& socket) {
    return Until([&] {
      socket.readAll();
      return socket.state() != QAbstractSocket::ConnectedState;
    });
  }
  bool Until(const std::function<bool()>& done) { return RunUntil(clock, done); }
  // Hands what the peer wrote to the server before the clock moves on.
  void Deliver(QTcpSocket& socket) {
    // The first call pushes the bytes out of the client's buffer, and the turns of the loop let
    // the server read them. Without this a later `Advance` could judge the connection before its
    // bytes had arrived.
    socket.waitForBytesWritten(1000);
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  }

  // Clients go first, then the server. Objects marked for deferred deletion would otherwise wait
  // for an event loop, so they are deleted here, before the fixture ends.
  void TearDown() override {
    peers.clear();
    server.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declared before the server that uses it, so it is destroyed after it.
  engine::VirtualScheduler clock;
  std::optional<Server> server;
  std::vector<std::unique_ptr<QTcpSocket>> peers;
};

TEST_F(Limits, ConnectionsBeyondTheCapOfOneAddressAreClosedAndOthersServed) {
  // The cap in all is far away at 10, so the fourth connection can only fail on the cap of its
  // address.
  Serve({.connections = {.in_all = 10, .per_address = 3}});
  for (int i = 0; i < 3; ++i) Open();
  // The server must have counted all three before the next one dials, or it would not be the
  // fourth.
  ASSERT_TRUE(Until([&] { return server->connections() == 3; }));
  EXPECT_TRUE(Closed(Open()));
  peers.front()->write("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(Answer(*peers.front()).endsWith("hello"));
  // Destroying the second client's socket closes its connection, while the first one stays open.
  peers.erase(peers.begin() + 1);
  ASSERT_TRUE(Until([&] { return server->connections() == 2; })) << "a closed one makes room";
  QTcpSocket& again = Open();
  again.write("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(Answer(again).endsWith("hello"));
}

// Keep-alive connections that ask for a page now and then must not keep newcomers out.
TEST_F(Limits, AtTheCapTheConnectionIdleLongestMakesWayAndNoneInTheMiddleOfARequest) {
  // Every peer here comes from one address whose own cap is 64, so it is the total of four that
  // decides.
  Serve({.connections = {.in_all = 4, .per_address = 64}});
  // A complete request and its answer, after which the connection is idle.
  const auto ask = [&](QTcpSocket& socket) {
    socket.write("GET / HTTP/1.1\r\n\r\n");
    return Answer(socket).endsWith("hello");
  };
  QTcpSocket& idle_longest = Open();
  ASSERT_TRUE(ask(idle_longest));
  QTcpSocket& heading = Open();
  // The head lacks its blank line, so this connection is in the middle of a request, although it
  // is older than `idle`.
  heading.write("GET / HTTP/1.1\r\n");
  Deliver(heading);
  QTcpSocket& idle = Open();
  ASSERT_TRUE(ask(idle));
  QTcpSocket& posting = Open();
  // Two of the four announced bytes: the request is still waiting for its body.
  posting.write("POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\nab");
  Deliver(posting);
  ASSERT_TRUE(Until([&] { return server->connections() == 4; }));

  EXPECT_TRUE(ask(Open())) << "a newcomer at the cap is served";
  EXPECT_TRUE(Closed(idle_longest));
  EXPECT_EQ(idle.state(), QAbstractSocket::ConnectedState);
  // The first newcomer has been answered and is idle as well, but `idle` has been so for longer
  // and goes first.
  EXPECT_TRUE(ask(Open()));
  EXPECT_TRUE(Closed(idle));
  // The missing blank line ends the head that was begun before both newcomers came.
  heading.write("\r\n");
  EXPECT_TRUE(Answer(heading).endsWith("hello")) << "a request begun is finished";
  posting.write("cd");
  EXPECT_TRUE(Answer(posting).endsWith("hello"));
}

// From 33 addresses, 64 connections each send part of a head and then a byte every 3 s, and open
// again when they are closed; all the while a request from another address is served.
TEST_F(Limits, DribbledHeadsFromManyAddressesNeverKeepOutARequestFromAnother) {
  Serve({});
  // Counts the test's own open connections, so that the crowd can subtract them from the server's
  // total and see how many are strangers.
  const auto honest_open = [&] {
    return static_cast<int>(std::ranges::count_if(
        peers, [](const auto& peer) { return peer->state() == QAbstractSocket::ConnectedState; }));
  };
  // 33 * 64 = 2112 links compete for the 2048 places expected below, so some strangers are left
  // over to press for any place that comes free.
  Crowd crowd(clock, server->port(), 33, 64, kDribbledHead,
              [&] { return server->connections() - honest_open(); });
  crowd.Refill();
  ASSERT_EQ(server->connections(), 2048) << "the strangers hold every place";
  int served = 0;
  for (int request = 0; request < 15; ++request) {
    clock.Advance(3);
    crowd.Dribble('a');
    crowd.Refill();
    // Opened after the refill, so each request finds the strangers back in their places.
    QTcpSocket& honest = Open();
    honest.write("GET / HTTP/1.1\r\n\r\n");
    if (Answer(honest).endsWith("hello")) ++served;
    // Drops the honest connection, so that each of the 15 requests has to win a place anew.
    peers.clear();
  }
  EXPECT_EQ(served, 15);
  EXPECT_LE(server->connections(), 2048);
  // 2 * 33 * 64 = 4224 openings are twice the number of links, which takes repeated returns and
  // not just the first filling.
  EXPECT_GT(crowd.opened(), 2 * 33 * 64) << "the strangers came back as they were closed";
}

TEST_F(Limits, SilentAndTricklingConnectionsAreClosedInTime) {
  Serve({});
  QTcpSocket& silent = Open();
  QTcpSocket& trickling = Open();
  QTcpSocket& slow_body = Open();
  // Announces 1000 bytes and sends three, so the head is through and the body is overdue.
  slow_body.write("POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\nabc");
  ASSERT_TRUE(Until([&] { return server->connections() == 3; }));
  Deliver(slow_body);
  // One byte a second for 20 seconds: each arrives well within the limit, yet they must not extend
  // the time allowed for the whole head.
  for (int second = 0; second < 20; ++second) {
    trickling.write("G");
    Deliver(trickling);
    clock.Advance(1);
  }
  EXPECT_TRUE(Closed(trickling)) << "a head has five seconds in all";
  // A connection that has sent nothing is still open after 20 seconds; it is found closed after 20
  // + 11 = 31.
  EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState);
  clock.Advance(11);
  EXPECT_TRUE(Closed(silent));
  EXPECT_TRUE(Closed(slow_body));
}

TEST_F(Limits, OversizedHeadsAndBodiesAreRefusedBeforeTheBodyIsRead) {
  // One body may have 1048576 bytes, and all those on their way together 3145728, just three of
  // the largest.
  Serve({.admission = BodiesUpTo(1 << 20), .bodies_in_flight = 3 << 20});
  QByteArray many_headers = "GET / HTTP/1.1\r\n";
  for (int i = 0; i < 65; ++i) many_headers += "X-" + QByteArray::number(i) + ": 1\r\n";
  // In turn: 65 header lines, a body of 16 times the limit, and a negative length. Each has a
  // status of its own, and none of the requests sends any body.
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
  // The refused connections must be gone before the next part, which waits for exactly three.
  clock.Advance(3);
  ASSERT_TRUE(Until([&] { return server->connections() == 0; })) << "refused ones linger briefly";
  // Three large bodies on their way at once take the whole allowance; a fourth waits its turn.
  for (int i = 0; i < 3; ++i) {
    QTcpSocket& socket = Open();
    // The announced length is what counts against the allowance: three bytes are sent, but 3 *
    // 1048576 uses it up.
    socket.write("POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\nabc");
  }
  ASSERT_TRUE(Until([&] { return server->connections() == 3; }));
  QTcpSocket& fourth = Open();
  fourth.write("POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n");
  // The fourth is within the limit for one body and is turned away on its head alone, because
  // nothing is left of the shared allowance.
  EXPECT_TRUE(Answer(fourth).startsWith("HTTP/1.1 503"));
}

TEST(SocketListenerLimits, CapsConnectionsPerAddressAndSpeaksOnlyForwardSecretSealedTls) {
  const rummy::test::Certificate certificate;
  net::SocketListener listener;
  ASSERT_EQ(listener.Listen({.certificate_file = certificate.file(),
                             .key_file = certificate.key(),
                             .connections = {.in_all = 10, .per_address = 2}}),
            std::nullopt);
  // An empty cipher list keeps the socket's defaults. The socket is returned while still
  // connecting; `secured` does the waiting.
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
    // The wait also ends when the socket is disconnected, so a refusal is noticed without sitting
    // out the time limit. The second check then tells success from refusal.
    return QTest::qWaitFor([&] {
             return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState;
           }) &&
           socket.isEncrypted();
  };
  QList<QSslCipher> cbc;
  for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers()) {
    // Drops TLS 1.3 and the suites named after GCM or CHACHA20, which leaves older suites that the
    // listener must refuse.
    if (cipher.protocol() != QSsl::TlsV1_3 && !cipher.name().contains("GCM") &&
        !cipher.name().contains("CHACHA20")) {
      cbc << cipher;
    }
  }
  // With an empty list `dial` would fall back to the defaults, and the next check would no longer
  // offer the old suites.
  ASSERT_FALSE(cbc.isEmpty());
  EXPECT_FALSE(secured(*dial(cbc, QSsl::TlsV1_2)));
  // This suite encrypts with GCM but exchanges its key by RSA, so it has no forward secrecy.
  EXPECT_FALSE(secured(*dial({QSslCipher("AES128-GCM-SHA256")}, QSsl::TlsV1_2)))
      << "a sealed suite without a fresh key is refused too";
  // Kept in variables so that both stay connected and fill the two places of their address. The
  // refused attempts before them must have given theirs back.
  const auto first = dial({}, QSsl::TlsV1_3);
  const auto second = dial({QSslCipher("ECDHE-RSA-AES128-GCM-SHA256")}, QSsl::TlsV1_2);
  EXPECT_TRUE(secured(*first));
  EXPECT_TRUE(secured(*second));
  EXPECT_FALSE(secured(*dial({}, QSsl::TlsV1_3))) << "the third from one address, before TLS";
  EXPECT_EQ(first->state(), QAbstractSocket::ConnectedState);
  first->abort();
  EXPECT_TRUE(secured(*dial({}, QSsl::TlsV1_3))) << "a closed one makes room";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A peer that never finishes its handshake, or sends it a byte at a time, is closed in time.
TEST(SocketListenerLimits, CloseAPeerWhoseHandshakeIsNotThroughInFiveSeconds) {
  engine::VirtualScheduler clock;
  // The listener takes its time from this clock, so the handshake deadline passes when the test
  // advances it.
  net::SocketListener listener(&clock);
  ASSERT_EQ(listener.Listen({}), std::nullopt);
  // Holds the link that the listener hands over, so that the upgraded connection stays alive
  // through the deadline.
  std::unique_ptr<net::Link> upgraded;
  listener.SetAcceptor([&](std::unique_ptr<net::Link> link) { upgraded = std::move(link); });
  const auto dial = [&] {
    auto peer = std::make_unique<QTcpSocket>();
    peer->connectToHost(QHostAddress::LocalHost, listener.url().port());
    EXPECT_TRUE(RunUntil(clock, [&] { return peer->state() == QAbstractSocket::ConnectedState; }));
    return peer;
  };
  const auto silent = dial();
  const auto trickling = dial();
  const auto upgrading = dial();
  // A complete upgrade request, unlike the other two peers, which send nothing or a byte a second.
  upgrading->write(
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  ASSERT_TRUE(RunUntil(clock, [&] { return upgraded != nullptr; }));
  for (int second = 0; second < 4; ++second) {
    trickling->write("G");
    trickling->waitForBytesWritten(1000);
    clock.Advance(1);
  }
  // Lets a close that came too early reach the clients before their state is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(silent->state(), QAbstractSocket::ConnectedState) << "four seconds are allowed";
  EXPECT_EQ(trickling->state(), QAbstractSocket::ConnectedState);
  // 4 + 2 = 6 seconds in all, past the five allowed. The bytes that trickled in must not have
  // moved the deadline.
  clock.Advance(2);
  const auto closed = [&](QTcpSocket& peer) {
    return RunUntil(clock, [&] {
      peer.readAll();
      return peer.state() == QAbstractSocket::UnconnectedState;
    });
  };
  EXPECT_TRUE(closed(*silent));
  EXPECT_TRUE(closed(*trickling));
  // The deadline covers the handshake alone; a connection that is through it stays.
  EXPECT_EQ(upgrading->state(), QAbstractSocket::ConnectedState);
  upgraded.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// However a connection ends before or after its upgrade, the listener lets go of its socket: under
// a storm of handshakes cut at their deadline, none may stay behind.
TEST(SocketListenerLimits, LetGoOfEverySocketWhoseConnectionEnded) {
  engine::VirtualScheduler clock;
  net::SocketListener listener(&clock);
  ASSERT_EQ(listener.Listen({}), std::nullopt);
  std::unique_ptr<net::Link> upgraded;
  listener.SetAcceptor([&](std::unique_ptr<net::Link> link) { upgraded = std::move(link); });
  // The bytes are written before the connection stands; the socket keeps them and sends them once
  // it is connected.
  const auto dial = [&](const QByteArray& bytes) {
    auto peer = std::make_unique<QTcpSocket>();
    peer->connectToHost(QHostAddress::LocalHost, listener.url().port());
    peer->write(bytes);
    EXPECT_TRUE(RunUntil(clock, [&] { return peer->state() == QAbstractSocket::ConnectedState; }));
    return peer;
  };
  const auto silent = dial("GET / HTTP/1.1\r\n");
  const auto leaving = dial("GET / HTTP/1.1\r\n");
  // 20480 bytes in one header line that never ends, so the head is judged by its size and not by
  // its content.
  const auto oversized = dial("GET / HTTP/1.1\r\nX-Long: " + QByteArray(20 * 1024, 'x'));
  const auto upgrading = dial(
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  // Four dialled and three remain: the silent one, the one about to leave and the upgraded one.
  ASSERT_TRUE(RunUntil(clock, [&] { return upgraded != nullptr && listener.sockets() == 3; }))
      << "the oversized head is closed; the others are held";
  leaving->abort();
  ASSERT_TRUE(RunUntil(clock, [&] { return listener.sockets() == 2; })) << "the peer that left";
  // Only the silent peer is still in its handshake, so the deadline brings the sockets from 2 to
  // 1.
  clock.Advance(net::kHandshakeSeconds);
  EXPECT_TRUE(RunUntil(clock, [&] { return listener.sockets() == 1; })) << "the one cut in time";
  EXPECT_EQ(listener.connections(), 1);
  upgrading->abort();
  // The connection stops counting when its peer leaves, even while the test still owns the link.
  ASSERT_TRUE(RunUntil(clock, [&] { return listener.connections() == 0; }));
  // Once the link is released as well, no socket may be left.
  upgraded.reset();
  EXPECT_TRUE(RunUntil(clock, [&] { return listener.sockets() == 0; })) << "the link that ended";
}

// The table server and the room service listen on sockets: a peer that announces too large a
// message is closed before it sends it, and one whose handshake has too large a head is refused.
TEST(SocketListenerLimits, JudgeAMessageByItsFrameHeadAndCapTheHandshakesHead) {
  net::SocketListener listener;
  constexpr int kLargest = 64 * 1024;
  ASSERT_EQ(listener.Listen({.largest_message = kLargest}), std::nullopt);
  std::vector<std::unique_ptr<net::Link>> links;
  int received = 0;
  int closed = 0;
  // The links are kept in a vector, since destroying one here would end its connection. A closed
  // link stays in it too, so its size tells how many handshakes went through.
  listener.SetAcceptor([&](std::unique_ptr<net::Link> link) {
    QObject::connect(link.get(), &net::Link::Received, [&] { ++received; });
    QObject::connect(link.get(), &net::Link::Closed, [&] { ++closed; });
    links.push_back(std::move(link));
  });
  // Stops before the blank line that ends the head, so that the cases below can add further
  // headers.
  const QByteArray upgrade =
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
  // A masked binary frame's head that announces `length` bytes, of at least 126.
  const auto frame_head = [](quint64 length) {
    // Lengths below 65536 take the two-byte form, larger ones the eight-byte form. The limit of
    // 65536 itself is thus already sent in the long form.
    const bool short_length = length < 65536;
    QByteArray head("\x82", 1);
    head += short_length ? '\xfe' : '\xff';
    // Writes the length with its highest byte first: 65536 becomes 00 00 00 00 00 01 00 00.
    for (int shift = short_length ? 8 : 56; shift >= 0; shift -= 8) head += char(length >> shift);
    return head + QByteArray(4, '\0');
  };
  const auto dial = [&](const QByteArray& bytes) {
    auto peer = std::make_unique<QTcpSocket>();
    peer->connectToHost(QHostAddress::LocalHost, listener.url().port());
    peer->write(bytes);
    return peer;
  };
  // Reads and drops what arrives until the peer is disconnected; false means that it was still
  // connected when the wait ran out.
  const auto is_closed = [](QTcpSocket& peer) {
    return QTest::qWaitFor([&] {
      peer.readAll();
      return peer.state() == QAbstractSocket::UnconnectedState;
    });
  };

  // A peer whose handshake went through.
  const auto upgraded = [&] {
    auto peer = dial(upgrade + "\r\n");
    QByteArray answer;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      answer += peer->readAll();
      return answer.contains("\r\n\r\n");
    }));
    return peer;
  };

  const auto fitting = upgraded();
  // Exactly the largest size, which must still be delivered as one message.
  fitting->write(frame_head(kLargest) + QByteArray(kLargest, 'x'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received == 1; }));
  const auto announcing = upgraded();
  // One byte over the limit, and nothing but the frame's head is sent.
  announcing->write(frame_head(kLargest + 1));
  EXPECT_TRUE(is_closed(*announcing)) << "closed on the head, with none of the body sent";
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed == 1; }));
  // 200 short headers test the size of the head by their number; the next case does it with a
  // single long line.
  QByteArray many_headers = upgrade;
  for (int i = 0; i < 200; ++i) many_headers += "X-" + QByteArray::number(i) + ": 1\r\n";
  EXPECT_TRUE(is_closed(*dial(many_headers + "\r\n")));
  EXPECT_TRUE(is_closed(*dial(upgrade + "X-Long: " + QByteArray(32 * 1024, 'x'))));
  // The fitting and the announcing peer. Neither of the two oversized heads added a link.
  EXPECT_EQ(links.size(), 2u) << "no handshake with an oversized head went through";
  EXPECT_EQ(fitting->state(), QAbstractSocket::ConnectedState);
  // The links were declared before the counters that their handlers change, so they would be
  // destroyed after them. Clearing them here keeps those handlers from touching counters that are
  // gone.
  links.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace http

namespace http {
namespace {

// The table server's listener against strangers on 158 addresses, 64 links each, that either
// present a session on every link or dribble their handshakes: a phone from another address gets
// in every time, and the strangers' retries take no place from each other.
TEST(SocketListenerLimits, StrangersOnManyAddressesNeverKeepOutAPhoneFromAnother) {
  const QByteArray upgrade =
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  for (const bool signed_in : {true, false}) {
    SCOPED_TRACE(signed_in ? "signed in" : "dribbling their handshakes");
    engine::VirtualScheduler clock;
    net::SocketListener listener(&clock);
    // 400 of the 4000 places are set aside for kept connections, so strangers who never finish a
    // handshake can fill no more than 3600. Those who sign in can take all 4000.
    ASSERT_EQ(listener.Listen({.connections = {.in_all = 4000, .per_address = 64, .kept = 400}}),
              std::nullopt);
    // The phones dial from this address, so its key tells their links from the strangers'.
    const QByteArray home = AddressKey(QHostAddress::LocalHost);
    std::vector<std::unique_ptr<net::Link>> links;
    listener.SetAcceptor([&](std::unique_ptr<net::Link> link) {
      // Keeps the place of every link when the strangers are signed in too, otherwise just that of
      // the phones.
      if (signed_in || link->PeerKey() == home) link->KeepPlace();
      links.push_back(std::move(link));
    });
    std::vector<std::unique_ptr<QTcpSocket>> phones;
    const auto phones_open = [&] {
      return static_cast<int>(std::ranges::count_if(phones, [](const auto& phone) {
        return phone->state() == QAbstractSocket::ConnectedState;
      }));
    };
    // The crowd wants 158 * 64 = 10112 links, more than twice the places there are. The callback
    // leaves out the phones, so it reports the strangers alone.
    Crowd crowd(clock, listener.url().port(), 158, 64, signed_in ? upgrade : kDribbledHead,
                [&] { return listener.connections() - phones_open(); });
    crowd.Refill();
    ASSERT_EQ(listener.connections(), signed_in ? 4000 : 3600);
    // Taken before the first phone comes, as the mark against which the strangers' losses are
    // measured at the end.
    const int first = crowd.first_open();

    int served = 0;
    for (int phone = 0; phone < 9; ++phone) {
      clock.Advance(0.5);
      if (!signed_in) crowd.Dribble('a');
      // The strangers press in again before each phone, so every one of them meets a full house.
      crowd.Refill(2);
      QTcpSocket& socket = *phones.emplace_back(std::make_unique<QTcpSocket>());
      socket.connectToHost(QHostAddress::LocalHost, listener.url().port());
      socket.write(upgrade);
      QByteArray answer;
      RunUntil(clock, [&] {
        answer += socket.readAll();
        // Ends at the listener's answer or when the connection is dropped; only an answer of 101
        // below counts as served.
        return answer.contains("\r\n\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
      });
      if (answer.startsWith("HTTP/1.1 101")) ++served;
    }
    // One more rush after the last phone, so that it too has to hold its place against newcomers.
    crowd.Refill(2);
    EXPECT_EQ(served, 9);
    EXPECT_EQ(phones_open(), 9) << "a phone that is in stays in";
    // Each phone takes one place, and as it is kept frees one of those not kept, which may leave
    // one address a link ahead of the rest for a while.
    EXPECT_GE(crowd.first_open(), first - 2 * 9)
        << "the strangers' retries took places from each other";
    EXPECT_LE(listener.connections(), 4000);
    // The next round builds a new listener and clock, so the sockets and links of this one are
    // released, and their deferred deletions carried out, while both still exist.
    phones.clear();
    links.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace http
