// Clients that open a connection to the table server and then never read from it.

#include <gmock/gmock.h>
#include <poll.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <map>

#include "platform/net/protocol.h"
#include "session/programs.h"

namespace rummy::test {
namespace {

// A WebSocket client written by hand, which reads nothing after its request.
class DeafClient {
 public:
  explicit DeafClient(const QUrl& server) {
    // Qt takes in no more than this, and the system's own buffer fills behind it.
    socket_.setReadBufferSize(1);
    QObject::connect(&socket_, &QTcpSocket::connected, [this] { connected_ = true; });
    socket_.connectToHost(server.host(), server.port());
    socket_.write(
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  }

  void Send(const QByteArray& message) {
    // A final binary frame, masked, whose length takes as few bytes as it can.
    QByteArray frame("\x82", 1);
    const auto size = static_cast<quint64>(message.size());
    const int length_bytes = size < 126 ? 0 : size <= 0xFFFF ? 2 : 8;
    frame += static_cast<char>(0x80 | (length_bytes == 0 ? size : length_bytes == 2 ? 126 : 127));
    for (int shift = 8 * (length_bytes - 1); shift >= 0; shift -= 8)
      frame += static_cast<char>(size >> shift);
    frame += QByteArray(4, '\0');  // A mask of zeros leaves the message as it stands.
    socket_.write(frame + message);
  }

  // Asks the system whether the server has closed, without reading a byte.
  bool Dropped() const {
    if (!connected_) return false;
    if (socket_.state() != QAbstractSocket::ConnectedState) return true;
    pollfd end{.fd = static_cast<int>(socket_.socketDescriptor()), .events = POLLRDHUP};
    return ::poll(&end, 1, 0) > 0 && (end.revents & (POLLRDHUP | POLLHUP | POLLERR));
  }

 private:
  QTcpSocket socket_;
  bool connected_ = false;
};

QByteArray Packets(net::Packet kind, int count) {
  QByteArray message;
  for (int packet = 0; packet < count; ++packet) {
    kind == net::Packet::Ping ? net::AppendPacket(message, net::MakePacket(kind, 0.0))
                              : net::AppendPacket(message, net::MakePacket(kind));
  }
  return message;
}

class SlowReader : public Programs, public testing::Test {};

// Two clients say nothing more, one before and one after it asked for its player object, and are
// dropped as silent; the third keeps asking for the time and never reads the answers, which pile
// up until the bound on a peer's unread backlog drops it.
TEST_F(SlowReader, ClientsThatNeverReadAreDroppedAndTheTablePlaysOn) {
  ASSERT_TRUE(StartServices().isValid());
  ASSERT_TRUE(StartServer().isValid());
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  for (RemotePhone* phone : {&asha, &bala}) {
    phone->Enter(TableOf(GameMode::POINTRUMMY, 2));
    ASSERT_TRUE(phone->Seated());
  }

  QElapsedTimer since;
  since.start();
  DeafClient mute(server_url);
  DeafClient joined(server_url);
  joined.Send(Packets(net::Packet::AddPlayer, 1));
  DeafClient asker(server_url);
  asker.Send(Packets(net::Packet::AddPlayer, 1));
  constexpr int kPingsPerMessage = 40'000;  // Half the largest message.
  constexpr int kMessages = 64;
  const QByteArray pings = Packets(net::Packet::Ping, kPingsPerMessage);
  for (int message = 0; message < kMessages; ++message) asker.Send(pings);

  // When each was dropped, in milliseconds since they connected.
  std::map<const DeafClient*, qint64> dropped;
  ASSERT_TRUE(Until([&] {
    for (const DeafClient* client : {&mute, &joined, &asker}) {
      if (!dropped.contains(client) && client->Dropped()) dropped[client] = since.elapsed();
    }
    return dropped.size() == 3;
  }));
  // Silence is judged every few seconds, against a limit of ten.
  for (const DeafClient* silent : {&mute, &joined}) {
    EXPECT_GE(dropped[silent], net::kDeadPeerSeconds * 1000);
    EXPECT_LE(dropped[silent], (net::kDeadPeerSeconds + net::kPingSeconds + 1) * 1000);
  }
  // The answers fill what the system buffers, and then the server's own backlog, long before
  // silence could have counted.
  EXPECT_LT(dropped[&asker], net::kDeadPeerSeconds * 1000);

  ASSERT_TRUE(Until([&] { return asha.State()->currentState == TablePhase::Turns; }));
  DropOnTurn(asha, bala);
  EXPECT_TRUE(RoundOver(asha) && RoundOver(bala));
  RecordProperty("unread_answers_dropped_ms", std::to_string(dropped[&asker]));
  RecordProperty("silent_dropped_ms", std::to_string(dropped[&mute]));
  EXPECT_TRUE(StopBoth());
}

}  // namespace
}  // namespace rummy::test
