/*
 * Checks object replication between a server and its clients, the wire format beneath it, and the
 * socket links that carry it. The replication tests join both ends through memory links on one
 * virtual clock, so a change or call made on one end is looked for on the other after
 * clock.Advance. The socket tests use real connections and wait on Qt's event loop instead, where
 * links report through Opened, Received and Closed.
 */
#include <gmock/gmock.h>

#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTest>

#include "platform/net/client.h"
#include "platform/net/memory_link.h"
#include "platform/net/operations.h"
#include "platform/net/server.h"
#include "platform/net/socket_link.h"
#include "platform/net/synced.h"
#include "support/certificate.h"
#include "support/printers.h"
#include "support/test_scene.h"

namespace net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The dots pad the text to the 16 bytes that fromRfc4122 requires; with another length both rooms
// would be the same null id.
const QUuid kHall = QUuid::fromRfc4122("the hall........");
const QUuid kAttic = QUuid::fromRfc4122("the attic.......");

// The same class serves as the server's object and as its mirror on a client, so the constructor
// sets handlers for calls in both directions. A Dim from the owner runs on the server and sets
// level there, and the synced value carries the result back to the clients. Say and Whisper run on
// clients and are noted in heard.
class Lamp : public Object {
 public:
  explicit Lamp(engine::Scene& scene) : Object(scene, "Lamp") {
    Dim.Handle([this](int to) { level = to; });
    Say.Handle([this](const QString& word) { heard << word; });
    Whisper.Handle([this](const QString& word) { heard << word; });
  }

  Synced<QString> name{*this};
  Synced<int> level{*this};
  SyncedTexts notes{*this};
  Command<int> Dim{*this, "Dim"};
  RoomCall<QString> Say{*this, "Say"};
  OwnerCall<QString> Whisper{*this, "Whisper"};
  QStringList heard;
};

// One client with a scene of its own on the shared clock. The member order matters: random and
// dialer must exist before the scene and the client that use them, and client refers to an object
// that the scene made.
struct Peer {
  Peer(engine::Scheduler& clock, MemoryListener& listener)
      : dialer(listener), scene(clock, random), client(scene.Add<Client>(dialer)) {
    // The template is registered before Connect, so it is there when the first object arrives.
    client.RegisterTemplate("Lamp",
                            [this]() -> Object& { return *seen.emplace_back(&scene.Add<Lamp>()); });
    QObject::connect(&client, &Client::ConnectionLost, [this] { lost = true; });
    scene.Start();
    client.Connect();
  }

  engine::SeededRandom random{1};
  MemoryDialer dialer;
  engine::Scene scene;
  Client& client;
  // A QPointer turns null when its lamp is destroyed, and entries are not taken out, so indices
  // stay put and the size counts the lamps ever made here.
  std::vector<QPointer<Lamp>> seen;
  bool lost = false;
};

class Replication : public testing::Test {
 protected:
  Replication() { scene.Start(); }

  // Connects, adds a player and puts the player's lamp in the room, with a step of the clock after
  // each so that the other end has acted on it.
  Peer& Join(const QUuid& room) {
    Peer& peer = peers.emplace_back(clock, listener);
    clock.Advance(0.1);
    peer.client.AddPlayer();
    clock.Advance(0.1);
    // The server makes the lamp while the clock advances. Without that step, back() would be the
    // previous player's lamp, or undefined for the first player.
    lamps.back()->SetScope(room);
    clock.Advance(0.1);
    return peer;
  }

  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  MemoryListener listener{clock};
  engine::Scene scene{clock, random};
  std::vector<QPointer<Lamp>> lamps;
  Server& server = scene.Add<Server>(
      listener, [this]() -> Object& { return *lamps.emplace_back(&scene.Add<Lamp>()); });
  // A deque leaves its elements in place as it grows. The callbacks hold a Peer's address and the
  // tests keep the references that Join returns, so peers must not move.
  std::deque<Peer> peers;
};

TEST_F(Replication, ValuesListsAndCallsReachTheRoomAndNobodyElse) {
  Peer& owner = Join(kHall);
  // These are set before the neighbour joins, so its mirror has to start from the present state;
  // the later changes reach it as updates.
  lamps[0]->name = "reading";
  lamps[0]->notes.Append("a");
  lamps[0]->notes.Append("b");
  Peer& neighbour = Join(kHall);
  Peer& stranger = Join(kAttic);

  owner.seen[0]->Dim(3);
  lamps[0]->notes.Truncate(1);
  lamps[0]->notes.Set(0, "c");
  lamps[0]->Say("all");
  lamps[0]->Whisper("you");
  clock.Advance(0.1);

  // A client's own lamp comes first, so index 1 is the other lamp in the room. The list went from
  // a, b to a by Truncate, then to c by Set.
  const Lamp& mirror = *neighbour.seen.at(1);
  EXPECT_EQ(*mirror.name, "reading");
  EXPECT_EQ(*mirror.level, 3);
  EXPECT_THAT(*mirror.notes, ElementsAre("c"));
  EXPECT_THAT(mirror.heard, ElementsAre("all"));
  EXPECT_THAT(owner.seen[0]->heard, ElementsAre("all", "you"));
  EXPECT_EQ(stranger.seen.size(), 1);

  // Leaving the room works both ways: the neighbour loses the owner's lamp, and the owner loses
  // the neighbour's.
  lamps[0]->SetScope({});
  clock.Advance(0.1);
  EXPECT_TRUE(neighbour.seen[1].isNull());
  EXPECT_TRUE(owner.seen[1].isNull());
}

TEST_F(Replication, AClientHearsEachEntryOfAListThatAChangeAddedReplacedOrRemoved) {
  Peer& peer = Join(kHall);
  lamps[0]->notes.Append("a");
  lamps[0]->notes.Append("b");
  clock.Advance(0.1);
  QStringList told;
  peer.seen.at(0)->notes.Callback = [&](SyncedTexts::Operation op, std::size_t index,
                                        const QByteArray& before, const QByteArray& after) {
    told << QString("%1 %2 %3>%4").arg(static_cast<int>(op)).arg(index).arg(before, after);
  };
  lamps[0]->notes.Set(0, "c");
  lamps[0]->notes.Append("d");
  clock.Advance(0.1);
  lamps[0]->notes.Truncate(1);
  clock.Advance(0.1);
  // Operation 1 replaces, 0 appends and 2 removes. Truncate(1) on c, b, d is told from the back,
  // index 2 before index 1, so each index is still right for the entries that remain.
  EXPECT_THAT(told, ElementsAre("1 0 a>c", "0 2 >d", "2 2 d>", "2 1 b>"));
}

TEST_F(Replication, OnlyTheOwnerCommands) {
  Join(kHall);
  Peer& neighbour = Join(kHall);
  neighbour.seen[1]->Dim(9);
  clock.Advance(0.1);
  EXPECT_EQ(*lamps[0]->level, 0);
}

TEST_F(Replication, ShuttingDownInsideAHandlerDeliversWhatWasSentAndNothingMore) {
  Peer& peer = Join(kHall);
  Lamp& lamp = *peer.seen[0];
  QStringList heard;
  int level = 0;
  // The value goes to a local because the server's lamp is gone by the time it is checked.
  lamps[0]->Dim.Handle([&](int to) { level = to; });
  lamp.Say.Handle([&](const QString& word) {
    heard << word;
    // Sent before Shutdown, so it must still arrive, whereas "two", already on its way to this
    // client, must not be handled any more.
    lamp.Dim(5);
    peer.client.Shutdown();
  });
  lamps[0]->Say("one");
  lamps[0]->Say("two");
  clock.Advance(0.1);
  EXPECT_THAT(heard, ElementsAre("one"));
  EXPECT_EQ(level, 5);
  // A shutdown that the client asked for does not count as a lost connection.
  EXPECT_FALSE(peer.lost);
  EXPECT_EQ(server.ObjectCount(), 0);
}

TEST_F(Replication, BothEndsGiveUpOnACutLink) {
  Peer& peer = Join(kHall);
  peer.dialer.SetDelay(0.2);
  // A delay of 0.2 each way makes a round trip of 0.4; the minute gives the estimate time to
  // settle on it.
  clock.Advance(60);
  EXPECT_NEAR(peer.client.RoundTrip().value(), 0.4, 0.001);
  EXPECT_NEAR(peer.client.NetworkTime(), server.NetworkTime(), 0.001);

  peer.dialer.Cut();
  clock.Advance(kDeadPeerSeconds + kPingSeconds);
  EXPECT_TRUE(peer.lost);
  EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(Replication, ABadMessageClosesOnlyItsOwnConnection) {
  Peer& innocent = Join(kHall);
  // Explicit lengths keep the zero bytes, at which a plain literal would be cut off. The last
  // message is one byte over the limit.
  for (const QByteArray& bad :
       {QByteArray("\x01"), QByteArray("\xFF\xFF\xFF\xFFx"), QByteArray("\x01\0\0\0\x63", 5),
        QByteArray("\x02\0\0\0\x01x", 6), QByteArray(kLargestMessageBytes + 1, '\0')}) {
    const auto link = MemoryDialer(listener).Dial();
    clock.Advance(0.1);
    // Without this check, a link that never connected would also satisfy the count of 1 below.
    ASSERT_EQ(server.ConnectionCount(), 2);
    link->Send(bad);
    clock.Advance(0.1);
    EXPECT_EQ(server.ConnectionCount(), 1);
  }
  EXPECT_TRUE(innocent.client.IsConnected());
}

TEST(Wire, TellsANullTextFromAnEmptyOneAndRefusesLongOnes) {
  Writer writer;
  writer.Write(QString(), QString(""), QString("é"));
  // Each text has a two-byte length, low byte first, that is one more than its size: 0 for null, 1
  // for empty, and 3 for the two UTF-8 bytes of é.
  EXPECT_EQ(writer.bytes().toHex(), "000001000300c3a9");
  Reader reader(writer.bytes());
  EXPECT_TRUE(reader.Next<QString>().isNull());
  EXPECT_FALSE(reader.Next<QString>().isNull());
  EXPECT_EQ(reader.Next<QString>(), "é");
  EXPECT_TRUE(reader.Finished());

  writer.Write(QByteArray(kLongestTextBytes + 1, 'x'));
  EXPECT_FALSE(writer.ok());
}

// A connected pair for each test: near dialled, far was accepted by the listener. What got and
// closed record is what far reports.
class Sockets : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(listener.Listen({}), std::nullopt);
    listener.SetAcceptor([this](std::unique_ptr<Link> link) {
      far = std::move(link);
      QObject::connect(far.get(), &Link::Received, [this](const auto& bytes) { got << bytes; });
      QObject::connect(far.get(), &Link::Closed, [this] { closed = true; });
    });
    near = SocketDialer(listener.url()).Dial();
    QObject::connect(near.get(), &Link::Opened, [this] { opened = true; });
    ASSERT_TRUE(QTest::qWaitFor([this] { return opened && far; }));
  }

  void TearDown() override {
    near.reset();
    far.reset();
    // Objects given to deleteLater wait for the event loop; this deletes them now, before the
    // fixture that the handlers point to is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  SocketListener listener;
  std::unique_ptr<Link> near, far;
  QByteArrayList got;
  bool opened = false;
  bool closed = false;
};

TEST_F(Sockets, ClosingFlushesWhatWasSent) {
  near->Send("last words");
  // The link is destroyed before the event loop has run again, so closing it must not discard the
  // bytes still waiting.
  near.reset();
  ASSERT_TRUE(QTest::qWaitFor([this] { return closed; }));
  EXPECT_THAT(got, ElementsAre("last words"));
}

TEST_F(Sockets, AnOversizedMessageClosesTheLink) {
  near->Send(QByteArray(kLargestMessageBytes + 1, 'x'));
  ASSERT_TRUE(QTest::qWaitFor([this] { return closed; }));
  EXPECT_THAT(got, IsEmpty());
}

// Here far is the sender. With 64 messages of the largest size unread, it must close itself rather
// than let its queue grow.
TEST_F(Sockets, APeerThatDoesNotReadIsDropped) {
  // The event loop does not run in between, so the other end reads nothing.
  for (int i = 0; i < 64; ++i) far->Send(QByteArray(kLargestMessageBytes, 'x'));
  EXPECT_TRUE(QTest::qWaitFor([this] { return closed; }));
}

// Beyond loopback a listener needs a certificate; with one it speaks TLS alone.
TEST(SecureSockets, CarryMessagesOverTlsOnAnyAddressAndRefuseAPlainClient) {
  const rummy::test::Certificate certificate;
  ASSERT_TRUE(QFile::exists(certificate.file()));
  SocketListener listener;
  ASSERT_EQ(listener.Listen({.address = "0.0.0.0",
                             .certificate_file = certificate.file(),
                             .key_file = certificate.key()}),
            std::nullopt);
  QUrl secure = listener.url();
  ASSERT_EQ(secure.scheme(), "wss");
  secure.setHost("127.0.0.1");
  std::unique_ptr<Link> far;
  QByteArrayList got;
  listener.SetAcceptor([&](std::unique_ptr<Link> link) {
    far = std::move(link);
    QObject::connect(far.get(), &Link::Received, [&](const QByteArray& bytes) { got << bytes; });
  });

  QUrl plain = secure;
  plain.setScheme("ws");
  std::unique_ptr<Link> stranger = SocketDialer(plain).Dial();
  bool refused = false;
  QObject::connect(stranger.get(), &Link::Closed, [&] { refused = true; });
  std::unique_ptr<Link> near = SocketDialer(secure).Dial();
  QObject::connect(near.get(), &Link::Opened, [&] { near->Send("over tls"); });

  // Refusal and delivery may come in either order, so the wait is for both.
  EXPECT_TRUE(QTest::qWaitFor([&] { return refused && !got.isEmpty(); }));
  EXPECT_THAT(got, ElementsAre("over tls"));
  // A certificate file without a certificate in it is one clear line, not a plain listener.
  EXPECT_NE(SocketListener().Listen(
                {.certificate_file = certificate.key(), .key_file = certificate.key()}),
            std::nullopt);
  // The links go while the locals that their handlers capture still exist.
  near.reset();
  stranger.reset();
  far.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With thousands of sockets a turn of the event loop is dear, so a message does not wait for one.
TEST(SocketSending, AMessageLeavesBeforeTheEventLoopRunsAgain) {
  SocketListener listener;
  ASSERT_EQ(listener.Listen({}), std::nullopt);
  std::unique_ptr<Link> far;
  listener.SetAcceptor([&far](std::unique_ptr<Link> link) { far = std::move(link); });
  // A bare socket with a handshake written by hand, because it can be read without running the
  // event loop.
  QTcpSocket peer;
  peer.connectToHost(QHostAddress::LocalHost, listener.url().port());
  peer.write(
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  QByteArray handshake;
  // Reading the whole handshake here leaves only the message for the read below.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    handshake += peer.readAll();
    return far && handshake.contains("\r\n\r\n");
  }));

  far->Send("at once");
  // Waits on the peer's socket alone: the sender's event loop does not turn.
  ASSERT_TRUE(peer.waitForReadyRead(5000));
  // The payload follows a frame header, and a server's frames are not masked, so the text stands
  // readable at the end.
  EXPECT_TRUE(peer.readAll().endsWith("at once"));
  far.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SocketAddresses, PlainConnectionsStayOnThisMachine) {
  // nullopt means that the address may be used; otherwise the value is an error.
  EXPECT_EQ(CheckAddress(QUrl("ws://127.0.0.1:1")), std::nullopt);
  EXPECT_EQ(CheckAddress(QUrl("wss://example.org")), std::nullopt);
  EXPECT_NE(CheckAddress(QUrl("ws://example.org")), std::nullopt);
  EXPECT_NE(SocketListener().Listen({.address = "0.0.0.0"}), std::nullopt);
}

}  // namespace
}  // namespace net
