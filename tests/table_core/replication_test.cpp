#include "platform/net/client.h"
#include "platform/net/memory_link.h"
#include "platform/net/server.h"
#include "support/test_table.h"
#include "table_core/phone/table_mirror.h"
#include "table_core/state/match_extensions.h"

namespace rummy::test {
namespace {

// A table on the network, and one phone in its room.
class Replication : public testing::Test, public TestScene {
 protected:
  Replication() {
    const QUuid scope = MatchExtensions::ToGuid("room");
    auto& network = scene.Add<net::Server>(listener, [=, this]() -> net::Object& {
      auto& player = scene.Add<net::Object>("Player");
      player.SetScope(scope);
      return player;
    });
    scene.Start();
    table.SetScope(scope);
    network.Spawn(table);
    table.Host(Choice(GameMode::POOLRUMMY, 6), room, ledger);

    auto& client = phone.Add<net::Client>(dialer);
    client.RegisterTemplate("Player",
                            [this]() -> net::Object& { return phone.Add<net::Object>("Player"); });
    client.RegisterTemplate(GameManager::kTypeName, [this]() -> net::Object& { return copy; });
    QObject::connect(&copy, &GameManager::StateDecoded, [this] { ++decodes; });
    phone.Start();
    client.Connect();
    clock.Advance(0.1);
    client.AddPlayer();
    clock.Advance(1);
  }
  ~Replication() override { table.Destroy(); }

  void Join(const QString& id) {
    table.server().AddPlayersToWaitingList({.playerData = {.playerID = id, .money = 100}});
  }

  FakeRoom room;
  FakeLedger ledger{clock};
  net::MemoryListener listener{clock};
  net::MemoryDialer dialer{listener};
  engine::Scene scene{clock, random};
  engine::Scene phone{clock, random};
  GameManager& table = scene.Add<GameManager>();
  GameManager& copy = phone.Add<GameManager>();
  TableMirror mirror{copy, "a"};
  int decodes = 0;
};

TEST_F(Replication, ABurstOfChangesIsDecodedOnceAndNoChangeNotAtAll) {
  for (const char* id : {"a", "b", "c", "d"}) {
    Join(id);
    clock.Advance(0.1);
  }
  table.server().RemoveFromGame("b");
  table.server().RemoveFromGame("c");
  clock.Advance(0.3);
  EXPECT_EQ(decodes, 1);
  EXPECT_THAT(copy.gameState.PlayerIds(), testing::ElementsAre("a", "d"));
  EXPECT_TRUE(*copy.gameController == table.gameState.gameController);

  Join("a");
  clock.Advance(1);
  EXPECT_EQ(decodes, 1);
}

TEST_F(Replication, APhoneCannotUndoAPick) {
  Join("a");
  Join("b");
  clock.Advance(30);
  const QString on_turn = table.gameState.GetCurrentPlayingPlayerID();
  ASSERT_TRUE(table.server().TakeCloseCard(on_turn, 0, {}, {}));
  copy.TakeCard(false, on_turn, 0);
  clock.Advance(1);
  EXPECT_TRUE(copy.gameState.isTakeCard);
  EXPECT_FALSE(table.server().TakeCloseCard(on_turn, 0, {}, {}));
}

}  // namespace
}  // namespace rummy::test
