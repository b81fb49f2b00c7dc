#include "practice_table/round_rules.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "support/cards.h"
#include "support/printers.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

using rummy::test::Cards;
using rummy::test::Groups;

constexpr double kTurnStart = 5;
constexpr int kBoot = 10;

// Two seats in the middle of a game; "a" is on turn and has taken `taken`, and has grouped its
// hand as `groups`.
GameState TurnWithHand(const QString& groups, const QString& taken) {
  GameState state;
  state.currentState = kTurns;
  state.jockerCard = Cards("9D")[0];
  state.opencard = Cards("KC");
  state.currentDeck = Cards("3D 4D 5D");
  for (const QString id : {"a", "b"}) {
    PlayerState seat;
    seat.ResetState();
    seat.playerData.playerID = id;
    seat.currentState = kPlaying;
    state.players.push_back(seat);
  }
  PlayerState& a = state.players[0];
  a.SetMyTurn(true, kTurnStart);
  a.declaredDeck = Groups(groups);
  a.currentCards = CardsOf(a.declaredDeck);
  state.players[1].currentCards = Cards("2H 3H 4H 5C 6C 7C 8H 9H 10H JS QS KS AD");
  state.isTakeCard = true;
  state.TakenCard = Cards(taken)[0];
  return state;
}

TEST(PracticeRules, AShowIsJudgedByTheArrangementOfTheCardsThatAreLeft) {
  struct Case {
    const char* groups;
    const char* shown;
    const char* winner;
    int seat_state;
  };
  const Case cases[] = {
      // The card shown lies in a group of its own, or inside one, or is the card just taken.
      {"AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C", "2C", "a", kWinner},
      {"AS 2S 3S 2C | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD", "2C", "a", kWinner},
      {"AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD 9S KD | 2C", "2C", "a", kWinner},
      // What is left still wants a card.
      {"AS 2S 3S | 4H 5H 6H 7H | 8C 8D 2C | JD QD KD | 8S", "8S", "", kWrongShow},
  };
  engine::SeededRandom random(1);
  const RoundRules rules([] { return 7.0; }, random, kBoot);
  for (const Case& c : cases) {
    GameState state = TurnWithHand(c.groups, "2C");
    ASSERT_TRUE(rules.Show(state, {"a", kTurnStart}, Cards(c.shown)[0])) << c.groups;
    EXPECT_EQ(state.winnerPlayerID, QString(c.winner)) << c.groups;
    EXPECT_EQ(state.players[0].currentState, c.seat_state) << c.groups;
    EXPECT_EQ(state.players[0].Hand().size(), 13u);
  }
}

// On the master's first look at the result, the computer player declares what its own play left.
TEST(PracticeRules, AComputerPlayersDeclarationCostsItsPointsTimesTheBoot) {
  engine::SeededRandom random(1);
  const RoundRules rules([] { return 7.0; }, random, kBoot);
  for (const int points : {0, 1, 30, 80}) {
    GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C", "2C");
    state.currentState = kResult;
    state.players[0].currentState = kWinner;
    PlayerState& bot = state.players[1];
    bot.playerData.isBot = true;
    bot.playerData.money = 1000;
    bot.point = points;
    ASSERT_TRUE(rules.ForceDeclarations(state, true));
    EXPECT_EQ(bot.currentState, kDeclared);
    EXPECT_EQ(bot.point, points);
    EXPECT_EQ(bot.amountLost, points * kBoot);
    EXPECT_EQ(bot.playerData.money, 1000 - points * kBoot);
    EXPECT_EQ(state.totalPot, points * kBoot);
    EXPECT_FALSE(rules.ForceDeclarations(state, true)) << "it declares once";
  }
}

// A hand that was never sorted into groups, as the deal leaves it, declares what its cards make
// when sorted by suit, not what an empty hand would count.
TEST(PracticeRules, AHandNeverSortedDeclaresWhatItsSuitsMake) {
  engine::SeededRandom random(1);
  const RoundRules rules([] { return 7.0; }, random, kBoot);
  GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C", "2C");
  state.currentState = kResult;
  state.players[0].currentState = kWinner;
  state.players[1].playerData.money = 100000;
  GameState sorted = state;
  state.players[1].declaredDeck.assign(6, GroupCardData{});
  const CardList hand = sorted.players[1].Hand();
  GroupList by_suit;
  for (const CardList& cards : RummyRules::SortCardDataForGrps(hand)) {
    if (!cards.empty()) by_suit.push_back({.cardDataArray = cards});
  }
  ASSERT_TRUE(rules.Arrange(sorted, "b", by_suit, hand));
  ASSERT_TRUE(rules.Declare(sorted, "b"));
  ASSERT_TRUE(rules.Declare(state, "b"));
  EXPECT_GT(sorted.players[1].point, 10);
  EXPECT_EQ(state.players[1].point, sorted.players[1].point);
  EXPECT_EQ(state.players[1].amountLost, sorted.players[1].point * kBoot);
}

// Stakes are the table's: 20, 40 or 80 points a thousand chips. A seat that cannot cover its
// loss pays what it has, so that no balance goes below zero and the pot holds only what was paid.
TEST(PracticeRules, ASeatPaysItsLossUpToWhatItHas) {
  constexpr int kTableBoot = 1000;
  struct Case {
    const char* move;
    std::function<bool(const RoundRules&, GameState&)> play;
    int points;
  };
  const TurnKey on_turn{"a", kTurnStart};
  const Case cases[] = {
      {"first drop", [&](auto& rules, auto& state) { return rules.Drop(state, on_turn); }, 20},
      {"middle drop",
       [&](auto& rules, auto& state) {
         state.players[0].turnCount = 2;
         return rules.Drop(state, on_turn);
       },
       40},
      {"stand up", [&](auto& rules, auto& state) { return rules.StandUp(state, on_turn); }, 80},
      {"wrong show",
       [&](auto& rules, auto& state) { return rules.Show(state, on_turn, Cards("8S")[0]); }, 80},
      {"late declaration",
       [&](auto& rules, auto& state) {
         state.currentState = kResult;
         return rules.ForceDeclarations(state, false);
       },
       80},
  };
  engine::SeededRandom random(1);
  const RoundRules rules([] { return 7.0; }, random, kTableBoot);
  for (const Case& c : cases) {
    for (const double balance : {8139.0, 100000.0, 0.0}) {
      GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 2C | JD QD KD | 8S", "2C");
      state.totalPot = 500;
      for (PlayerState& seat : state.players) seat.playerData.money = balance;
      ASSERT_TRUE(c.play(rules, state)) << c.move;
      const PlayerState& a = *state.Seat("a");
      const double cost = c.points * kTableBoot;
      const double paid = std::min(cost, balance);
      EXPECT_EQ(a.amountLost, paid) << c.move << " with " << balance;
      EXPECT_EQ(a.playerData.money, balance - paid) << c.move << " with " << balance;
      EXPECT_GE(a.playerData.money, 0) << c.move;
      double lost = 0;
      for (const PlayerState& seat : state.players) lost += balance - seat.playerData.money;
      EXPECT_EQ(state.totalPot, 500 + lost) << c.move << ": the pot holds what was paid";
    }
  }
}

// A, B (dropped) and C: the turn goes from A to C, and from C round to A, which starts a new round.
TEST(PracticeRules, TheTurnSkipsSeatsThatAreOutAndEachWrapStartsANewRound) {
  GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C", "2C");
  PlayerState c = state.players[1];
  c.playerData.playerID = "c";
  state.players[1].hasDrop = true;
  state.players[1].currentState = kFirstDrop;
  state.players.push_back(c);
  QStringList lines;
  engine::SeededRandom random(1);
  RoundRules rules([] { return 7.0; }, random, kBoot);
  rules.SetLog({.Log = [&](const QString& line) { lines << line; }});

  ASSERT_TRUE(rules.Discard(state, {"a", kTurnStart}, Cards("2C")[0]));
  EXPECT_EQ(state.OnTurn()->id(), "c");
  EXPECT_FALSE(lines.contains("new round"));
  EXPECT_EQ(lines.last(), "isTakecard false");
  EXPECT_EQ(state.opencard.back().playerid, "a");

  lines.clear();
  state.players[2].playerData.isBot = true;
  ASSERT_TRUE(rules.Pick(state, {"c", 7}, false));
  ASSERT_TRUE(rules.Discard(state, {"c", 7}, state.TakenCard));
  EXPECT_EQ(state.OnTurn()->id(), "a");
  // The computer player's hand is judged again after its discard, each group that is no meld
  // with its points.
  const QStringList judged = lines.filter(QRegularExpression("^\\d+ points added INVALID$"));
  EXPECT_FALSE(judged.isEmpty());
  lines.removeIf([](const QString& line) { return line.endsWith(" points added INVALID"); });
  EXPECT_EQ(lines, (QStringList{"Next player turn with update", "new round", "isTakecard false"}));
  EXPECT_TRUE(state.opencard.back().playerid.isEmpty()) << "the computer player's discard";

  lines.clear();
  ASSERT_TRUE(rules.Drop(state, {"a", 7}));
  EXPECT_EQ(lines.first(), "player drop 0");
}

// The seat on turn is the first marked so; with none marked, the one last seen on turn, while the
// table still has it.
TEST(PracticeRules, WithNoSeatOnTurnTheOneLastSeenOnTurnIsCurrent) {
  GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C", "2C");
  engine::SeededRandom random(1);
  RoundRules rules([] { return 7.0; }, random, kBoot);
  EXPECT_EQ(rules.GetCurrentPlayingPlayerIndex(state), 0);
  int last_seen = 1;
  rules.SetPlayingPlayer([&] { return last_seen; });
  state.players[1].SetMyTurn(true, kTurnStart);
  state.players[0].SetMyTurn(false, kTurnStart);
  last_seen = 0;
  EXPECT_EQ(rules.GetCurrentPlayingPlayerIndex(state), 1) << "a seat on turn comes first";
  state.players[1].SetMyTurn(false, kTurnStart);
  EXPECT_EQ(rules.GetCurrentPlayingPlayerIndex(state), 0);
  last_seen = 2;
  EXPECT_EQ(rules.GetCurrentPlayingPlayerIndex(state), -1) << "that seat has gone";
}

// The hand hands in its groups as five, each labelled by itself, the empty ones NONE.
TEST(PracticeRules, AnArrangementIsStoredAsFiveLabelledGroups) {
  GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C", "2C");
  engine::SeededRandom random(1);
  const RoundRules rules([] { return 7.0; }, random, kBoot);
  const CardList hand = state.players[0].Hand();
  ASSERT_TRUE(
      rules.Arrange(state, "a", Groups("AS 2S 3S 4H 5H 6H 7H | 8C 8D 8S JD QD KD 2C"), hand));
  const GroupList& record = state.players[0].declaredDeck;
  ASSERT_EQ(record.size(), 5u);
  EXPECT_EQ(record[0].cardsCombination, CardsCombination::INVALID);
  EXPECT_EQ(record[1].cardsCombination, CardsCombination::INVALID);
  for (int at = 0; at < 5; ++at) EXPECT_EQ(record[at].groupId, at);
  for (int at = 2; at < 5; ++at) {
    EXPECT_EQ(record[at].cardsCombination, CardsCombination::NONE);
    EXPECT_TRUE(record[at].cardDataArray.empty());
  }
  EXPECT_EQ(CardsOf(record).size(), 14u);

  ASSERT_TRUE(
      rules.Arrange(state, "a", Groups("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S | JD QD KD | 2C"), hand));
  EXPECT_EQ(state.players[0].declaredDeck.size(), 5u);
  EXPECT_EQ(state.players[0].declaredDeck[0].cardsCombination, CardsCombination::PURE_SEQUENCE);
  EXPECT_EQ(state.players[0].point, 2) << "the 2 of clubs is left over";

  // Handed in by the order the groups were opened in, with the second one closed: each group
  // keeps its place.
  GroupList opened = Groups("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 8S JD QD KD 2C");
  for (const int at : {0, 1, 2}) opened[at].groupId = at == 0 ? 0 : at + 1;
  ASSERT_TRUE(rules.Arrange(state, "a", opened, hand));
  EXPECT_EQ(rummy::test::Names(state.players[0].declaredDeck),
            "AS 2S 3S |  | 4H 5H 6H 7H | 8C 8D 8S JD QD KD 2C | ");
  EXPECT_EQ(state.players[0].declaredDeck[1].cardsCombination, CardsCombination::NONE);
  EXPECT_EQ(state.players[0].declaredDeck[2].cardsCombination, CardsCombination::PURE_SEQUENCE);

  // A discard regroups the rest and keeps every group in its place.
  ASSERT_TRUE(rules.Discard(state, {"a", kTurnStart}, Cards("2C")[0]));
  EXPECT_EQ(rummy::test::Names(state.players[0].declaredDeck),
            "AS 2S 3S |  | 4H 5H 6H 7H | 8C 8D 8S JD QD KD | ");
}

TEST(PracticeRules, AWrongShowKeepsNoGroups) {
  GameState state = TurnWithHand("AS 2S 3S | 4H 5H 6H 7H | 8C 8D 2C | JD QD KD | 8S", "2C");
  engine::SeededRandom random(1);
  const RoundRules rules([] { return 7.0; }, random, kBoot);
  ASSERT_TRUE(rules.Show(state, {"a", kTurnStart}, Cards("8S")[0]));
  EXPECT_EQ(state.players[0].currentState, kWrongShow);
  EXPECT_TRUE(state.players[0].declaredDeck.empty());
  EXPECT_EQ(state.players[0].Hand().size(), 13u);
}

}  // namespace
}  // namespace rummy::practice
