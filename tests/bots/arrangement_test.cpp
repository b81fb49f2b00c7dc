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

}  // namespace
}  // namespace rummy::test
