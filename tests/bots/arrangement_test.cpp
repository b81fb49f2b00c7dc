#include <numeric>

#include "bots/arrangement/discard_choice.h"
#include "bots/arrangement/searches.h"
#include "bots/arrangement/sort_card.h"
#include "bots/turn_plan.h"
#include "support/test_table.h"
#include "table_core/rules/deck.h"

namespace rummy::test {
namespace {

TEST(BotArrangement, FindsMeldsAndChoosesADiscard) {
  struct Case {
    const char* cards;
    ArrangementStyle style;
    const char* groups;
    const char* discard;
    int points;
    int wildRank = 9;
  };
  const Case cases[] = {
      {"2S 3S 4S 5S 6S 7S 8S 5S QD", {}, "5S QD | 8S 7S 6S | 5S 4S 3S 2S", "QD", 5},
      {"QH KH AH 2C 3C 4C 7D 7S 7C 5D", {}, "5D | AH KH QH | 4C 3C 2C | 7S 7D 7C", "5D", 0},
      {"2C 3C 4C 7D 7S 7C AD", {.fullStrength = false}, "7S AD 7D 7C | 4C 3C 2C", "AD", 21},
      {"2C 3C 4C 7D 7S 7C KH", {}, "KH | 4C 3C 2C | 7S 7D 7C", "KH", 21},
      {"6S 7S 8S 9S QH KH 2D", {}, "2D | 8S 7S 6S | KH QH 9S", "2D", 0},
      {"2S 3S 4S 5S 6H 7H 8H", {}, "2S | 3S 4S 5S | 8H 7H 6H", "2S", 0},
      {"KS 2C 3C 4C", kPracticeTableStyle, "KS 4C 3C 2C", "4C", 15},
      // Under a cut printed joker the Aces are plain cards to a computer player.
      {"AS AH AD 5S 6S 7S 8H 9H 10H QC",
       {},
       "QC | 7S 6S 5S | 10H 9H 8H | AS AH AD",
       "QC",
       0,
       kPrintedJoker}};
  for (const Case& c : cases) {
    const ArrangedHand hand = SortCard(Cards(c.cards), c.wildRank, c.style);
    EXPECT_EQ(Names(hand.groups), QString(c.groups));
    EXPECT_EQ(Names(hand.discard.value_or(CardData{})), c.discard) << c.cards;
    EXPECT_EQ(hand.pointsAfterDiscard, c.points) << c.cards;
  }
}

TEST(BotArrangement, NeverLosesACardAndThrowsALooseOne) {
  engine::SeededRandom random(7);
  for (int deal = 0; deal < 1500; ++deal) {
    CardList cards = BuildDecks(2);
    // Low cards meld far more often, which fills the slots and empties the loose cards.
    std::erase_if(cards,
                  [&](const CardData& c) { return c.rankCard > 5 + deal % 9 && c.rankCard < 14; });
    random.Shuffle(cards);
    const int wild_rank = cards.back().rankCard;
    cards.resize(kCardCount + 1);
    for (const ArrangementStyle& style : {{}, {.fullStrength = false}, kPracticeTableStyle}) {
      ArrangedHand hand = SortCard(cards, wild_rank, style);
      ASSERT_TRUE(ArrangeLike(hand.groups, cards)) << Names(cards).toStdString();
      ASSERT_TRUE(!hand.discard || TakeOut(hand.groups.front().cardDataArray, *hand.discard));
    }
  }
}

// Melds as tests write them, "2S 3S 4S | 9S 9H", each made in turn, with nothing loose.
Slots Melded(const QString& melds, int wildRank) {
  Slots slots(Cards(QString(melds).replace('|', ' ')), wildRank);
  for (const QString& meld : melds.split('|')) {
    const CardList cards = Cards(meld);
    Slots::Positions positions(cards.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Only wild cards: a sequence that costs nothing. Any other: a run.
    const bool wild = std::ranges::all_of(cards, std::bind_front(&Slots::IsWild, &slots));
    slots.MakeMeld(positions, wild ? CardsCombination::SEQUENCE : CardsCombination::PURE_SEQUENCE);
  }
  return slots;
}

TEST(BotDiscard, AHandMeldedToTheLastCardGivesUpTheFirstCardOfItsSmallestMeld) {
  struct Case {
    const char* melds;
    const char* discard;  // Empty for none.
    const char* loosened;
  };
  const Case cases[] = {
      // All six meld slots are taken, and none costs anything or can spare a card.
      {"2S 3S 4S | 5H 6H 7H | 9S 9H | 9D 9C | JK JK | 9S 9H", "9S", "9H"},
      {"2S 3S 4S | JK 9D | 5H 6H 7H | 9S 9H | JK 9C | 9S 9H", "JK", "9D"},
      // Three cards and more the smallest keeps; with a slot unused, it is that one, and empty.
      {"2S 3S 4S | 5H 6H 7H | 2D 3D 4D | JC QC KC | 5C 6C 7C | JD QD KD", "", ""},
      {"2S 3S 4S | 5H 6H 7H | 9S 9H | 9D 9C | JK JK", "", ""},
  };
  for (const Case& c : cases) {
    Slots slots = Melded(c.melds, 9);
    const std::optional<CardData> discard = Selectdiscard(slots, {});
    EXPECT_EQ(discard ? Names(*discard) : "", c.discard) << c.melds;
    if (!discard) continue;
    EXPECT_EQ(Names(slots.loose()), c.discard);
    const auto given_up =
        std::ranges::find(slots.melds(), CardsCombination::NONE, &PlayerCardData::cardCombination);
    ASSERT_NE(given_up, slots.melds().end()) << c.melds;
    EXPECT_EQ(Names(given_up->group), c.loosened);
    EXPECT_EQ(given_up->point, slots.GeneratePointForGroup(given_up->group));
  }
}

TEST(BotDiscard, TheLongestMeldIsTheFirstOfMoreThanThreeCardsAndTheSmallestTheFirstOfTheFewest) {
  struct Case {
    const char* melds;
    int longest;
    int smallest;  // A slot that no meld has taken holds no card.
  };
  const Case cases[] = {
      {"9D 9C | 2S 3S 4S 5S | 5H 6H 7H 8H 9H", 2, 4},
      {"9D 9C | 2S 3S 4S | 5H 6H 7H", 2, 4},
      {"9D 9C | 9S 9H", 1, 3},
      {"9D 9C | 2S 3S 4S 5S | 5H 6H 7H | 9S 9H | 2D 3D 4D | 9S 9D", 2, 1},
      {"2S 3S 4S 5S | 5H 6H 7H | 9S 9H | 2D 3D 4D | 9S 9D 9C | 5C 6C 7C", 1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMaxCardIndex(Melded(c.melds, 9)), c.longest) << c.melds;
    EXPECT_EQ(GetMinCardIndex(Melded(c.melds, 9)), c.smallest) << c.melds;
  }
  EXPECT_EQ(GetMaxCardIndex(Slots({}, 9)), 0);
  Slots emptied = Melded("9S 9H | 2S 3S 4S | 5H 6H 7H | 2D 3D 4D | 5C 6C 7C | 9D 9C", 9);
  emptied.BreakUp(emptied.melds()[2]);
  EXPECT_EQ(GetMinCardIndex(emptied), 3) << "a meld given up holds none";
}

// The counts and lookups that the arrangement steers by.
TEST(BotArrangement, FindsTheFirstWildLooseCardAndTheDearestMeldOfEachKind) {
  Slots slots(Cards("4H 9D 9C 9S 2S 9H KC KD KH 5D 6D"), 9);
  EXPECT_EQ(slots.GetJockerIndex(), 1);
  Slots tame(Cards("4H 5S"), 9);
  EXPECT_EQ(tame.GetJockerIndex(), -1);

  using enum CardsCombination;
  PlayerCardData* set = slots.MakeMeld({6, 7, 8}, SET);         // KC KD KH: 30
  PlayerCardData* waiting = slots.MakeMeld({6, 7}, SEQUENCE);   // 5D 6D: 11
  PlayerCardData* complete = slots.MakeMeld({1, 2}, SEQUENCE);  // 9D 9C
  complete->point = 0;
  EXPECT_EQ(slots.GetSequeanceCount(false), 1) << "only those that have their wild card";
  EXPECT_EQ(slots.GetSequeanceCount(true), 2);
  EXPECT_EQ(slots.GetMaxPointGroup(0), set);
  EXPECT_EQ(slots.GetMaxPointGroup(1), waiting);
  EXPECT_EQ(slots.GetMaxPointGroup(2), set);
  set->point = 0;
  EXPECT_EQ(slots.GetMaxPointGroup(2), nullptr) << "none costs anything";
  EXPECT_EQ(slots.GetMaxPointGroup(0), waiting);
}

// The first orders put the Ace below the Two; the others, as this player plays them, above the
// King. The wild-first orders bring the wild cards forward in the reverse of their order.
TEST(BotArrangement, OrdersTheLooseCardsByTheirNamedOrders) {
  const std::pair<void (Slots::*)(), const char*> orders[] = {
      {&Slots::SortGroupForPureSequeance1, "JK KS 2S AS 5H 9D"},
      {&Slots::SortGroupForPureSequeance2, "JK AS KS 2S 5H 9D"},
      {&Slots::SortGroupForSequeance1, "JK 9D KS 2S AS 5H"},
      {&Slots::SortGroupForSequeance, "JK 9D AS KS 2S 5H"},
  };
  for (const auto& [order, sorted] : orders) {
    Slots slots(Cards("5H 9D AS 2S JK KS"), 9);
    (slots.*order)();
    EXPECT_EQ(Names(slots.loose()), sorted);
  }
  Slots low(Cards("5H AS KS"), 9, {}, AcePlace::Lowest);
  low.SortGroupForPureSequeance2();
  EXPECT_EQ(Names(low.loose()), "KS AS 5H");
}

// From the first card after as many as are wild, a higher later card takes the place until the
// choice is a wild card; the Ace counts one.
TEST(BotArrangement, TheHighestLooseCardStartsAfterTheWildCardsAndKeepsAWildOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"JK JK 5S KH 3D", "KH"},
      {"JK 4S 9D 7H KH", "9D"},
      {"JK JK AS 2H", "2H"},
      {"JK 9C", ""},
  };
  for (const auto& [loose, highest] : cases) {
    const CardData card = Slots(Cards(loose), 9).GetMaxCardData();
    EXPECT_EQ(card.IsBlank() ? "" : Names(card), highest) << loose;
  }
  Slots spare(Cards("JK JK 4S 9D KH"), 9);
  twoJockerSequance(spare);
  ASSERT_EQ(spare.melds().size(), 1u);
  EXPECT_EQ(Names(spare.melds()[0].group), "JK JK 9D") << "the choice stays on a wild card";
  EXPECT_EQ(spare.sequeancecount, 1);
}

// The melds are checked against the rules with the lives the caller counts: a set holds only with
// two; a failed meld is marked and costs its cards. The sum is the open card's or the closed one's.
TEST(BotArrangement, GetPointChecksTheMeldsWithTheLivesItIsGiven) {
  for (const int lives : {1, 2}) {
    for (const int control : {0, 1}) {
      Slots slots(Cards("4D 2S 3S 4S 7H 8H 5C KC KD KH 9C"), 9);
      slots.looseSlot().point = 4;
      using enum CardsCombination;
      slots.MakeMeld({1, 2, 3}, PURE_SEQUENCE);
      slots.MakeMeld({1, 2, 3}, PURE_SEQUENCE);  // 7H 8H 5C: no run.
      slots.MakeMeld({1, 2, 3}, SET);            // KC KD KH: 30.
      const int sum = slots.GetPoint(control, lives);
      EXPECT_EQ(sum, lives > 1 ? 4 + 20 : 4 + 20 + 30);
      EXPECT_EQ(slots.melds()[1].cardCombination, INVALID);
      EXPECT_EQ(slots.melds()[2].cardCombination, lives > 1 ? SET : INVALID);
      EXPECT_EQ(control == 1 ? slots.point1 : slots.point, sum);
      EXPECT_EQ(control == 1 ? slots.point : slots.point1, 0);
    }
  }
}

// How many cards a line's account of the slots shows.
qsizetype CardsShown(const QString& line) {
  return line.count("  /  ");
}

TEST(BotArrangement, TellsItsStepsWithEveryCardWhereItLies) {
  struct Case {
    const char* cards;
    int wildRank;
    QStringList lines;  // Among those told, in this order.
  };
  const Case cases[] = {
      // A run of seven is two melds.
      {"2S 3S 4S 5S 6S 7S 8S 5S QD",
       9,
       {"BOT :: init :: Bot Turn xx check data4/2--4/3--4/4--4/5--4/6--4/7--4/8--4/5--2/12--",
        "BOT :: init :: card count 9  :::  ", "BOT :: sort :: card count ", "group count is 0",
        "group count is 0", "BOT :: checkPureSequence 1 success :: card count ",
        "BOT :: checkPureSequence 2 success :: card count ",
        "BOT :: remove unused jocker success :: card count ",
        "BOT :: check pure set enter success :: card count ",
        "BOT :: check pure set success :: card count ",
        "BOT :: check sequance 1 enter success :: card count ",
        "BOT :: check sequance 2 success :: card count ", "joker card count is : 0",
        "BOT :: Update check9 ", "BOT :: Update check11 ", "BOT :: Update check13 "}},
      // The sequence that waits for the wild card costs points, and gives its cards up to a
      // hand with nothing but a wild card loose.
      {"6H 5H 9S",
       9,
       {"BOT :: init :: Bot Turn xx check data3/6--3/5--4/9--",
        "BOT :: check sequance 1 enter success :: card count ",
        "6 / Hearts      checkSequence bot sort11 count (i+count+l) :: 1 i 0 count 1 l 0 count "
        "group :: 3",
        "BOT :: 0", "Add", "Add", "Remove", "Remove", "joker card count is : 1", "enter",
        "enter check 2", "enter check 1", "exit", "BOT :: Update check13 "}},
      // Wild cards to spare beside a run: the loose cards are sorted before the spare ones make
      // a sequence of their own.
      {"2S 3S 4S JK JK 9H 9D 9C 9S",
       9,
       {"BOT :: Update check9 ", "BOT :: Update check10 ", "BOT :: Update check11 ",
        "BOT :: Update check12 ", "BOT :: Update check13 "}},
  };
  for (const Case& c : cases) {
    QStringList told;
    const ArrangedHand hand =
        SortCard(Cards(c.cards), c.wildRank, {}, [&](const QString& line) { told << line; });
    qsizetype next = 0;
    for (const QString& line : c.lines) {
      const auto found = std::find_if(told.begin() + next, told.end(),
                                      [&](const QString& one) { return one.startsWith(line); });
      ASSERT_NE(found, told.end()) << c.cards << ": no \"" << line.toStdString() << "\" after "
                                   << (next > 0 ? told[next - 1] : QString()).toStdString();
      next = found - told.begin() + 1;
    }
    const auto total = static_cast<qsizetype>(Cards(c.cards).size());
    for (const QString& line : told) {
      if (line.contains("  :::  ")) {
        EXPECT_EQ(CardsShown(line), total) << line.toStdString();
      }
    }
    // The last account shows the hand as it is handed back, a slot a line.
    QStringList shown = told.last().section("  :::  ", 1).split('\n', Qt::SkipEmptyParts);
    QStringList groups;
    for (const GroupCardData& group : hand.groups) {
      for (const CardData& card : group.cardDataArray) {
        groups << QString::number(card.rankCard) + "  /  " + SuitName(card.suitCard) + "   :   ";
      }
    }
    EXPECT_EQ(shown, groups) << c.cards;
  }
}

// Each size of window collects its cards anew, and tells of each of them again.
TEST(BotArrangement, TellsOfEveryCardEachWindowLooksAt) {
  QStringList told;
  SortCard(Cards("5H 7H 8H 9S"), 9, {}, [&](const QString& line) {
    if (line.contains("checkSequence bot sort11")) told << line.section(' ', 0, 2);
  });
  EXPECT_EQ(told,
            QStringList({"8 / Hearts", "7 / Hearts", "8 / Hearts", "7 / Hearts", "5 / Hearts"}));
}

TEST(BotPlan, PeeksAtTheClosedCardForChipsButNeverForCash) {
  for (const CashType cash : {CashType::CASH, CashType::SILVER}) {
    int swayed = 0;
    for (int seed = 1; seed <= 10; ++seed) {
      TestTable table(Choice(GameMode::POINTRUMMY, 2, cash), seed);
      table.Start("a b");
      std::set<Pile> piles;
      for (const CardData& top : BuildDecks(1)) {
        table.state.currentDeck.front() = top;
        piles.insert(PlanTurn(table.state, table.Seat("a"), true).pile);
      }
      swayed += piles.size() > 1;
    }
    EXPECT_EQ(swayed > 0, cash == CashType::SILVER);
  }
}

TEST(BotPlan, HoldsTheFirstCardsOfItsSeatAsManyAsAHandIsDealt) {
  TestTable table(Choice(GameMode::POINTRUMMY, 2, CashType::CASH), 1);
  table.Start("a b");
  for (const int cardCount : {13, 10}) {
    QStringList told;
    const auto listen = [&](const QString& line) {
      if (line.contains("check data")) told << line;
    };
    const TurnPlan plan = PlanTurn(table.state, table.Seat("a"), true, listen, cardCount);
    std::size_t kept = 0;
    for (const GroupCardData& group : plan.groups) kept += group.cardDataArray.size();
    EXPECT_EQ(kept, cardCount);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.front().count("--"), cardCount) << "the candidate comes last, unmarked";
  }
}

// The plan keeps what each pile's card would leave to pay, the card it takes, and whether that
// card completes the hand, so that the player shows rather than throws.
TEST(BotPlan, KnowsWhatEachPileLeavesAndWhetherTheTakeCompletesTheHand) {
  // The closed card, the open one, the pile taken, and whether the hand is then complete.
  const std::tuple<const char*, const char*, Pile, bool> cases[] = {
      {"KH", "3C", Pile::Closed, true},
      {"3C", "KH", Pile::Open, true},
      {"3C", "7C", Pile::Closed, false},
  };
  for (const auto& [closed, open, pile, isFinish] : cases) {
    TestTable table(Choice(GameMode::POINTRUMMY, 2, CashType::SILVER), 1);
    table.Start("a b");
    table.state.jockerCard = Card("10C");
    table.Seat("a").SetGroups(Groups("2S 3S 4S 5S | 4H 5H 6H | 7D 8D 9D | KC KD QC"));
    table.state.currentDeck.front() = Card(closed);
    table.state.opencard = {Card(open)};
    const TurnPlan plan = PlanTurn(table.state, table.Seat("a"), true);
    EXPECT_EQ(plan.pile, pile) << closed;
    EXPECT_EQ(plan.takenCard, Card(pile == Pile::Open ? open : closed));
    EXPECT_EQ(plan.isFinish, isFinish) << closed;
    EXPECT_EQ(plan.pointFinal, pile == Pile::Open ? plan.point : plan.point1);
    EXPECT_EQ(plan.pointFinal == 0, isFinish);
    EXPECT_EQ(plan.point < plan.point1, pile == Pile::Open) << "the closed card wins a tie";
  }
}

TEST(BotPlan, TellsWhereEachCardThatStaysLies) {
  QStringList told;
  TellKeptCards(Groups("9H 9D | AS 2S 3S"), [&](const QString& line) { told << line; });
  EXPECT_EQ(told, QStringList({"current card 0", "i=0 j=0 group count 2", "current card 1",
                               "i=0 j=1 group count 2", "current card 2", "i=1 j=0 group count 3",
                               "current card 3", "i=1 j=1 group count 3", "current card 4",
                               "i=1 j=2 group count 3"}));
}

}  // namespace
}  // namespace rummy::test
