// One guest session presented on every link from 158 addresses, 64 links each, and accounts that
// are banned or signed out while their links stay open, at the table server over in-memory links.

#include <gmock/gmock.h>

#include "foundation/constants/deployment.h"
#include "foundation/log/logger_utils.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/http/memory_web.h"
#include "platform/net/memory_link.h"
#include "platform/net/protocol.h"
#include "platform/net/server.h"
#include "session/player_manager.h"
#include "session/server/server_session.h"
#include "support/test_table.h"

namespace rummy::test {
namespace {

// A server session on a virtual clock, with verification answered by the lambda below. Tests steer
// it through `banned` and `reachable`, and read `verifications` to see whether the server asked
// again.
class SessionLinksTest : public testing::Test {
 protected:
  SessionLinksTest() {
    scene.Own<Deployment>();
    scene.Own<http::Client, http::MemoryClient>(web);
    scene.Add<LoggerUtils>();
    // A ticket names its account before its first dot; the services refuse a banned account's.
    AddServerSession(scene, listener, ledger, [this](const QString& ticket, auto done) {
      ++verifications;
      // The tickets "asha.1" and "asha.2" both give "asha": two sessions of one account.
      const QString account = ticket.section('.', 0, 0);
      // Comes before the ban, so a banned account counts as unreachable, not refused, while the
      // services are away.
      if (!reachable) return done({.outcome = SessionVerdict::Outcome::Unreachable});
      if (banned.contains(account)) return done({.outcome = SessionVerdict::Outcome::Refused});
      done(
          {.outcome = SessionVerdict::Outcome::Verified, .playerID = account, .NickName = account});
    });
    scene.Start();
  }

  struct Phone {
    std::unique_ptr<net::Link> link;
    net::NetId player = 0;
    bool closed = false;
  };

  // A link from `dialer` whose player presents `ticket`. The server numbers the players' objects
  // in the order in which they are made, from one.
  Phone& Present(net::MemoryDialer& dialer, const QString& ticket) {
    dialer.SetDelay(0);
    // Each phone lives on the heap, because the Closed handler and the tests hold references to it
    // while `phones` grows.
    Phone& phone = *phones.emplace_back(std::make_unique<Phone>());
    phone.link = dialer.Dial();
    QObject::connect(phone.link.get(), &net::Link::Closed, [&phone] { phone.closed = true; });
    clock.Advance(0);
    phone.link->Send(Message(net::MakePacket(net::Packet::AddPlayer)));
    clock.Advance(0);
    // Mirrors the server's own numbering, one for each AddPlayer sent. If anything else made a
    // numbered object, later commands would go to the wrong player.
    phone.player = ++last_player;
    net::Writer arguments;
    arguments.Write(ticket);
    Command(phone, "CmdPresentSession", arguments);
    return phone;
  }
  void Command(Phone& phone, std::string_view name, const net::Writer& arguments) {
    // A command names its target object and a hash of the method name seeded with the hash of its
    // type's name; the arguments follow in the order in which they were written.
    net::Writer packet =
        net::MakePacket(net::Packet::Command, phone.player,
                        net::NameHash(name, net::NameHash(PlayerManager::kTypeName)));
    packet.Append(arguments.bytes());
    phone.link->Send(Message(packet));
    clock.Advance(0);
  }
  // Something that a verified player may do at any time.
  void Act(Phone& phone) {
    net::Writer arguments;
    arguments.Write(QByteArray("{}"));
    arguments.Write(false);
    Command(phone, "UpdatePlayerData", arguments);
  }
  // Time passes, and the phones that are open say that they are there.
  void Wait(int seconds) {
    // Moves in steps of one second with a ping in each, so that a long wait is not also a long
    // silence on the links.
    for (int second = 0; second < seconds; ++second) {
      for (auto& phone : phones) {
        if (!phone->closed)
          phone->link->Send(Message(net::MakePacket(net::Packet::Ping, clock.Now())));
      }
      clock.Advance(1);
    }
  }
  static QByteArray Message(const net::Writer& packet) {
    QByteArray message;
    net::AppendPacket(message, packet);
    return message;
  }
  // Counts by what the phones have seen; ConnectionCount gives the server's side, and the first
  // test compares both with the same number.
  int Open() const {
    return static_cast<int>(
        std::ranges::count_if(phones, [](const auto& phone) { return !phone->closed; }));
  }

  // The clock comes first because the members below take it, and the phones come last so that
  // their links are destroyed before the listener and the scene.
  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  net::MemoryListener listener{clock};
  FakeLedger ledger{clock};
  http::MemoryWeb web{clock};
  engine::Scene scene{clock, random};
  std::set<QString> banned;
  bool reachable = true;
  int verifications = 0;
  net::NetId last_player = 0;
  std::vector<std::unique_ptr<Phone>> phones;
};

TEST_F(SessionLinksTest, OneGuestSessionOnTenThousandLinksKeepsTwoAndAPhoneFromElsewhereIsIn) {
  std::vector<std::unique_ptr<net::MemoryDialer>> addresses;
  for (int address = 0; address < 158; ++address) {
    addresses.push_back(std::make_unique<net::MemoryDialer>(
        listener, QHostAddress(QString("127.1.%1.%2").arg(address / 200).arg(address % 200 + 1))));
  }
  // Makes 64 rounds over 158 addresses, 10,112 links in all. Since the addresses take turns, the
  // two links that remain come from different ones, the last two of the final round.
  for (int link = 0; link < 64; ++link) {
    for (auto& address : addresses) Present(*address, "guest.1");
  }
  clock.Advance(1);
  EXPECT_EQ(Open(), 2) << "the session's two newest links";
  EXPECT_FALSE(phones.back()->closed);
  EXPECT_EQ(scene.Get<net::Server>().ConnectionCount(), 2u);

  net::MemoryDialer home(listener, QHostAddress("127.0.0.1"));
  // Another account from another address: it must get in after the flood, which brings the count
  // from two to three.
  Phone& asha = Present(home, "asha.1");
  clock.Advance(1);
  EXPECT_FALSE(asha.closed);
  EXPECT_EQ(scene.Get<net::Server>().ConnectionCount(), 3u);
}

TEST_F(SessionLinksTest, AnAccountKeepsItsTwoNewestLinksAndABannedOneIsClosedWhenItNextActs) {
  net::MemoryDialer home(listener, QHostAddress("127.0.0.1"));
  Phone& first = Present(home, "asha.1");
  Phone& second = Present(home, "asha.2");
  Phone& bala = Present(home, "bala.1");
  clock.Advance(1);
  EXPECT_EQ(Open(), 3);
  // The limit goes by account, not by ticket: three different tickets of asha count together, so
  // the first is closed while bala's link is left alone.
  Phone& third = Present(home, "asha.3");
  clock.Advance(1);
  EXPECT_TRUE(first.closed) << "a third session of one account closes its oldest link";
  EXPECT_FALSE(second.closed || third.closed || bala.closed);

  banned = {"asha"};
  Act(second);
  clock.Advance(1);
  EXPECT_FALSE(second.closed) << "a link that has just been verified is not asked about again";
  // Lets the last verification grow old enough that the next act asks the services again.
  Wait(60);
  reachable = false;
  // Taken after the wait, so the difference of one belongs to the act that follows.
  const int before = verifications;
  Act(second);
  clock.Advance(1);
  EXPECT_EQ(verifications, before + 1);
  EXPECT_FALSE(second.closed) << "services out of reach close no one's link";
  reachable = true;
  Wait(60);
  // bala acts as well, to show that being asked about again closes a link only when the answer is
  // a refusal.
  for (Phone* phone : {&second, &third, &bala}) Act(*phone);
  clock.Advance(1);
  EXPECT_TRUE(second.closed && third.closed) << "the banned account's links close as they act";
  EXPECT_FALSE(bala.closed);
}

}  // namespace
}  // namespace rummy::test
