/*
 * Runs a table's GameManager on a server and a second GameManager on a client, joined by an
 * in-memory link, and checks what of the table reaches the phone of "a". Tests act on the table,
 * advance the shared clock so that the change can travel and be decoded, and then read the copy.
 * The table is the sole authority: nothing done to the copy may alter it.
 */
#include "platform/net/client.h"
#include "platform/net/memory_link.h"
#include "platform/net/server.h"
#include "support/test_table.h"
#include "table_core/phone/table_mirror.h"
#include "table_core/state/hidden_cards.h"
#include "table_core/state/match_extensions.h"

namespace rummy::test {
namespace {

// The player object of the phone of "a".
class PlayerA final : public net::Object {
 public:
  explicit PlayerA(engine::Scene& scene) : Object(scene, "Player") {}
  // The same id as the seat that Join("a") fills and the mirror is built for, so this connection
  // is served the records meant for that seat.
  QString ViewerKey() const override { return "a"; }
};

// A table on the network, and the phone of "a" in its room.
class Replication : public testing::Test, public TestScene {
 protected:
  Replication() {
    const QUuid scope = MatchExtensions::ToGuid("room");
    // The server keeps this factory, so the scope is captured by value and outlives the
    // constructor's local.
    auto& network = scene.Add<net::Server>(listener, [=, this]() -> net::Object& {
      auto& player = scene.Add<PlayerA>();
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
    // Hands back the existing copy instead of adding a new object, so the replicated table lands
    // in the manager that the mirror and the decode counter are attached to.
    client.RegisterTemplate(GameManager::kTypeName, [this]() -> net::Object& { return copy; });
    QObject::connect(&copy, &GameManager::StateDecoded, [this] { ++decodes; });
    phone.Start();
    client.Connect();
    clock.Advance(0.1);
    client.AddPlayer();
    clock.Advance(1);
  }
  // The table is taken down while the scenes and the link, which are members, still exist.
  ~Replication() override { table.Destroy(); }

  void Join(const QString& id) {
    table.server().AddPlayersToWaitingList(
        {.playerData = {.playerID = id, .gold = 5, .silver = 100, .money = 100}});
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
  // Four joins and two removals fall within 0.7 seconds and still lead to a single decode.
  table.server().RemoveFromGame("b", true);
  table.server().RemoveFromGame("c", true);
  clock.Advance(0.3);
  EXPECT_EQ(decodes, 1);
  EXPECT_THAT(copy.gameState.PlayerIds(), testing::ElementsAre("a", "d"));
  EXPECT_TRUE(*copy.gameController == table.gameState.gameController);

  // This player is already seated, so the join alters nothing and the count has to stay at 1.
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
  // Called on the phone's copy. The table must keep the pick it has accepted, which shows in its
  // refusal of a second one.
  copy.TakeCard(false, on_turn, 0);
  clock.Advance(1);
  EXPECT_TRUE(copy.gameState.isTakeCard);
  EXPECT_FALSE(table.server().TakeCloseCard(on_turn, 0, {}, {}));
}

TEST_F(Replication, APhoneReadsItsOwnHandAloneUntilTheResultAndNobodysBalanceButItsOwn) {
  Join("a");
  Join("b");
  Join("c");
  clock.Advance(30);
  ASSERT_EQ(table.gameState.currentState, TablePhase::Turns);
  const QString on_turn = table.gameState.GetCurrentPlayingPlayerID();
  ASSERT_TRUE(table.server().TakeCloseCard(on_turn, 0, {}, {}));
  clock.Advance(1);
  // Compares the whole state at once. The checks below spell out what must be hidden, because this
  // one would still pass if SeenBy itself gave too much away.
  EXPECT_TRUE(copy.gameState == SeenBy(table.gameState, "a"));
  EXPECT_EQ(copy.gameState.GetPlayerState("a").Hand().size(),
            table.gameState.GetPlayerState("a").Hand().size());
  EXPECT_GT(copy.gameState.GetPlayerState("a").playerData.money, 0);
  for (const char* other : {"b", "c"}) {
    const PlayerState& seat = copy.gameState.GetPlayerState(other);
    EXPECT_TRUE(seat.Hand().empty() && seat.declaredDeck.empty() && seat.point == 0) << other;
    // Hidden cards arrive as blanks and are not left out, so the phone still knows how many there
    // are; the closed deck is treated the same way.
    EXPECT_EQ(seat.currentCards.size(), table.gameState.GetPlayerState(other).currentCards.size());
    EXPECT_EQ(seat.playerData.money + seat.playerData.gold + seat.playerData.silver, 0) << other;
  }
  EXPECT_EQ(copy.gameState.currentDeck.size(), table.gameState.currentDeck.size());
  EXPECT_TRUE(std::ranges::all_of(copy.gameState.currentDeck, &CardData::IsBlank));
  EXPECT_TRUE(copy.gameState.TakenCard.IsBlank());
  EXPECT_FALSE(copy.gameState.opencard.empty());
  EXPECT_FALSE(copy.gameState.jockerCard.IsBlank());

  // Set directly in the state, which publishes nothing, hence the rejoin on the next line. At the
  // result the other hands open up, but the balances stay hidden.
  table.gameState.currentState = TablePhase::Result;
  table.server().RejoinGame("a");  // Publishes.
  clock.Advance(1);
  const PlayerState& shown = copy.gameState.GetPlayerState("b");
  EXPECT_EQ(shown.Hand(), table.gameState.GetPlayerState("b").Hand());
  EXPECT_EQ(shown.declaredDeck, table.gameState.GetPlayerState("b").declaredDeck);
  EXPECT_EQ(shown.playerData.money, 0);
}

}  // namespace
}  // namespace rummy::test
