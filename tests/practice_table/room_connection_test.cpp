// The practice app's way onto the room service, against a service that answers as each case needs.

#include "practice_table/room_connection.h"

#include <gmock/gmock.h>

#include "foundation/log/logger_utils.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/net/memory_link.h"
#include "support/fake_device.h"

namespace rummy::practice {
namespace {

using rooms::JoinError;

// Answers pings and lobbies with an empty list; a join goes unanswered, but for one refused
// with `refusal` when it is set.
struct StubService {
  // The raw pointer is taken before the move, which leaves `link` empty. Each end is the context
  // object of its own handler, so the connection goes with that link, and `links` keeps the ends
  // alive as long as the stub. The handler holds `this`, so the stub must stay where it was built.
  explicit StubService(engine::VirtualScheduler& clock) : clock(clock) {
    listener.SetAcceptor([this](std::unique_ptr<net::Link> link) {
      net::Link* end = link.get();
      QObject::connect(end, &net::Link::Received, end,
                       [this, end](const QByteArray& message) { Hear(*end, message); });
      links.push_back(std::move(link));
    });
  }

  void Hear(net::Link& link, const QByteArray& message) {
    const auto request = rooms::DecodeRequest(message);
    if (!request) return;
    // The name is noted before any branch, so requests that get no answer, such as Hello or a
    // waiting Join, are counted too.
    heard << QString::fromUtf8(
        std::visit([](const auto& fields) { return fields.kName; }, *request).data());
    if (const auto* ping = std::get_if<rooms::Ping>(&*request)) {
      link.Send(rooms::EncodeNotice(rooms::Pong{ping->sent, clock.Now()}));
    } else if (const auto* lobby = std::get_if<rooms::SetLobby>(&*request)) {
      // A lobby with an empty name gets no list. `listed` is read at each request, so a test may
      // change it between searches.
      if (!lobby->name.isEmpty()) link.Send(rooms::EncodeNotice(rooms::RoomList{listed}));
    } else if (const auto* join = std::get_if<rooms::Join>(&*request)) {
      joins.push_back({join->kind, join->name});
      // The exchange empties `refusal` as it is sent, so it serves one join and the retry after it
      // stays unanswered.
      if (refusal) {
        link.Send(rooms::EncodeNotice(rooms::JoinRefused{join->kind, *std::exchange(refusal, {})}));
      }
    } else if (const auto* rename = std::get_if<rooms::Rename>(&*request)) {
      nicknames << rename->player.nickname;
    }
  }

  engine::VirtualScheduler& clock;
  net::MemoryListener listener{clock};
  std::vector<std::unique_ptr<net::Link>> links;
  QStringList heard;
  QStringList nicknames;
  std::optional<JoinError> refusal;
  // The open rooms of every lobby, and the joins asked for.
  std::vector<rooms::RoomInfo> listed;
  std::vector<std::pair<rooms::JoinKind, QString>> joins;
};

struct RoomConnectionTest : testing::Test {
  RoomConnectionTest() {
    scene.Own<device::Device>(static_cast<device::Device>(device));
    auto& logger = scene.Add<LoggerUtils>();
    logger.ToogleLogOnDevice(true);
    client.SetToken("token");
    QObject::connect(&connection, &RoomConnection::JoinAbandoned,
                     [this](const QString& reason) { abandoned << reason; });
    // The second of virtual time after the start lets the link be made, so a test body begins with
    // a connected client and one Hello already counted.
    scene.Start();
    clock.Advance(1);
  }
  int Count(const QString& request) const { return service.heard.count(request); }

  // The order matters, as members are built as declared: the scene and the service take the clock,
  // the dialer takes the service's listener, and the connection is given the client.
  engine::VirtualScheduler clock;
  engine::SeededRandom random{3};
  device::FakeDevice device;
  engine::Scene scene{clock, random};
  StubService service{clock};
  net::MemoryDialer dialer{service.listener};
  bool reachable = true;
  rooms::Client& client = scene.Add<rooms::Client>(dialer);
  // The reachability check answers within the call, with the value `reachable` has at that moment.
  RoomConnection& connection = scene.Add<RoomConnection>(
      client, [this](std::function<void(bool)> answer) { answer(reachable); });
  QStringList abandoned;
};

TEST_F(RoomConnectionTest, AJoinNeverAnsweredEndsAfterHalfAMinuteWithTheEntrysAlert) {
  ASSERT_TRUE(client.IsConnected());
  connection.JoinLobby(kPointsLobby);
  clock.Advance(1);
  ASSERT_EQ(Count("Join"), 1) << "an empty lobby makes a room";
  // One second has passed since the join, so this stops one second short of the limit, and the
  // next step ends one second beyond it.
  clock.Advance(kLongestEntrySeconds - 2);
  EXPECT_TRUE(abandoned.isEmpty());
  clock.Advance(2);
  EXPECT_EQ(abandoned, QStringList{kNoTableFound});
  // The next search is heard again.
  connection.JoinLobby(kPointsLobby);
  clock.Advance(1);
  EXPECT_EQ(Count("Join"), 2);
}

TEST_F(RoomConnectionTest, AJoinLostWithItsLinkIsWaitedForAfreshOnTheNextLink) {
  connection.JoinLobby(kPointsLobby);
  // The link goes 20 seconds into the wait. At 40 seconds a half minute counted from the first
  // join would be over, yet nothing is abandoned; at 51, which is 31 after the loss, the new wait
  // has run out.
  clock.Advance(20);
  client.Disconnect();
  clock.Advance(20);
  EXPECT_EQ(Count("Join"), 2) << "asked again on the new link";
  EXPECT_TRUE(abandoned.isEmpty());
  clock.Advance(11);
  EXPECT_EQ(abandoned, QStringList{kNoTableFound});
}

TEST_F(RoomConnectionTest, AJoinByNameOfAPlayerStillActiveThereConnectsAfresh) {
  // The stub refuses the first join alone. The second goes unanswered, and one second is too short
  // for that wait to end, so `abandoned` stays empty.
  service.refusal = JoinError::UserAlreadyActive;
  connection.JoinPreviousRoom(kPointsLobby, "Room_1");
  clock.Advance(1);
  EXPECT_EQ(Count("Hello"), 2) << "the link was dropped and made again";
  EXPECT_EQ(Count("Join"), 2) << "and the room asked for again";
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(abandoned.isEmpty());
}

TEST_F(RoomConnectionTest, ADeviceWithoutNetworkDropsTheLinkAtOnceAndWaitsForItsReturn) {
  ASSERT_TRUE(client.IsConnected());
  // No time passes between this and the next check, so the loss has to act within the call.
  device.system.SetNetwork(device::Reachability::NotReachable);
  EXPECT_FALSE(connection.isInternetConnected());
  clock.Advance(10);
  EXPECT_EQ(Count("Hello"), 1) << "no connection is tried without a network";
  device.system.SetNetwork(device::Reachability::LocalNetwork);
  clock.Advance(1);
  EXPECT_TRUE(connection.isInternetConnected());
}

TEST_F(RoomConnectionTest, ANewSignInStartsWithoutTheLastPlayersNickname) {
  client.SetNickname("player1");
  client.Disconnect();
  clock.Advance(1);
  // One Rename comes from setting the nickname on a live link, the other from the new link. The
  // count must still be two after the sign-in below, which therefore sends none.
  ASSERT_EQ(service.nicknames, QStringList({"player1", "player1"})) << "kept over a reconnection";
  connection.SignIn("another token");
  clock.Advance(1);
  EXPECT_EQ(service.nicknames.size(), 2);
}

// The first record of a room that this phone makes is a fresh round's, which says so too.
TEST_F(RoomConnectionTest, TheLogSaysWhenTheServiceAndEachRoomListAreReached) {
  connection.JoinLobby(kPointsLobby);
  clock.Advance(1);
  const QStringList& lines = scene.Get<LoggerUtils>().Messages();
  for (const char* line :
       {": Joined Master", ": Room list updated", ": room size: 0", ": isTakecard false"}) {
    // Matching the end alone leaves out what the logger writes before the colon.
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& logged) {
      return logged.endsWith(line);
    })) << line;
  }
}

// The private lobby joins the room of the code, makes it when asked to, and makes nothing when
// the code names no open table.
TEST_F(RoomConnectionTest, APrivateTableIsJoinedByItsCodeOrMadeWhenAskedTo) {
  using rooms::JoinKind;
  constexpr auto kRoom = "Private_POINTRUMMY_PRIMARY_4321";
  const rooms::RoomInfo open{
      .name = kRoom, .playerCount = 1, .maxPlayers = 5, .isOpen = true, .isVisible = true};
  struct Case {
    bool listed;
    bool force;
    std::optional<std::pair<JoinKind, QString>> join;
  };
  for (const Case& c : {Case{true, false, std::pair{JoinKind::ByName, QString(kRoom)}},
                        Case{false, true, std::pair{JoinKind::Create, QString(kRoom)}},
                        Case{false, false, std::nullopt}}) {
    // The cases share one connection and run in this order, so what the case before recorded is
    // cleared first.
    service.joins.clear();
    abandoned.clear();
    service.listed = c.listed ? std::vector{open} : std::vector<rooms::RoomInfo>{};
    connection.SetPrivateRoomName(kRoom);
    connection.JoinLobby(kPrivateLobby, c.force);
    clock.Advance(1);
    // If a join is expected, the lobby must have been entered; the case without one is checked
    // below, where the lobby must be left.
    EXPECT_TRUE(connection.isEnteredLobby() || !c.join);
    if (c.join) {
      EXPECT_THAT(service.joins, testing::ElementsAre(*c.join));
      EXPECT_TRUE(abandoned.isEmpty());
    } else {
      EXPECT_TRUE(service.joins.empty()) << "nothing is made";
      EXPECT_EQ(abandoned, QStringList{kRoomIsClosed});
      EXPECT_FALSE(connection.isEnteredLobby()) << "the lobby is left";
    }
  }
}

// Once the player asks for another table, each room list joins one of the others at random.
TEST_F(RoomConnectionTest, ASwitchedRoomJoinsAnotherOpenRoomOrMakesOne) {
  const auto room = [](const char* name) {
    return rooms::RoomInfo{
        .name = name, .playerCount = 1, .maxPlayers = 5, .isOpen = true, .isVisible = true};
  };
  connection.SwitchRoom();
  clock.Advance(2);
  service.listed = {room("Room_1"), room("Room_2"), room("Room_3")};
  std::set<QString> joined;
  // With even odds among three rooms, twelve searches miss a given one about 0.8 percent of the
  // time, (2/3)^12.
  for (int search = 0; search < 12; ++search) {
    service.joins.clear();
    connection.JoinLobby(kPointsLobby);
    clock.Advance(1);
    ASSERT_EQ(service.joins.size(), 1u);
    EXPECT_EQ(service.joins[0].first, rooms::JoinKind::ByName) << "not a random join";
    joined.insert(service.joins[0].second);
  }
  EXPECT_EQ(joined.size(), 3u) << "any of the open rooms";
  service.listed.clear();
  service.joins.clear();
  connection.JoinLobby(kPointsLobby);
  clock.Advance(1);
  ASSERT_EQ(service.joins.size(), 1u);
  EXPECT_EQ(service.joins[0].first, rooms::JoinKind::Create);
}

}  // namespace
}  // namespace rummy::practice
