/*
 * Runs room clients against one room service over in-memory links and a virtual clock, and checks
 * who may list, open, join, change and speak in rooms. A test brings guests in through InLobby or
 * InRoom, sends requests through their clients, then calls Settle so that the messages travel. The
 * assertions read what the client signals stored in the guest, or the counts the service reports.
 * All guests of a test share the fixture's clock, listener and service, and the order in which
 * they arrive decides their ids, tokens and addresses.
 */
#include "services/rooms/room_service.h"

#include <set>

#include "platform/net/memory_link.h"
#include "platform/rooms/client.h"
#include "support/test_scene.h"

namespace rummy::services {
namespace {

using json::Node;
using rooms::JoinError;
using testing::ElementsAre;

// The services' room token of a player, as these tests' sign-in reads it.
QString TokenOf(const QString& id) {
  return "token-of-" + id;
}
// Undoes TokenOf: "token-of-guest1" gives "guest1". Text without the prefix gives nullopt, which
// is how the tests present a forged token.
std::optional<QString> SignIn(const QString& token) {
  if (!token.startsWith("token-of-")) return std::nullopt;
  return token.mid(QString("token-of-").size());
}

// One player's end of the link, with a scene and client of its own on the shared clock. The
// handlers capture this and tests hold references, so a Guest must stay at one address for its
// whole life.
struct Guest {
  Guest(test::TestScene& world, net::MemoryListener& listener, const QString& id,
        const QHostAddress& address)
      : dialer(listener, address), scene(world.clock, world.random) {
    scene.Start();
    // The token and the handlers are set before Connect, so the first exchange already has both.
    client.SetToken(TokenOf(id));
    QObject::connect(
        &client, &rooms::Client::Refused,
        [this](const QString& request, const QString&) { refused.push_back(request); });
    QObject::connect(&client, &rooms::Client::JoinFailed,
                     [this](rooms::JoinKind, JoinError error) { errors.push_back(error); });
    QObject::connect(&client, &rooms::Client::Called,
                     [this](const rooms::Call& call) { calls.push_back(call.name); });
    // Each update replaces the one before, so listed holds the last update alone. That may be a
    // removal notice, as the first test expects, and not the whole list.
    QObject::connect(&client, &rooms::Client::RoomListUpdated,
                     [this](const std::vector<rooms::RoomInfo>& rooms) { listed = rooms; });
    client.Connect();
  }

  // The order of these members matters: client is created inside scene and dials through dialer,
  // so both must be built before it.
  net::MemoryDialer dialer;
  engine::Scene scene;
  rooms::Client& client = scene.Add<rooms::Client>(dialer);
  std::vector<JoinError> errors;
  std::vector<QString> calls;
  std::vector<rooms::RoomInfo> listed;
  std::vector<QString> refused;
};

class Rooms : public testing::Test {
 protected:
  Rooms() { scene.Start(); }

  // Virtual time is what moves messages: a request has no visible result until the clock advances.
  // Tests that watch waiting times pass a shorter step.
  void Settle(double seconds = 1) { world.clock.Advance(seconds); }

  // Each guest comes from an address of its own.
  Guest& InLobby(const QString& lobby = "hall") {
    // The number is taken before the guest is added: the first is guest1 at 10.0.0.1. Guests that
    // a test puts into the deque itself count too, so after 2,010 of them the next is guest2011.
    const auto number = static_cast<quint32>(guests.size() + 1);
    Guest& guest = guests.emplace_back(world, listener, QString("guest%1").arg(number),
                                       QHostAddress(0x0a000000 + number));
    // Lets the connection come up before the lobby is asked for.
    Settle();
    guest.client.JoinLobby(lobby);
    Settle();
    return guest;
  }

  // The first guest opens the room, for three.
  Guest& InRoom() {
    Guest& guest = InLobby();
    // The service's room count decides, not the guest's number, so guests who only wait in a lobby
    // may come earlier. With some other room open and no "den", this would try to join a room that
    // isn't there. The property n starts at 0 for the test of competing writes.
    if (service.RoomCount() == 0) {
      guest.client.CreateRoom("den", {.maxPlayers = 3, .properties = Node::Object({{"n", 0}})});
    } else {
      guest.client.JoinRoom("den");
    }
    Settle();
    return guest;
  }

  test::TestScene world;
  net::MemoryListener listener{world.clock};
  engine::Scene scene{world.clock, world.random};
  // Tokens that have ended since their holders said hello.
  std::set<QString> ended;
  // The service asks this at the hello and again at a join, so a token put into ended after its
  // hello passes the first check and fails the second.
  RoomService& service = scene.Add<RoomService>(listener, [this](const QString& token) {
    return ended.contains(token) ? std::nullopt : SignIn(token);
  });
  // A deque, since emplace_back leaves existing elements where they are and the references from
  // InLobby stay valid. Declared last, the guests are destroyed first, while the listener and the
  // world they refer to still exist.
  std::deque<Guest> guests;
};

// The host is guest3 here and opens the room in "hall", where the watcher waits, while the
// stranger is in "cellar".
TEST_F(Rooms, AreListedAndJoinedOnlyFromTheirOwnLobbyAndCloseWhenEmpty) {
  Guest& stranger = InLobby("cellar");
  Guest& watcher = InLobby();
  Guest& host = InRoom();
  ASSERT_EQ(watcher.listed.size(), 1);
  EXPECT_TRUE(stranger.listed.empty());

  // The same request is sent from both lobbies: the stranger finds no match, and the watcher
  // becomes the second player in the den.
  stranger.client.JoinRandomRoom(3);
  watcher.client.JoinRandomRoom(3);
  Settle();
  EXPECT_THAT(stranger.errors, ElementsAre(JoinError::NoMatchFound));
  EXPECT_EQ(host.client.room()->players.size(), 2);

  Guest& late = InLobby();
  // Both players go, one by leaving and one by disconnecting. The room was made without a waiting
  // time, so it closes as soon as it is empty and the lobby is told it was removed.
  host.client.LeaveRoom();
  watcher.client.Disconnect();
  Settle();
  EXPECT_TRUE(late.listed.at(0).removed);
  late.client.JoinRoom("den");
  Settle();
  EXPECT_THAT(late.errors, ElementsAre(JoinError::RoomDoesNotExist));
}

TEST_F(Rooms, OnlyAPlayerWhoLostTheLinkGetsBackIntoAClosedRoom) {
  Guest& host = InRoom();
  Guest& unlucky = InRoom();
  Guest& leaver = InRoom();
  // The den seats three, so the fourth guest is turned away while the room is still open. This has
  // to come before the access change, or the reason would be another.
  EXPECT_THAT(InRoom().errors, ElementsAre(JoinError::RoomFull));
  host.client.SetRoomAccess(false, false);
  leaver.client.LeaveRoom();

  const auto come_back = [&] {
    unlucky.client.Connect();
    Settle();
    unlucky.client.JoinRoom("den");
    Settle();
  };
  // The new connection takes over from the old one, which the service has not seen end yet.
  unlucky.dialer.Cut();
  // After the cut this ends the client's side alone, so the service takes it for a lost link and
  // not for a player leaving.
  unlucky.client.Disconnect();
  come_back();
  EXPECT_TRUE(unlucky.client.room());
  EXPECT_TRUE(unlucky.errors.empty());
  // Two of three seats are taken by now, so the refusal comes from the room being closed and not
  // from it being full.
  leaver.client.JoinRoom("den");
  Settle();
  EXPECT_THAT(leaver.errors, ElementsAre(JoinError::RoomClosed));
}

TEST_F(Rooms, OfTwoWritesOnTheSameValueTheLaterIsRefusedAndSeesTheEarlier) {
  Guest& first = InRoom();
  Guest& second = InRoom();
  std::vector<std::pair<bool, Node>> answers;
  // Both writes go out before the clock moves, so neither client knows of the other's when it
  // sends its own.
  for (int n : {1, 2}) {
    rooms::Client& client = (n == 1 ? first : second).client;
    // The second object holds the values the writer expects to find. The first write finds n at 0
    // and sets 1; the second also expects 0, finds 1 and is refused.
    client.SetProperties(Node::Object({{"n", n}}), Node::Object({{"n", 0}}),
                         [&](bool ok) { answers.emplace_back(ok, client.Property("n")); });
  }
  Settle();
  // The refused client already reads 1 when its answer comes, so it could try again from the
  // current value.
  EXPECT_THAT(answers, ElementsAre(std::pair(true, Node(1)), std::pair(false, Node(1))));
}

TEST_F(Rooms, TheMastersOwnObjectsGoWithItAndTheRoomsObjectsPassOn) {
  Guest& host = InRoom();
  Guest& heir = InRoom();
  // Objects are numbered within the room in the order they are accepted: the hat is 1 and the lamp
  // 2. The forged one is refused and takes no number.
  host.client.Instantiate("hat", {});
  host.client.InstantiateRoomObject("lamp", {});
  heir.client.InstantiateRoomObject("forged", {});
  Settle();
  heir.client.DestroyObject(2);
  Settle();
  // A newcomer is given the room's state by the service, so two objects here show that neither the
  // forged lamp nor the heir's attempt to destroy object 2 went through.
  ASSERT_EQ(InRoom().client.room()->objects.size(), 2);

  host.client.Disconnect();
  Settle();
  EXPECT_TRUE(heir.client.IsMaster());
  ASSERT_EQ(heir.client.room()->objects.size(), 1);
  // The same request that had no effect earlier works now, because the heir has become the master.
  heir.client.DestroyObject(2);
  Settle();
  EXPECT_TRUE(guests.back().client.room()->objects.empty());
}

TEST_F(Rooms, CallsReachTheirTargets) {
  Guest& sender = InRoom();
  Guest& other = InRoom();
  sender.client.Instantiate("hat", {});
  Settle();
  sender.client.SendCall(1, "relayed", {}, rooms::Target::AllViaServer);
  sender.client.SendCall(1, "all", {}, rooms::Target::All);
  sender.client.SendCall(1, "others", {}, rooms::Target::Others);
  Settle();
  // "all" runs at the sender at once, while "relayed" has to travel to the service and back, so it
  // comes second although it was sent first. The other player hears all three in the order sent.
  EXPECT_THAT(sender.calls, ElementsAre("all", "relayed"));
  EXPECT_THAT(other.calls, ElementsAre("relayed", "all", "others"));
}

TEST_F(Rooms, AMalformedMessageClosesThatOneConnection) {
  Guest& bystander = InRoom();
  // Cut-off JSON, a request on a link that has said no hello, and a hello without a token.
  for (const QByteArray& message : {QByteArray("{"), QByteArray(R"(["Ping",{"sent":1}])"),
                                    QByteArray(R"(["Hello",{"userId":7}])")}) {
    // A bare link in place of a Guest, so that the test chooses the exact bytes. It counts as a
    // client before any hello: the bystander and this link make two.
    const auto link = net::MemoryDialer(listener).Dial();
    Settle();
    ASSERT_EQ(service.ClientCount(), 2);
    link->Send(message);
    Settle();
    EXPECT_EQ(service.ClientCount(), 1) << message.toStdString();
  }
  EXPECT_TRUE(bystander.client.room());
}

TEST_F(Rooms, AConnectionSignsInWithATokenAndIsKnownOnlyByItsOwnId) {
  // A forged token, or the old bare user id, is refused and the link closes.
  for (const QByteArray& hello : {QByteArray(R"(["Hello",{"token":"forged"}])"),
                                  QByteArray(R"(["Hello",{"userId":"guest1"}])")}) {
    const auto link = net::MemoryDialer(listener).Dial();
    std::vector<QByteArray> heard;
    QObject::connect(link.get(), &net::Link::Received,
                     [&](const QByteArray& message) { heard.push_back(message); });
    Settle();
    link->Send(hello);
    Settle();
    EXPECT_EQ(service.ClientCount(), 0) << hello.toStdString();
    // The refusal must arrive before the link closes, so that the client can learn the reason.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith(R"(["Refused",{"request":"Hello")"));
  }

  Guest& host = InRoom();
  Guest& victim = InRoom();
  host.client.SetRoomAccess(false, false);
  Settle();
  // No nickname was set, so the second guest goes by its user id.
  EXPECT_THAT(host.client.room()->players,
              testing::Contains(testing::Field(&rooms::Player::nickname, QString("guest2"))));
  // Another player cannot take the name of one who lost the link, nor their kept place.
  victim.dialer.Cut();
  victim.client.Disconnect();
  // Long enough for the service to give up the silent link: the limit for a dead peer plus one
  // ping interval.
  Settle(net::kDeadPeerSeconds + net::kPingSeconds);
  Guest& thief = InLobby();
  thief.client.SetNickname("guest2");
  thief.client.JoinRoom("den");
  Settle();
  EXPECT_THAT(thief.refused, ElementsAre("Rename"));
  EXPECT_THAT(thief.errors, ElementsAre(JoinError::RoomClosed));
  // The host alone is seated: the victim's seat shows as empty, and the thief did not get it.
  EXPECT_EQ(host.client.room()->players.size(), 1);
}

TEST_F(Rooms, ATokenThatEndsAfterItsHelloJoinsNoRoom) {
  Guest& host = InRoom();
  for (const bool create : {false, true}) {
    Guest& late = InLobby();
    // The guest just added is the last one, so the deque's size is its number: guest2 in the first
    // round and guest3 in the second.
    ended.insert(TokenOf(QString("guest%1").arg(guests.size())));
    if (create) {
      late.client.CreateRoom("attic", {.maxPlayers = 3, .properties = Node::Object()});
    } else {
      late.client.JoinRoom("den");
    }
    Settle();
    // Creating and joining are both refused under the request name "Join".
    EXPECT_THAT(late.refused, ElementsAre("Join"));
    EXPECT_EQ(service.RoomCount(), 1);
    EXPECT_EQ(host.client.room()->players.size(), 1);
  }
  // Both late guests were disconnected as well, which leaves the host.
  EXPECT_EQ(service.ClientCount(), 1);
}

TEST_F(Rooms, AMemberSpeaksOnlyThroughItsOwnObjectsAndOnlyTheMasterOpensOrHides) {
  Guest& host = InRoom();
  Guest& member = InRoom();
  Guest& bystander = InRoom();
  host.client.Instantiate("hat", {});
  Settle();
  member.client.SetRoomAccess(false, false);
  member.client.SendCall(1, "ShowMessage", {}, rooms::Target::AllViaServer);
  member.client.InstantiateRoomObject("forged", {});
  Settle();
  // One refusal for each of the three attempts, in order. The call failed because object 1 is the
  // host's hat.
  EXPECT_THAT(member.refused, ElementsAre("SetAccess", "Call", "Create"));
  EXPECT_TRUE(bystander.client.room()->options.isOpen);
  EXPECT_TRUE(bystander.calls.empty()) << "no line under another member's seat";

  // The master plays for an absent seat through that seat's object.
  member.client.Instantiate("coat", {});
  Settle();
  // The coat is object 2, as the forged object took no number. The host may call through it as
  // master, though another member owns it.
  host.client.SendCall(2, "PutCardOpponent", {}, rooms::Target::AllViaServer);
  // A call carries a move, never a table's worth of data.
  host.client.SendCall(1, "big", Node(QString(20000, 'x')), rooms::Target::AllViaServer);
  Settle();
  EXPECT_THAT(bystander.calls, ElementsAre("PutCardOpponent"));
  // A single refusal, for the 20,000 characters; the call through the coat passed.
  EXPECT_THAT(host.refused, ElementsAre("Call"));
}

TEST_F(Rooms, OneAccountKeepsAFewLiveRoomsAndEmptyRoomsDoNotPileUp) {
  const rooms::RoomOptions lingering{.maxPlayers = 2, .emptyRoomTtl = 300};
  Guest& hoarder = InLobby();
  // Each room is left empty but waits 300 seconds, so it still counts for its creator. Three are
  // allowed, and the fourth attempt fails.
  for (int room = 0; room < 4; ++room) {
    hoarder.client.CreateRoom(QString("hoard%1").arg(room), lingering);
    Settle();
    hoarder.client.LeaveRoom();
    Settle();
  }
  EXPECT_THAT(hoarder.errors, ElementsAre(JoinError::TooManyRooms));
  EXPECT_EQ(service.RoomCount(), 3);
  Guest& other = InLobby();
  other.client.CreateRoom("own", lingering);
  Settle();
  EXPECT_TRUE(other.client.room()) << "another player still makes a room";

  // Many accounts leaving rooms behind: the oldest empty ones make way.
  for (int account = 0; account < 70; ++account) {
    Guest& guest = InLobby();
    for (int room = 0; room < 3; ++room) {
      guest.client.CreateRoom(QString("left%1-%2").arg(account).arg(room), lingering);
      Settle(0.1);
      guest.client.LeaveRoom();
      Settle(0.1);
    }
  }
  // Without a limit there would be 214 rooms: 3 hoarded, 1 occupied and 210 left behind. This loop
  // takes about 182 seconds, less than the 300 a room waits, so the missing ones were pushed out
  // early. What may remain is 200 empty rooms and the occupied one.
  EXPECT_LE(service.RoomCount(), 201);
  EXPECT_TRUE(guests.back().errors.empty());
}

// Empty rooms pushed out by newer ones must not close a second time when their own wait ends.
TEST_F(Rooms, AnEmptyRoomClosedEarlyStaysClosedWhenItsWaitEnds) {
  // One guest for the short room and 67 for the others, who make three rooms each: 67 * 3 = 201.
  for (int account = 0; account < 68; ++account) InLobby();
  guests.front().client.CreateRoom("short", {.maxPlayers = 2, .emptyRoomTtl = 10});
  Settle(0.1);
  guests.front().client.LeaveRoom();
  // The others, all at once, leave 201 rooms behind within a second.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t account = 1; account < guests.size(); ++account) {
      guests[account].client.CreateRoom(QString("long%1-%2").arg(account).arg(round),
                                        {.maxPlayers = 2, .emptyRoomTtl = 300});
    }
    Settle(0.1);
    for (std::size_t account = 1; account < guests.size(); ++account) {
      guests[account].client.LeaveRoom();
    }
    Settle(0.1);
  }
  // With the short room, 202 were left empty and two had to go. The short one was left first, so
  // it is among them.
  ASSERT_EQ(service.RoomCount(), 200) << "the oldest empty ones closed";

  // A new room of the same name outlives the wait of the one that closed early.
  Guest& host = InLobby();
  host.client.CreateRoom("short", {.maxPlayers = 2});
  // The old room's wait of 10 seconds began about 2.6 seconds ago, so it ends within these 15. If
  // it still acted on the name, it would close the host's new room.
  Settle(15);
  Guest& friend_ = InLobby();
  friend_.client.JoinRoom("short");
  Settle();
  EXPECT_TRUE(friend_.errors.empty());
  ASSERT_TRUE(host.client.room());
  EXPECT_EQ(host.client.room()->players.size(), 2);
}

// 2,010 guests of 201 addresses, each sitting alone in a hidden room of their own.
TEST_F(Rooms, AFewAddressesCannotTakeEveryRoom) {
  constexpr int kAddresses = 201;
  for (quint32 address = 0; address < kAddresses; ++address) {
    for (int account = 0; account < 10; ++account) {
      // Added directly, since InLobby would give each guest an address of its own and spend two
      // seconds on each. These addresses lie apart from those InLobby hands out.
      guests.emplace_back(world, listener, QString("crowd%1-%2").arg(address).arg(account),
                          QHostAddress(0x0b000000 + address));
    }
  }
  Settle();
  for (std::size_t guest = 0; guest < guests.size(); ++guest) {
    guests[guest].client.CreateRoom(QString("hidden%1").arg(guest),
                                    {.maxPlayers = 2, .isVisible = false});
  }
  Settle();
  // Eight rooms for each address, 201 * 8 = 1,608. That is below the service's cap of 2,000, so
  // the refusals come from the limit for an address.
  EXPECT_EQ(service.RoomCount(), kAddresses * 8);
  EXPECT_THAT(guests.back().errors, ElementsAre(JoinError::NotAllowed));

  Guest& honest = InLobby();
  honest.client.CreateRoom("honest", {.maxPlayers = 2});
  Settle();
  EXPECT_TRUE(honest.client.room()) << "a player of another address still opens a table";
  guests[guests.size() - 11].client.LeaveRoom();  // The first guest of the last address.
  Settle();
  guests.back().client.CreateRoom("at last", {.maxPlayers = 2});
  Settle();
  EXPECT_TRUE(guests.back().client.room()) << "a room closed at an address makes way for another";
}

// 2,008 guests of 251 addresses, eight each, each sitting alone in a hidden room of its own, fill
// the service's 2,000 rooms: a player of any other address still opens a table every time.
TEST_F(Rooms, AtTheCapANewcomerTakesAnIdleRoomOfTheAddressWithTheMost) {
  constexpr int kAddresses = 251;
  constexpr int kPerAddress = 8;
  for (quint32 address = 0; address < kAddresses; ++address) {
    for (int account = 0; account < kPerAddress; ++account) {
      guests.emplace_back(world, listener, QString("crowd%1-%2").arg(address).arg(account),
                          QHostAddress(0x0b000000 + address));
    }
  }
  Settle();
  const auto create = [&](std::size_t from, std::size_t to) {
    for (std::size_t guest = from; guest < to; ++guest) {
      guests[guest].client.CreateRoom(QString("hidden%1").arg(guest),
                                      {.maxPlayers = 2, .isVisible = false});
    }
    Settle();
  };
  // The first 250 addresses open 250 * 8 = 2,000 rooms, which fills the service exactly before the
  // last address asks.
  create(0, guests.size() - kPerAddress);
  // The first address's players are at a game with a computer player.
  for (int guest = 0; guest < kPerAddress; ++guest) {
    // An object in the room marks it as in use, so it is passed over when an idle room has to go.
    guests[guest].client.InstantiateRoomObject("computer player", {});
  }
  Settle();
  create(guests.size() - kPerAddress, guests.size());
  const auto seated = [&](std::size_t from, std::size_t to) {
    return std::count_if(guests.begin() + from, guests.begin() + to,
                         [](const Guest& guest) { return guest.client.room() != nullptr; });
  };
  ASSERT_EQ(service.RoomCount(), 2000);
  EXPECT_EQ(seated(0, guests.size()), 2000);
  // Each newcomer displaces a room of an address with eight. After seven the last address would
  // reach eight itself, as many as the fullest, so its eighth request is refused.
  EXPECT_EQ(seated(guests.size() - kPerAddress, guests.size()), kPerAddress - 1)
      << "the last address came in while every other held more, and no further";

  for (int honest = 0; honest < 20; ++honest) {
    Guest& guest = InLobby();
    guest.client.CreateRoom(QString("honest%1").arg(honest), {.maxPlayers = 2});
    Settle();
    EXPECT_TRUE(guest.client.room()) << honest;
  }
  EXPECT_EQ(service.RoomCount(), 2000);
  EXPECT_EQ(seated(0, kPerAddress), kPerAddress) << "a room where a game can be dealt stays";

  // Those put out are told and let go; back, they take nothing from addresses that hold no more
  // than theirs would.
  std::vector<Guest*> put_out;
  // The first 2,000 guests leave out the last address, whose eighth guest was refused a room and
  // not put out of one.
  for (std::size_t guest = 0; guest < 2000; ++guest) {
    if (!guests[guest].client.room()) put_out.push_back(&guests[guest]);
  }
  // Seven made way for the last address and 20 for the honest players.
  ASSERT_EQ(put_out.size(), kPerAddress - 1 + 20);
  for (Guest* guest : put_out) {
    EXPECT_FALSE(guest->client.IsConnected());
    guest->client.Connect();
  }
  Settle();
  for (Guest* guest : put_out) guest->client.CreateRoom("again", {.maxPlayers = 2});
  Settle();
  // Their addresses hold seven rooms now. One more would make eight, and no address with an idle
  // room holds more than that.
  for (Guest* guest : put_out) EXPECT_THAT(guest->errors, ElementsAre(JoinError::NotAllowed));
  EXPECT_EQ(service.RoomCount(), 2000);
}

}  // namespace
}  // namespace rummy::services
