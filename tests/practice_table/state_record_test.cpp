/*
 * Checks the table's state record and the functions that read it, on records and hands built in
 * memory, with no scene, clock or network behind them. The early tests place seats around the
 * local player and settle their status and ring; later ones cover a computer player's choice of
 * cards, the round reset, the open and closed piles and the JSON form. Where chance is involved, a
 * seeded source is passed in.
 */
#include <gmock/gmock.h>

#include "bots/arrangement/sort_card.h"
#include "practice_table/app/seat_places.h"
#include "practice_table/bot_name.h"
#include "practice_table/practice_bot.h"
#include "practice_table/practice_state.h"
#include "support/cards.h"
#include "support/printers.h"

namespace rummy::practice {
namespace {

using rummy::test::Cards;

PlayerState Seat(const QString& id, double disconnect_time = -1) {
  PlayerState seat;
  seat.playerData.playerID = id;
  seat.disconnectTime = disconnect_time;
  return seat;
}

// Seats listed after the local player go round from its place; those before it, backwards from
// the last place. Six records leave one undrawn, and none is drawn twice.
TEST(PracticeSeats, FollowTheLocalPlayersPlace) {
  struct Case {
    int seated, waiting, me;
    std::vector<int> places;  // Of each record, in list order; -1 for one not drawn.
  };
  // In {4, 2, 3} the player is record 3 and takes place 0. Record 4, the first one waiting,
  // follows at 1; records 0, 1 and 2 go backwards to 4, 3 and 2. The five places are then full,
  // and record 5 gets -1.
  const Case cases[] = {
      {5, 0, 2, {4, 3, 0, 1, 2}},     {3, 2, 2, {4, 3, 0, 1, 2}},     {2, 0, 1, {4, 0}},
      {5, 1, 0, {0, 1, 2, 3, 4, -1}}, {4, 2, 3, {4, 3, 2, 0, 1, -1}},
  };
  for (const Case& c : cases) {
    GameState state;
    for (int record = 0; record < c.seated + c.waiting; ++record) {
      auto& list = record < c.seated ? state.players : state.waitingPlayers;
      list.push_back(Seat(QString("p%1").arg(record)));
    }
    const auto at = PlaceSeats(state, QString("p%1").arg(c.me));
    std::vector<int> places;
    for (int record = 0; record < c.seated + c.waiting; ++record) {
      const auto found = std::ranges::find_if(at, [&](const PlayerState* seat) {
        return seat && seat->id() == QString("p%1").arg(record);
      });
      places.push_back(found == at.end() ? -1 : static_cast<int>(found - at.begin()));
    }
    EXPECT_EQ(places, c.places) << c.seated << "+" << c.waiting << " me " << c.me;
  }
  GameState strangers;
  strangers.players = {Seat("p0"), Seat("p1")};
  EXPECT_THAT(PlaceSeats(strangers, "me"), testing::Each(nullptr)) << "before the player is listed";
  // Waiting players stand by on the free seats from the last, but never on the local player's.
  strangers.waitingPlayers = {Seat("w0"), Seat("w1"), Seat("w2"), Seat("w3"), Seat("w4")};
  const auto standing_by = PlaceSeats(strangers, "me");
  std::vector<QString> ids;
  for (const PlayerState* seat : standing_by) ids.push_back(seat ? seat->id() : "-");
  // w0 to w3 fill places 4 down to 1, and w4 finds none left, since place 0 is kept for the local
  // player. The seated p0 and p1 are not drawn while that player is unlisted.
  EXPECT_EQ(ids, (std::vector<QString>{"-", "w3", "w2", "w1", "w0"}));
}

// A pick that completes the hand by throwing a wild card counts that card's face value off, as
// any other thrown card's: the computer player weighs the two picks alike.
// A seat whose player has no object in the room is away, like one that the master marked gone.
TEST(PracticeSeats, ASeatWithoutItsObjectReadsOffline) {
  GameState state;
  state.currentState = kTurns;
  state.players = {Seat("me"), Seat("b"), Seat("c", 42)};
  state.waitingPlayers = {Seat("w")};
  struct Case {
    int at;
    bool present;
    const char* status;
  };
  // The last case fixes which reason wins: a waiting seat without its object reads OFFLINE, not
  // WAITING. The seat at 2 is offline even with its object present, because of its disconnect
  // time.
  for (const Case& c : {Case{1, true, ""}, Case{1, false, "OFFLINE"}, Case{2, true, "OFFLINE"},
                        Case{3, true, "WAITING"}, Case{3, false, "OFFLINE"}}) {
    const PlayerState& seat = c.at < 3 ? state.players[c.at] : state.waitingPlayers[c.at - 3];
    EXPECT_EQ(SeatStatus(state, seat, "me", c.present), c.status) << c.at << c.present;
  }
}

// The turn's ring stands still while the room service is away or the clocks are far apart.
TEST(PracticeSeats, TheRingHoldsWhileTheLinkIsAwayOrTheClocksDisagree) {
  struct Case {
    bool connected;
    double elapsed;
    bool holds;
  };
  // The limit acts on whole numbers in both directions: 10000.9 and -10000.5 still pass, while
  // 10001 and -10001.5 hold the ring.
  for (const Case& c : {Case{true, 0, false}, Case{true, 29.9, false}, Case{false, 3, true},
                        Case{true, 10000.9, false}, Case{true, 10001, true},
                        Case{true, -10000.5, false}, Case{true, -10001.5, true}}) {
    EXPECT_EQ(RingHolds(c.connected, c.elapsed), c.holds) << c.connected << " " << c.elapsed;
  }
}

TEST(PracticeBotPick, AWildDiscardCountsItsFaceValue) {
  struct Case {
    const char* hand;
    const char* candidate;
    int wild;
    int value;
  };
  const Case cases[] = {
      {"5D 3H 3C 7H 9H 7D QC 6H 8H QH AS AC 6D", "3D", kAce, -10},
      {"JS JH JD AD 6S 9S 2D 8S 4S 8D 9C 8H 5S", "3D", 8, -8},
  };
  for (const Case& c : cases) {
    const CardList hand = Cards(c.hand);
    const CardData candidate = Cards(c.candidate).front();
    CardList all = hand;
    all.push_back(candidate);
    const ArrangedHand plan = SortCard(all, c.wild, kPracticeTableStyle);
    // The plan over all 14 cards is checked first, so the value below is known to come from
    // throwing the wild card. The ace then counts 10 off and the eight 8.
    ASSERT_TRUE(plan.discard && plan.discard->rankCard == c.wild) << c.hand;
    EXPECT_EQ(PickValue(hand, candidate, c.wild), c.value) << c.hand;
  }
}

TEST(PracticeState, AFreshRoomRecordHasTwoPacksLessTheTossCardsAndTravelsWhole) {
  engine::SeededRandom random(3);
  GameState state;
  state.InitNewRoundState(random);
  const auto parsed = json::FromJson<GameState>(json::ToJson(state));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, state);
  // Sizes are read from the decoded copy, so a list lost on the way would show here as well.
  EXPECT_EQ(parsed->currentDeck.size(), 101u);
  EXPECT_EQ(parsed->tossDeck.size(), 20u);
  EXPECT_EQ(parsed->_currentDeckTemp.size(), 54u);
  EXPECT_TRUE(parsed->opencard.empty());
  EXPECT_EQ(parsed->GetCardDataFor(5, 14)->suitCard, CardSuit::Joker);
  EXPECT_FALSE(parsed->GetCardDataFor(1, 0));
  // The text must begin with these two fields in this order, and empty lists are written, not left
  // out.
  EXPECT_TRUE(json::ToJson(state).startsWith(R"({"players":[],"waitingPlayers":[],)"));
}

TEST(PracticeState, OnlyAFirstOpenCardOfTheCutJokersRankOrAnAceUnderAPrintedJokerMayBeTaken) {
  struct Case {
    const char* cut;
    const char* open;
    bool may;
  };
  // Rank decides and not suit, so 5H passes under a cut 5S. A printed joker passes only when the
  // cut card is one too.
  const Case cases[] = {{"5S", "5H", true}, {"5S", "JK", false}, {"5S", "AH", false},
                        {"JK", "AH", true}, {"JK", "JK", true},  {"5S", "6H", false}};
  for (const Case& c : cases) {
    GameState state;
    state.jockerCard = Cards(c.cut).front();
    state.opencard = Cards(c.open);
    EXPECT_EQ(state.MayTakeWildFirstCard(), c.may) << c.cut << " " << c.open;
  }
}

TEST(PracticeState, AResetDropsTheGoneAndSendsALoneSeatToWait) {
  engine::SeededRandom random(3);
  GameState state;
  state.players = {Seat("a", 12.5), Seat("b", -1), Seat("c", 0)};
  state.currentState = kResult;
  state.totalPot = 4000;
  state.InitNewRoundState(random);
  ASSERT_EQ(state.players.size(), 2u);
  EXPECT_EQ(state.players[0].id(), "b");
  EXPECT_EQ(state.currentState, kWaiting);
  EXPECT_EQ(state.totalPot, 0);
  // The test deals no cards, yet a reset seat has lists of 15 and 7 entries, so a length alone
  // does not show that a hand was dealt.
  EXPECT_EQ(state.players[0].currentCards.size(), 15u);
  EXPECT_EQ(state.players[0].declaredDeck.size(), 7u);

  state.players = {Seat("b")};
  state.InitNewRoundState(random);
  EXPECT_TRUE(state.players.empty());
  ASSERT_EQ(state.waitingPlayers.size(), 1u);
  // With nobody seated, another reset must neither drop the waiting seat nor list it twice.
  state.InitNewRoundState(random);
  EXPECT_EQ(state.waitingPlayers.size(), 1u) << "a waiting seat stays where it is";
}

TEST(PracticeState, TheCardUnderTheTopIsTheTopWhenItIsAlone) {
  GameState state;
  EXPECT_TRUE(state.GetNextOpenCard().IsBlank());
  state.opencard = Cards("5H");
  EXPECT_EQ(state.GetNextOpenCard(), Cards("5H")[0]);
  // The top of the open pile is its last card, here 2D, so the card under it is 9C. The closed
  // deck is the other way round and is taken from the front.
  state.opencard = Cards("5H 9C 2D");
  EXPECT_EQ(state.GetNextOpenCard(), Cards("9C")[0]);
}

TEST(PracticeState, TheTopOfTheClosedDeckIsTakenOffAndAMissingDeckIsBuiltFirst) {
  engine::SeededRandom random(3);
  GameState state;
  state.currentDeck = Cards("5H 9C");
  EXPECT_EQ(state.GetCard(random), Cards("5H")[0]);
  EXPECT_EQ(state.currentDeck, Cards("9C"));
  // An empty deck is built inside the call, 101 cards as in a fresh record, and one is taken at
  // once, which leaves 100.
  state.currentDeck.clear();
  EXPECT_FALSE(state.GetCard(random).IsBlank());
  EXPECT_EQ(state.currentDeck.size(), 100u) << "two packs less the toss cards, less the one taken";
}

TEST(PracticeState, AComputerPlayersNameHasTwoOrThreeSyllables) {
  engine::SeededRandom random(5);
  // The length asked for is not the exact number of letters. The bounds fit syllables of two or
  // three letters: 4 gives two syllables, so 4 to 6 letters, while 5 and 6 give three, so 6 to 9.
  for (const auto& [length, shortest, longest] :
       {std::tuple{4, 4, 6}, std::tuple{5, 6, 9}, std::tuple{6, 6, 9}}) {
    const QString name = GenerateName(random, length);
    EXPECT_GE(name.size(), shortest) << length;
    EXPECT_LE(name.size(), longest) << length;
    EXPECT_TRUE(name[0].isUpper());
  }
}

}  // namespace
}  // namespace rummy::practice

namespace rummy::practice {
namespace {

TEST(PracticeBot, FreesAWildEndCardFromAPureRunOfAnyLength) {
  constexpr int kWildFive = 5;
  struct Case {
    const char* hand;
    const char* groups;
  };
  // The five leaves its run, even one of three, and completes the sequence of diamonds.
  const Case cases[] = {
      {"3H 4H 5H KS 7S AS KD QD 10C 2D JC 9C 8C 6C",
       "KS 7S AS 2D 6C | 4H 3H | JC 10C 9C 8C | KD QD 5H"},
      {"2H 3H 4H 5H KS 7S AS KD QD 10C 2D JC 9C 8C",
       "KS 7S AS 2D 8C | 4H 3H 2H | JC 10C 9C | KD QD 5H"},
  };
  for (const Case& c : cases) {
    const ArrangedHand plan = SortCard(rummy::test::Cards(c.hand), kWildFive, kPracticeTableStyle);
    EXPECT_EQ(rummy::test::Names(plan.groups), QString(c.groups)) << c.hand;
    // The run that gave up its five keeps its label, even in the first case, where 4H 3H alone is
    // left. The freed 5H completes KD QD as a wild card.
    EXPECT_EQ(plan.groups[1].cardsCombination, CardsCombination::PURE_SEQUENCE) << c.hand;
  }
}

}  // namespace
}  // namespace rummy::practice
