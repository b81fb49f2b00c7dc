/*
 * Plays a phone's side of a two-seat table against a real TableServer, in one process and on one
 * clock. Commands from the phone pass through DirectChannel straight into the server, and what the
 * phone would draw lands in HandOnly, a view that keeps little more than a hand of cards. Nothing
 * flows back by itself: the table's records reach the phone's mirror when Decode copies them. A
 * test that changes the table and then needs the phone to know of it has to decode in between.
 */
#include "foundation/foundation.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "support/fake_device.h"
#include "support/test_table.h"
#include "table_core/phone/table_phone.h"
#include "table_core/state/hidden_cards.h"

namespace rummy::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hands each command straight to the server, and notes it.
struct DirectChannel final : TableChannel {
  using Id = const QString&;
  using Json = const QByteArray&;
  explicit DirectChannel(TableServer& server) : server(server) {}

  int GetPing() const override { return ping; }
  int MaxPing() const override { return 500; }
  void ShutdownClient() override { sent << "shutdown"; }
  void WaitForPlayerInGameState() override { sent << "wait"; }
  void TakeOpenCard(int, int, int, int, Json after, Json before, Id id, double time) override {
    Note("open", server.TakeOpenCard(id, time, after, before));
  }
  void TakeCloseCard(int, int, Json after, Json before, Id id, double time) override {
    Note("closed", server.TakeCloseCard(id, time, after, before));
  }
  void PutCardServer(int rank, int suit, int slot, Id id, double time, int delay,
                     Json data) override {
    delays.push_back(delay);
    Note("put", server.PutCardServer(id, time, rank, suit, slot, data));
  }
  void PlayerDrop(double, Id id, double time) override {
    Note("drop", server.PlayerDrop(id, time));
  }
  void DeclareWinner(Json data, Id id, double time) override {
    Note("win", server.DeclareShow(id, time, data));
  }
  void DeclareFailed(Json data, Id id, double time) override {
    Note("fail", server.DeclareShow(id, time, data));
  }
  void DeclareLoss(int, Json, Id, double) override {}
  void Rejoin(Id, double) override {}
  void AcceptSplit(Id, double) override {}
  void CMD_PlayerActive() override {}
  void ResetCards() override { sent << "reset"; }
  // A command the server turns down is noted as "refused open", "refused put" and so on, so a test
  // that expects a plain "open" also proves that the server accepted it.
  void Note(const QString& what, bool accepted) { sent << (accepted ? what : "refused " + what); }

  TableServer& server;
  int ping = -1;
  QStringList sent;
  std::vector<int> delays;
};

struct HandOnly final : TableView {
  void UpdateNetworkGame() override { ++redraws; }
  void setTableNotification(const QString& message, double) override { notice = message; }
  void Exit() override { left = true; }
  GroupList Arrangement() const override { return hand; }
  bool IsDealing() const override { return false; }
  // Rebuilds the hand from the seat's decoded record, through a pointer that is null until the
  // fixture sets it.
  void ResetCards() override { hand = mirror->myPlayerState().declaredDeck; }
  // Needs a hand whose last group holds a card, as back() and pop_back() are undefined on an empty
  // container.
  void OnRemoveExtraCard() override { hand.back().cardDataArray.pop_back(); }
  void TakeOpenCardClient(const QString&, const CardData&, const CardData&) override {}
  void TakeCloseCardClient(const QString&, const CardData&, bool) override {}
  void PutCardClient(const QString&, const CardData&, SlotType, bool) override {}
  void DeclareFailedClient() override {}
  void Betamountanim(const QString&, double) override {}
  void PotAmountAnimeClient(const QString&, double) override {}
  void SuffleCards() override {}

  const TableMirror* mirror = nullptr;
  int redraws = 0;
  QString notice;
  GroupList hand;
  bool left = false;
};

// The phone of the seat on turn, which holds a winning hand.
class Phone : public testing::Test, public TestTable {
 protected:
  // The order matters: the hand is rigged in the table's state, RejoinGame publishes it, and
  // Decode at the end copies the published records. The view gets its mirror before SetView and
  // Decode, since rebuilding the hand reads through it.
  Phone() : TestTable(Choice(GameMode::POINTRUMMY, 2)) {
    Start("a b");
    Rig(OnTurn(), kWinningHand);
    server.RejoinGame(OnTurn());
    AddFoundation(phone_scene, device, http);
    phone_scene.Provide<net::Clock>(*this);
    phone_scene.Start();
    phone = &phone_scene.Add<GameManager>().Follow(OnTurn(), channel);
    view.mirror = &phone->mirror;
    phone->mirror.SetView(&view);
    Decode();
  }

  // Stands in for the network. The seats' records are taken as the player on turn may see them,
  // and that player is looked up at each call, so the copy is this phone's own view only while its
  // player holds the turn.
  void Decode() {
    GameManager& copy = phone->mirror.manager();
    copy.gameStateJson = *manager.gameStateJson;
    copy.currentDeckJson = *manager.currentDeckJson;
    copy.openDeckJson = *manager.openDeckJson;
    for (int i = 0; i < 2; ++i)
      copy.playerStateJson.Set(i, manager.playerStateJson.TextFor(i, OnTurn()));
    phone->mirror.UpdateGameState();
  }

  device::FakeDevice device;
  DirectChannel channel{server};
  HandOnly view;
  // Declared after the channel and the view, so it is destroyed before them and the phone inside
  // it does not outlive what it was given.
  engine::Scene phone_scene{clock, random};
  TablePhone* phone = nullptr;
};

TEST_F(Phone, DecodesItsOwnHandAloneAndRebuildsItOnJoining) {
  EXPECT_TRUE(phone->mirror.state() == SeenBy(state, OnTurn()));
  EXPECT_EQ(Names(view.hand), kWinningHand);
}

// A phone that looks for its unfinished game takes the table's choice from a decode that draws
// nothing; on any other join, and before the table is published, it takes nothing.
// The table's own discard for this phone's player is followed, two seconds on, by a rebuild of the
// hand through the player object; a discard by hand, or for another seat, rebuilds nothing.
TEST_F(Phone, OnlyTheTablesOwnDiscardForThisPlayerRebuildsTheHandTwoSecondsOn) {
  const QString other = OnTurn() == "a" ? "b" : "a";
  const struct {
    QString player;
    bool isServer;
    bool rebuilds;
  } cases[] = {{OnTurn(), true, true}, {OnTurn(), false, false}, {other, true, false}};
  for (const auto& [player, isServer, rebuilds] : cases) {
    channel.sent.clear();
    phone->calls.PutCardClient(5, 1, 0, player, isServer);
    // The two steps end at 1.9 and 2.1 seconds, on either side of the two-second delay. They also
    // let a rebuild from one case run out before the next case clears the list.
    clock.Advance(1.9);
    EXPECT_FALSE(channel.sent.contains("reset")) << player.toStdString() << isServer;
    clock.Advance(0.2);
    EXPECT_EQ(channel.sent.contains("reset"), rebuilds) << player.toStdString() << isServer;
  }
}

TEST_F(Phone, OnlyAForcedJoinDecodesTheTableForItsChoiceAndDrawsNothing) {
  TableMirror& mirror = phone->mirror;
  GameManager& copy = mirror.manager();
  // Emptied so that anything InitGameData decodes shows up as players in the copy.
  copy.gameState = {};
  const int redraws = view.redraws;
  EXPECT_EQ(mirror.InitGameData(false), std::nullopt);
  EXPECT_TRUE(mirror.state().players.empty());
  EXPECT_EQ(mirror.InitGameData(true), std::optional(Choice(GameMode::POINTRUMMY, 2)));
  EXPECT_EQ(mirror.state().players.size(), 2U);
  EXPECT_TRUE(mirror.state().opencard.empty()) << "the piles wait for the first full decode";
  EXPECT_EQ(view.redraws, redraws);

  const QByteArray published = *copy.gameStateJson;
  // Blank text counts as a table not yet published, and even a forced join gets no choice from it.
  copy.gameStateJson = "  ";
  EXPECT_EQ(mirror.InitGameData(true), std::nullopt);
  copy.gameStateJson = published;
}

TEST_F(Phone, TheGameStartClearsTheNotificationLineAndChangesNothingElse) {
  view.notice = "DEALING CARDS";
  const GameState before = phone->mirror.state();
  const int redraws = view.redraws;
  phone->mirror.SetGameStartUI();
  EXPECT_EQ(view.notice, "");
  // Leaves time for any delayed effect of the call to show before the state is compared.
  clock.Advance(1);
  EXPECT_TRUE(phone->mirror.state() == before);
  EXPECT_EQ(view.redraws, redraws);
}

TEST_F(Phone, KnowsTheSeatOnTurnAndPutsTheFirstOnTurnWhenNobodyIs) {
  TableMirror& mirror = phone->mirror;
  const int on_turn = state.GetCurrentPlayingPlayerIndex();
  EXPECT_EQ(mirror.playingPlayerIndex, on_turn);
  EXPECT_EQ(mirror.playingPlayerState.Id(), OnTurn());
  // An unknown id yields the index of the seat on turn, not an error value, so a caller cannot
  // tell from the result that the id was not found.
  EXPECT_EQ(mirror.GetPlayerIndex("stranger"), on_turn);
  EXPECT_EQ(mirror.GetPlayerIndex(state.players[1 - on_turn].Id()), 1 - on_turn);

  GameState& copy = mirror.manager().gameState;
  for (PlayerState& seat : copy.players) seat.isMyTurn = false;
  // With no seat on turn, this writes the turn into seat 0 of the phone's own copy; the fallback
  // for unknown ids then moves to 0 as well.
  mirror.UpdatePlayingPlayer();
  EXPECT_TRUE(copy.players[0].isMyTurn);
  EXPECT_EQ(mirror.playingPlayerIndex, 0);
  EXPECT_EQ(mirror.GetPlayerIndex("stranger"), 0);
}

TEST_F(Phone, FindsItsOwnSeatAndNoneWithoutOne) {
  TableMirror& mirror = phone->mirror;
  EXPECT_EQ(mirror.GetMyPlayerIndex(), state.GetCurrentPlayingPlayerIndex());
  std::erase_if(mirror.manager().gameState.players,
                [&](const PlayerState& seat) { return seat.Id() == OnTurn(); });
  // Unlike GetPlayerIndex, the search for the phone's own seat has no fallback and reports -1.
  EXPECT_EQ(mirror.GetMyPlayerIndex(), -1);
}

TEST_F(Phone, SendsOnePickAndOneDiscardEachInItsTime) {
  TableActions& actions = phone->actions;
  // A discard before any pick sends nothing, and neither does a pick 1.5 seconds after the setup;
  // the same pick at 2.5 seconds goes out.
  actions.SetAsDiscardCard(Card("AS"));
  clock.Advance(1.5);
  actions.GetCardFromOpenDeck();
  EXPECT_THAT(channel.sent, IsEmpty());
  clock.Advance(1);
  actions.GetCardFromOpenDeck();
  actions.GetCardFromClosedDeck();
  // The card comes from the table's state because the phone has not decoded since its pick. The 3
  // travels through the channel and is what delays holds at the end.
  actions.SetAsDiscardCard(state.TakenCard, {}, 3);
  clock.Advance(3);
  actions.SetAsDiscardCard(Card("AS"));
  EXPECT_THAT(channel.sent, ElementsAre("open", "put"));
  EXPECT_THAT(channel.delays, ElementsAre(3));
}

TEST_F(Phone, RefusesAPickAfterFortySecondsOrWithAShortHand) {
  // With a card missing, the pick is not sent, but the hand is rebuilt from the mirror at once.
  // The second pick therefore fails on the 40.5 seconds alone.
  view.OnRemoveExtraCard();
  phone->actions.GetCardFromClosedDeck();
  EXPECT_EQ(Names(view.hand), kWinningHand);
  clock.Advance(40.5);
  phone->actions.GetCardFromClosedDeck();
  EXPECT_THAT(channel.sent, IsEmpty());
}

TEST_F(Phone, ShowsAndDeclaresOnlyWhileTheProbeAnswers) {
  phone->actions.GetCardFromClosedDeck();
  // The check at the top of the loop does two jobs: first it confirms the pick, and on the second
  // pass it shows that the finish card was held back while the probe could not get through.
  for (const auto fault :
       {http::MemoryClient::Fault::Unreachable, http::MemoryClient::Fault::None}) {
    EXPECT_THAT(channel.sent, ElementsAre("closed"));
    http.SetFault(fault);
    phone->actions.SetAsFinishCardAndDeclareCards(state.TakenCard);
    clock.Advance(1);
  }
  // The finish card has changed the table, and the phone has to take that in before it declares.
  Decode();
  phone->actions.VerifyAndDeclard();
  clock.Advance(1);
  EXPECT_THAT(channel.sent, ElementsAre("closed", "put", "win"));
}

// Only a player whom the table lists nowhere is waited for.
TEST_F(Phone, WaitsForItsPlayerOnlyOnceTheTableListsItNowhere) {
  phone->RefreshMyPlayerState();
  EXPECT_THAT(channel.sent, IsEmpty()) << "seated";
  // Empties the phone's copy of the seat records; the table itself still seats the player.
  phone->mirror.manager().playerStateJson.Truncate(0);
  phone->mirror.UpdateGameState();
  phone->RefreshMyPlayerState();
  EXPECT_EQ(channel.sent, QStringList{"wait"});
}

TEST_F(Phone, TheFourthPoorPingInARowOffersToLeave) {
  // One above the channel's limit of 500. The three seconds that follow get past the early span in
  // which a pick is held back anyway.
  channel.ping = 501;
  clock.Advance(3);
  auto& dialog = phone_scene.Get<AlertDialogPopupAction>();
  for (int tries = 0; tries < 4; ++tries) {
    // Runs before each try, so the last pass proves that three poor pings in a row still raise
    // nothing.
    EXPECT_EQ(dialog.alertMessage(), "");
    phone->actions.GetCardFromOpenDeck();
  }
  EXPECT_EQ(phone_scene.Get<AlertPopuphandler>().alertMessage(),
            "Check your internet connection. Your internet connection is too poor.");
  dialog.OnPositiveBtnClicked();
  EXPECT_TRUE(view.left);
  EXPECT_THAT(channel.sent, IsEmpty());
}

TEST_F(Phone, RepairsAHandThatHasACardTooManyOrTooFew) {
  view.hand = WithCard(view.hand, Card("2D"));
  phone->calls.RemoveExtraCards(OnTurn());
  clock.Advance(2.1);
  EXPECT_EQ(Names(view.hand), kWinningHand);

  // The pick is made at the table directly, so the view still lacks the new card after the decode,
  // and CheckHandCards has to bring the hand up to 14.
  Pick(OnTurn());
  Decode();
  phone->repair.CheckHandCards();
  clock.Advance(1.1);
  EXPECT_EQ(phone->mirror.GetCardCountInHandCards(), 14);
}

}  // namespace
}  // namespace rummy::test
