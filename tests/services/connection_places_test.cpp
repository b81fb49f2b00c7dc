// Strangers and phones end their links every way there is at the table server's listener and the
// room service's, over real sockets: each link's place must come back, whoever ends it.

#include <sys/socket.h>

#include <QTcpSocket>
#include <QWebSocket>

#include "platform/net/heartbeat.h"
#include "platform/net/protocol.h"
#include "platform/net/server.h"
#include "platform/net/socket_link.h"
#include "services/rooms/room_service.h"
#include "support/run_until.h"
#include "support/test_scene.h"

namespace rummy::services {
namespace {

using test::RunUntil;

// The cap that the fixture gives both listeners for one address. The endings test runs kPerAddress
// + 1 rounds of each ending, three here, so links that kept their places would have filled the cap
// before the last round connects.
constexpr int kPerAddress = 2;

// The least object that the table server's factory can return. A test needs only that it exists
// and, to sign a player in, its address.
class Seat : public net::Object {
 public:
  explicit Seat(engine::Scene& scene) : Object(scene, "Seat") {}
};

// Sent whole as the first bytes of a RawPeer. The tests look for the end of the answer's head and
// do not check its accept value, so one fixed key serves all peers.
const QByteArray kUpgrade =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// A client's frame of at most 125 bytes.
QByteArray Frame(char opcode, const QByteArray& payload, bool masked = true) {
  QByteArray bytes;
  bytes += char(0x80 | opcode);
  // The length has seven bits, and 126 and 127 announce longer length fields, hence the limit of
  // 125. Three masked bytes with opcode 2 become 0x82, 0x83, four zero bytes and the payload.
  bytes += char((masked ? 0x80 : 0) | payload.size());
  if (masked) bytes += QByteArray(4, '\0');  // A zero mask leaves the payload as it is.
  return bytes + payload;
}

// A peer written from the wire, for what a phone's own socket never does.
struct RawPeer {
  // Binding before connecting makes `from` the address that the listener counts the link under.
  // Nothing is awaited here: the socket keeps the request in its buffer until it has connected,
  // while Upgraded runs the events.
  explicit RawPeer(const QUrl& url, const QHostAddress& from = QHostAddress::LocalHost) {
    socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, url.port());
    socket.write(kUpgrade);
  }
  // The answer may come in pieces, so they are gathered until the blank line that ends the head.
  bool Upgraded(engine::VirtualScheduler& clock) {
    QByteArray answer;
    return RunUntil(clock, [&] {
      answer += socket.readAll();
      return answer.contains("\r\n\r\n");
    });
  }
  QTcpSocket socket;
};

// The ways a link ends, with what the peer does to end it, or nothing where the server must.
struct Ending {
  const char* name;
  // May be empty, so it is tested before the call: calling an empty std::function throws.
  std::function<void(RawPeer&)> act;
  // How far the clock moves after act. Zero suits the endings where the peer's own act is enough.
  double silence_seconds = 0;
};

// Both servers live in one scene on one virtual clock, each behind its own listener with the same
// caps, so one loop can put both through the same endings.
class ConnectionPlaces : public testing::Test {
 protected:
  ConnectionPlaces() {
    for (net::SocketListener* listener : {&tables, &rooms}) {
      EXPECT_EQ(listener->Listen({.connections = {.in_all = 10, .per_address = kPerAddress}}),
                std::nullopt);
    }
    scene.Start();
  }
  ~ConnectionPlaces() override {
    // The body of a destructor runs before the members go, so objects waiting in deleteLater are
    // deleted while the listeners, the scene and the clock still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  struct Door {
    const char* name;
    net::SocketListener& listener;
    // The two servers count their clients by different methods, and this hides the difference. The
    // lambdas hold the fixture's this, so a Door must not outlive the test.
    std::function<std::size_t()> served;
  };
  std::vector<Door> Doors() {
    return {{"table server", tables, [this] { return table_server.ConnectionCount(); }},
            {"room service", rooms, [this] { return room_service.ClientCount(); }}};
  }
  bool Until(const std::function<bool()>& done) { return RunUntil(clock, done); }

  // Declared first and so destroyed last, since the listeners are given its address and the scene
  // a reference.
  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  // The listeners outlive the servers of the scene.
  net::SocketListener tables{&clock};
  net::SocketListener rooms{&clock};
  engine::Scene scene{clock, random};
  net::Server& table_server =
      scene.Add<net::Server>(tables, [this]() -> net::Object& { return scene.Add<Seat>(); });
  RoomService& room_service =
      scene.Add<RoomService>(rooms, [](const QString&) { return std::nullopt; });
};

TEST_F(ConnectionPlaces, ComeBackHoweverALinkEndsAtBothListeners) {
  const std::vector<Ending> endings = {
      {"the phone closes",
       [](RawPeer& peer) {
         // disconnectFromHost lets written bytes leave before it closes, so the close frame does
         // reach the server. The abort in the next ending drops whatever is pending.
         peer.socket.write(Frame('\x08', "\x03\xe8", true));
         peer.socket.disconnectFromHost();
       }},
      {"the phone's network drops the connection",
       [](RawPeer& peer) {
         // Lingering with a timeout of zero makes the close send a reset instead of an orderly
         // end, so the server meets an error and not a finished stream.
         const linger reset{.l_onoff = 1, .l_linger = 0};
         setsockopt(static_cast<int>(peer.socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                    sizeof reset);
         peer.socket.abort();
       }},
      {"a message that is no request",
       [](RawPeer& peer) { peer.socket.write(Frame('\x02', "\xff\xff\xff", true)); }},
      {"a text message", [](RawPeer& peer) { peer.socket.write(Frame('\x01', "hi", true)); }},
      {"an unmasked frame",
       [](RawPeer& peer) { peer.socket.write(Frame('\x02', "\x01\x02", false)); }},
      {"silence, as of a phone that lost its network",
       {},
       net::kDeadPeerSeconds + net::kPingSeconds + 1},
  };
  for (const Door& door : Doors()) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(std::string(door.name) + ", " + ending.name);
      // More times than one address has places.
      for (int time = 0; time <= kPerAddress; ++time) {
        RawPeer peer(door.listener.url());
        ASSERT_TRUE(peer.Upgraded(clock));
        // The round before waited for both counts to fall to zero, so a count of one can only be
        // this link.
        ASSERT_TRUE(Until([&] { return door.served() == 1; }));
        if (ending.act) ending.act(peer);
        clock.Advance(ending.silence_seconds);
        ASSERT_TRUE(Until([&] {
          if (peer.socket.isOpen()) peer.socket.readAll();
          // Both counts matter: the server may have let its client go while the listener still
          // holds the place.
          return door.served() == 0 && door.listener.connections() == 0;
        })) << door.listener.connections()
            << " places still taken";
      }
    }
  }
}

// Strangers that open links and only ping, from more addresses than one, against phones that
// present their sessions.
TEST(TableServerPlaces, LinksThatNeverSignInMakeWayForPhonesAndCloseInTime) {
  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  net::SocketListener listener(&clock);
  // Six places in all with two of them kept leave four for links that have not signed in.
  ASSERT_EQ(listener.Listen({.connections = {.in_all = 6, .per_address = 3, .kept = 2}}),
            std::nullopt);
  engine::Scene scene(clock, random);
  std::vector<Seat*> seats;
  auto& server = scene.Add<net::Server>(
      listener, [&]() -> net::Object& { return *seats.emplace_back(&scene.Add<Seat>()); });
  server.RequireSignIn(10);
  scene.Start();

  // A RawPeer holds a QTcpSocket, which can be neither copied nor moved. A deque builds it in
  // place and leaves earlier elements where they are, so the references that sign_in takes stay
  // good.
  std::deque<RawPeer> phones, strangers;
  const auto ping = [&](RawPeer& peer) {
    if (peer.socket.state() != QAbstractSocket::ConnectedState) return;
    peer.socket.write(Frame('\x02', net::Framed(net::MakePacket(net::Packet::Ping, clock.Now()))));
    peer.socket.readAll();
  };
  const auto sign_in = [&](const QHostAddress& from) {
    RawPeer& phone = phones.emplace_back(listener.url(), from);
    EXPECT_TRUE(phone.Upgraded(clock));
    // One more seat than before shows that the request was handled, and the newest seat is then
    // this phone's. That holds because the phones sign in one at a time.
    const std::size_t before = seats.size();
    phone.socket.write(Frame('\x02', net::Framed(net::MakePacket(net::Packet::AddPlayer))));
    EXPECT_TRUE(RunUntil(clock, [&] { return seats.size() == before + 1; }));
    server.SignedIn(*seats.back());
  };
  const auto open = [](const std::deque<RawPeer>& peers) {
    return std::ranges::count_if(peers, [](const RawPeer& peer) {
      return peer.socket.state() == QAbstractSocket::ConnectedState;
    });
  };
  // Moves the real sockets along while virtual time stands still, so settling uses up none of the
  // time allowed for signing in.
  const auto settle = [&] {
    for (int turn = 0; turn < 20; ++turn) {
      clock.Advance(0);
      QCoreApplication::processEvents();
    }
  };

  sign_in(QHostAddress("127.0.0.1"));
  sign_in(QHostAddress("127.0.0.1"));
  // Neither address goes over its own cap of three, so only the cap on all links can turn
  // strangers out: six come, and four fit beside the two phones.
  for (const char* from : {"127.0.0.2", "127.0.0.3"}) {
    for (int link = 0; link < 3; ++link) {
      strangers.emplace_back(listener.url(), QHostAddress(from));
      ASSERT_TRUE(strangers.back().Upgraded(clock));
      settle();
    }
  }
  settle();
  EXPECT_EQ(open(phones), 2) << "phones that have signed in keep their places";
  EXPECT_EQ(open(strangers), 4) << "strangers hold no more than the places that are not kept";
  EXPECT_EQ(listener.connections(), 6);

  sign_in(QHostAddress("127.0.0.4"));
  settle();
  EXPECT_EQ(open(phones), 3) << "a newcomer takes the place of the stranger waiting longest";
  EXPECT_EQ(open(strangers), 3);

  // The pings keep the links from looking dead, so silence cannot be what closes the strangers.
  // Eleven steps of a second go past the ten given to RequireSignIn.
  for (int second = 0; second < 11; ++second) {
    for (RawPeer& peer : phones) ping(peer);
    for (RawPeer& peer : strangers) ping(peer);
    settle();
    clock.Advance(1);
  }
  EXPECT_TRUE(RunUntil(clock, [&] {
    for (RawPeer& peer : strangers) {
      if (peer.socket.isOpen()) peer.socket.readAll();
    }
    return open(strangers) == 0;
  })) << "pinging is not signing in";
  EXPECT_EQ(open(phones), 3);
  EXPECT_EQ(server.ConnectionCount(), 3);
  EXPECT_TRUE(RunUntil(clock, [&] { return listener.connections() == 3; }));
  phones.clear();
  strangers.clear();
  // Sockets left to deleteLater go here, while the server's scene and the listener are still
  // alive.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace rummy::services
