// One hosted table on the virtual clock, in a room and with a ledger that only take notes.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "foundation/constants/deployment.h"
#include "platform/http/memory_web.h"
#include "platform/net/clock.h"
#include "support/cards.h"
#include "support/test_scene.h"
#include "table_core/game_manager.h"
#include "table_core/server/table_server.h"
#include "table_core/state/payloads.h"

namespace rummy::test {

// With a cut joker of rank 13, the first wins and the second costs 30.
inline const QString kWinningHand = "AS 2S 3S | 4H 5H 6H | 9C 9D 9S | 7D 7C 7S JK";
// The two runs and the set of eights cost nothing, which leaves 10H, JS and QD at 10 points each.
inline const QString kThirtyPointHand = "AC 2C 3C | 4D 5D 6D | 8C 8D 8S 8H | 10H JS QD";

inline RummyGameData Choice(GameMode mode, int seats, CashType cash = CashType::SILVER) {
  return {.CurrentGamePlayerCount = seats,
          .CurrentAmountType = cash,
          .CurrentGameMode = mode,
          .poolPoint = 101,
          ._GameModeModel = {.BootAmount = 10}};
}

inline QByteArray Record(const QString& groups) {
  return json::ToJson(DeclareData{Groups(groups)});
}

// Membership really changes here, while the client calls are only noted in `calls` as a verb and
// an id, in the order in which they came. Tests can compare that order, but not the card positions
// or amounts, which are dropped.
struct FakeRoom final : TableRoom {
  QString Name() const override { return "Room_test"; }
  bool IsOpen() const override { return visible; }
  void SetVisible(bool now) override { visible = now; }
  std::vector<QString> MemberIds() const override { return {members.begin(), members.end()}; }
  QString PlayerIdOf(const net::Object&) const override { return {}; }
  // As in a real room, a kick reaches only a player who is still a member.
  void ServerKick(const QString& id, const QString& message) override {
    if (members.contains(id)) kicks[id] = message;
  }
  void PlayerDisconnected(const QString& id) override { members.erase(id); }
  // An id that is already a member is refused, because the set's insert then reports false.
  bool AddBot(const PlayerData& bot) override { return members.insert(bot.playerID).second; }
  void RemoveBot(const QString& id) override { destroyed << id; }
  void SetPlayerState(const PlayerState& record) override { records[record.Id()] = record; }

  void TakeOpenCardClient(int, int, int, int, const QString& id) override { calls << "open " + id; }
  void TakeCloseCardClient(int, int, const QString& id) override { calls << "closed " + id; }
  void TakeCloseCardOpponentClient(int, int, const QString& id) override { calls << "auto " + id; }
  void PutCardClient(int, int, int, const QString& id, bool) override { calls << "put " + id; }
  void DeclareFailedClient() override { calls << "failed"; }
  void Betamountanim(double, const QString& id) override { calls << "bet " + id; }
  void PotAmountAnimeClient(double, const QString& id) override { calls << "pot " + id; }
  void RemoveExtraCards(const QString& id) override { calls << "extra " + id; }

  bool visible = true;
  std::set<QString> members;
  std::map<QString, QString> kicks;
  std::map<QString, PlayerState> records;  // What each member's player object was last handed.
  QStringList destroyed;
  QStringList calls;
};

// Only debits take time, and their answers come from the clock. Credits are booked and matches
// answered inside the call itself, so a caller's MatchAnswer runs before CreateMatch returns.
struct FakeLedger final : TableLedger {
  explicit FakeLedger(engine::Scheduler& clock) : tasks(clock) {}

  void SubtractFromCoinsOpponent(double amount, const LedgerAccount& account,
                                 DebitAnswer answer) override {
    // Copied because the debit runs later, when the caller's `account` may be gone.
    const QString id = account.playerID;
    tasks.Invoke(slow.contains(id) ? 15 : 0.05, [=, this] {
      // A refused player is never charged. A slow one is, just before the late answer, so their
      // `net` stays lower unless a refund follows.
      if (!refused.contains(id)) net[id] -= amount;
      answer(!refused.contains(id));
    });
  }
  void AddToCoinsOpponent(double amount, const LedgerAccount& account) override {
    net[account.playerID] += amount;
  }
  void AddWinningAmountOpponent(double amount, double, const LedgerAccount& account) override {
    net[account.playerID] += amount;
  }
  void UpdateMatchDetailsStatics(double, double, const LedgerAccount&) override {}
  void CreateMatch(const RummyGameData& choice, bool, MatchAnswer answer) override {
    ++creations;
    created_pool_points.push_back(choice.poolPoint);
    answer(creates_matches ? std::optional(CreatedMatch{"token", true}) : std::nullopt);
  }
  void AddMatchPlayers(const QString&, const QStringList&) override {}
  void SetMatchLogs(const QString&, const QString& action, const MatchLog& row, int) override {
    rows << action + ' ' + row.amount + ' ' + row.details;
  }

  double InPot() const {
    double pot = 0;
    // `net` is seen from the players' side, hence the minus. Two debits of 10 make a pot of 20;
    // crediting the winner with 20 leaves net at 10 and -10, and the pot at 0.
    for (const auto& [id, amount] : net) pot -= amount;
    return pot;
  }

  std::set<QString> refused;
  std::set<QString> slow;  // Their debits are answered after the table has given up.
  bool creates_matches = true;
  int creations = 0;
  std::vector<int> created_pool_points;  // The Pool total that each match was created with.
  std::map<QString, double> net;         // Gross wins and refunds, less debits.
  QStringList rows;
  engine::Tasks tasks;
};

// Hosts the table while it is being constructed, and from then on checks the cards each time the
// state is published. The helpers act as the phones would, by calling the server directly, and
// time passes only when the clock is advanced. Those that use ASSERT macros return early on a
// failure without ending the test, so a caller that must not go on should wrap them in
// ASSERT_NO_FATAL_FAILURE.
struct TestTable : TestScene, net::Clock {
  explicit TestTable(const RummyGameData& choice, std::uint64_t seed = 1)
      : manager(Prepare(seed)),
        state(manager.gameState),
        server(manager.Host(choice, room, ledger)) {
    QObject::connect(&manager, &GameManager::StatePublished, [this] { CheckCards(); });
  }
  // The scene lies in the base class and so outlives the room and the ledger. The manager is
  // therefore ended here, while both still exist.
  ~TestTable() override { manager.Destroy(); }

  double NetworkTime() const override { return clock.Now(); }

  void Join(const QString& ids, double money = 10'000) {
    for (const QString& id : ids.split(' ')) {
      // Membership comes before the waiting list, since a kick is noted only for a member.
      room.members.insert(id);
      server.AddPlayersToWaitingList(
          {.playerData = {.playerID = id, .playerName = id, .silver = money, .money = money}});
    }
  }
  // Lets `seconds` pass while the phones of `ids` answer every activity check in time.
  void AnswerFor(const QString& ids, double seconds) {
    const double until = clock.Now() + seconds;
    while (clock.Now() < until) {
      for (const QString& id : ids.split(' ')) server.PlayerActive(id);
      // Steps of at most a second keep the answers frequent, and the last is cut to fit: 2.5
      // seconds pass as 1, 1 and 0.5.
      clock.Advance(std::min(1.0, until - clock.Now()));
    }
  }
  bool Reach(TablePhase phase, double limit = 120) {
    return clock.AdvanceUntil([&] { return state.currentState == phase; }, limit);
  }
  bool ReachSettlement() {
    bool settled = false;
    // Only a settlement during this call counts; an earlier one has already sent its signal. The
    // watch refers to a local variable, so it is disconnected before the return.
    const auto watch =
        QObject::connect(&manager, &GameManager::RoundSettled, [&] { settled = true; });
    clock.AdvanceUntil([&] { return settled; }, 120);
    QObject::disconnect(watch);
    return settled;
  }
  void Start(const QString& ids) {
    Join(ids);
    ASSERT_TRUE(Reach(TablePhase::Turns));
  }

  QString OnTurn() const { return state.GetCurrentPlayingPlayerID(); }
  PlayerState& Seat(const QString& id) { return *state.FindSeat(id); }
  // Puts other cards in a hand, after which the round's cards no longer add up.
  void Rig(const QString& id, const QString& groups) {
    // Switches CheckCards off for this round alone: the next game has another id and is checked
    // again.
    rigged_game = state.gameId;
    // A king as the cut joker gives the rank 13 on which the points of the constant hands depend.
    state.jockerCard = Card("KC");
    Seat(id).SetGroups(Groups(groups));
  }
  bool Pick(const QString& id) { return server.TakeCloseCard(id, 0, {}, {}); }
  bool Put(const QString& id, CardData card, SlotType slot = SlotType::OpenPile,
           const QByteArray& record = {}) {
    return server.PutCardServer(id, 0, card.rankCard, card.Suit(), static_cast<int>(slot), record);
  }
  // The seat on turn picks, and puts the same card down.
  void Play(SlotType slot = SlotType::OpenPile) {
    ASSERT_TRUE(Pick(OnTurn()));
    // The card just drawn goes straight down again, so the hand stays as it was. PlayRoundWonBy
    // needs this, because the winner's rigged hand must survive the draw before the finish.
    ASSERT_TRUE(Put(OnTurn(), state.TakenCard, slot));
  }
  // `winner` shows a winning hand, and everyone else declares 30 points.
  void PlayRoundWonBy(const QString& winner) {
    ASSERT_TRUE(Reach(TablePhase::Turns));
    while (OnTurn() != winner) ASSERT_NO_FATAL_FAILURE(Play());
    // Hands are rigged only once the winner is on turn, so the turns before that are still played
    // with the dealt cards and checked.
    for (const QString& id : IdsOf(state.players)) {
      Rig(id, id == winner ? kWinningHand : kThirtyPointHand);
    }
    Play(SlotType::Finish);
    ASSERT_TRUE(server.DeclareShow(winner, 0, Record(kWinningHand)));
    for (const QString& id : IdsOf(state.players)) {
      // The winner has already shown, so the server is expected to refuse their loss and to accept
      // everyone else's.
      EXPECT_EQ(server.DeclareLoss(id, 0, Record(kThirtyPointHand)), id != winner);
    }
    ASSERT_TRUE(ReachSettlement());
  }

  // Members are built in the order of their declaration. The room, ledger and web client must
  // stand before `manager`, whose initializer runs Prepare, and before `server`, whose initializer
  // hands the room and ledger to Host.
  FakeRoom room;
  FakeLedger ledger{clock};
  http::MemoryWeb web{clock};
  http::MemoryClient http{web};
  GameManager& manager;
  GameState& state;
  TableServer& server;

 private:
  GameManager& Prepare(std::uint64_t seed) {
    // The scene was built with `random` before this runs, so the source is reseeded in place,
    // before anything is added that could draw from it.
    random = engine::SeededRandom(seed);
    // The clock and the web client are provided before the manager is added, so that it can find
    // them in the scene.
    scene.Provide<net::Clock>(*this);
    scene.Provide<http::Client>(http);
    web.Serve(scene.Own<Deployment>().probe_url,
              [](const http::Request&) { return http::Response{.status = 204}; });
    scene.Start();
    return scene.Add<GameManager>();
  }

  // Before each pick, hands and piles hold exactly the cards that were dealt.
  void CheckCards() {
    const bool dealt = state.currentState == TablePhase::Toss;
    const bool turn_starts = state.currentState == TablePhase::Turns && !state.isTakeCard;
    // Between a pick and the put that follows, a hand holds one card more, so the count is taken
    // only at the toss and before a pick.
    if ((!dealt && !turn_starts) || rigged_game == state.gameId) return;
    std::multiset<int> faces;
    const auto count = [&](const CardList& cards) {
      // Suit and rank become one number, such as 2 * 100 + 13 = 213, and the multiset keeps equal
      // faces apart by their count.
      for (const CardData& card : cards) faces.insert(card.Suit() * 100 + card.rankCard);
    };
    count(state.currentDeck);
    count(state.opencard);
    for (const PlayerState& seat : state.players) {
      ASSERT_EQ(std::ssize(seat.Hand()), manager.cardCount);
      // The grouped cards, laid end to end, must give the same hand in the same order.
      ASSERT_EQ(CardsOf(seat.declaredDeck), seat.Hand());
      count(seat.Hand());
    }
    ASSERT_EQ(faces.size(), state.gameController.HasTwoSeats() ? 46U : 100U);
    // The toss sets the reference for the round. Comparing faces as well as the total also catches
    // one card replaced by another, which the size alone would miss.
    if (dealt) dealt_faces = faces;
    ASSERT_EQ(faces, dealt_faces);
  }

  int rigged_game = 0;
  std::multiset<int> dealt_faces;
};

}  // namespace rummy::test
