/*
 * Checks the card rules, the toss, the prize split, the reshuffle and the stored and sent forms of
 * records, without a running table. Most tests walk a list of cases written as text: Cards reads
 * "AH 2H" as cards, Groups splits a hand at each bar, and Names turns cards back into text for
 * comparison. The wild rank is passed as a number, with the ace as 14.
 */
#include <gmock/gmock.h>

#include "support/cards.h"
#include "support/printers.h"
#include "table_core/rules/deck.h"
#include "table_core/rules/prize_split.h"
#include "table_core/state/game_state.h"
#include "table_core/state/match_extensions.h"
#include "table_core/table_choice_wire.h"

namespace rummy::test {
namespace {

using enum CardsCombination;
using testing::ElementsAre;

TEST(Rules, AGroupIsLabelledByItsCardsAndTheWildRank) {
  // With wild rank 9, "5H 7H 9C" is a sequence because 9C fills the place of 6H, while "5H 8H JK"
  // has two places to fill and one joker. A wild card in its natural place keeps a sequence pure,
  // as in "8H 9H 10H". The ace goes below 2 or above the king, but "KH AH 2H" does not wrap
  // around. A set may not repeat a suit.
  const std::tuple<const char*, int, CardsCombination> cases[] = {
      {"AH 2H 3H", 9, PURE_SEQUENCE},  {"QH KH AH", 9, PURE_SEQUENCE},
      {"8H 9H 10H", 9, PURE_SEQUENCE}, {"KH AH 2H", 9, INVALID},
      {"5H 7H 9C", 9, SEQUENCE},       {"5H 8H JK", 9, INVALID},
      {"QH AH JK", 9, SEQUENCE},       {"5H JK 9S", 9, SEQUENCE},
      {"5H 6C JK", 9, INVALID},        {"5H 7H AS", 14, SEQUENCE},
      {"5H 7H KS", 14, INVALID},       {"5H 5C JK", 9, SET},
      {"5H 5H 5C", 9, INVALID},        {"5H 5C 5D 5S JK", 9, SET},
      {"5H 6H", 9, INVALID},           {"JK 9D", 9, JOKER_ONLY},
      {"JK JK 9D", 9, JOKER_ONLY},     {"", 9, NONE}};
  for (const auto& [cards, wild_rank, label] : cases) {
    EXPECT_EQ(RummyRules::findGroupCombination(Cards(cards), wild_rank), label) << cards;
  }
}

// Copies of one card from several decks; the cut joker's rank makes no card stand in for another.
TEST(Rules, ADubleeOrTunnelaIsThreeOrMoreOfOneCard) {
  const std::pair<const char*, bool> cases[] = {
      {"7H 7H 7H", true},  {"9S 9S 9S 9S", true}, {"7H 7H", false},    {"7H 7H 7D", false},
      {"7H 7H 8H", false}, {"7H 7H 9S", false},   {"7H 7H JK", false}, {"", false}};
  for (const auto& [cards, holds] : cases) {
    EXPECT_EQ(RummyRules::IsValidDubleeOrTunnela(Cards(cards)), holds) << cards;
  }
}

TEST(Rules, MeldsCountOnlyOnceTheHandHasItsLives) {
  // Without a pure sequence no meld counts: the first hand pays 6 for the twos and 9 for 4H 5H, 15
  // in all. In the second, the twos still cost 6 for want of a second life, AS costs 10 and the
  // wild 9D nothing, which makes 16. The lives are found wherever they stand, as the third hand
  // has its pure sequence last. The last hand adds up to 100 and is capped at 80.
  const std::tuple<const char*, int, std::vector<CardsCombination>> cases[] = {
      {"2C 2D 2S | 4H 5H JK | JK", 15, {FIRST_LIFE_REQUIRED, FIRST_LIFE_REQUIRED, JOKER_ONLY}},
      {"2C 2D 2S | 4H 5H 6H | AS 9D", 16, {SECOND_LIFE_REQUIRED, FIRST_LIFE, INVALID}},
      {"2C 2D 2S | 4S 5S JK | 4H 5H 6H", 0, {SET, SEQUENCE, FIRST_LIFE}},
      {"AH 2H 3H | 4H 5H 6H | AS 2S 3S | 7C 7D 7S | 8C 8D 8S",
       0,
       {FIRST_LIFE, PURE_SEQUENCE, SEQUENCE, SET, NONE}},
      {"KS QH JD 10C AS | KH QD JC 10S AH", 80, {INVALID, INVALID}}};
  for (const auto& [groups, points, labels] : cases) {
    const JudgedHand hand = RummyRules::JudgeInPlace(Groups(groups), 9);
    std::vector<CardsCombination> given;
    for (const GroupCardData& group : hand.groups) given.push_back(group.cardsCombination);
    EXPECT_EQ(hand.points, points) << groups;
    EXPECT_EQ(given, labels) << groups;
  }
}

TEST(Rules, TheWildCardsAreSetApartInOrderOfRank) {
  // Both halves come back sorted by rank whatever the order of the input, with the printed joker
  // after the ranked wild card; when there is none, the wild half is empty.
  const std::tuple<const char*, int, const char*, const char*> cases[] = {
      {"KD JK 5S 2C", 5, "5S JK", "2C KD"},
      {"KD 9S 2C", 9, "9S", "2C KD"},
      {"KD 4S", 9, "", "4S KD"},
      {"", 9, "", ""}};
  for (const auto& [cards, wild_rank, wild, natural] : cases) {
    EXPECT_EQ(Names(RummyRules::GetAllJoker(Cards(cards), wild_rank)), wild) << cards;
    EXPECT_EQ(Names(RummyRules::RemoveAllJoker(Cards(cards), wild_rank)), natural) << cards;
  }
}

// A set short of its second life costs points too, but only invalid groups are noted.
TEST(Rules, EachInvalidGroupOfAHandIsNotedWithItsPoints) {
  QStringList notes;
  // No card here has the wild rank 16, so 9D counts its 9. The twos cost 6, AS 9D 19 and KC 10,
  // which gives the 35 below.
  const JudgedHand hand = RummyRules::JudgeInPlace(Groups("2C 2D 2S | 4H 5H 6H | AS 9D | KC"), 16,
                                                   [&](const QString& note) { notes << note; });
  EXPECT_EQ(hand.points, 35);
  EXPECT_EQ(notes, QStringList({"19 points added INVALID", "10 points added INVALID"}));
  // Nobody listening changes nothing of the verdict.
  const JudgedHand unheard =
      RummyRules::JudgeInPlace(Groups("2C 2D 2S | 4H 5H 6H | AS 9D | KC"), 16);
  EXPECT_EQ(unheard.points, hand.points);
  EXPECT_EQ(unheard.groups, hand.groups);
}

TEST(Rules, TheTossGoesToTheHigherRankAndThenTheLowerSuit) {
  EXPECT_TRUE(WinsToss(Card("AS"), Card("KC")));
  EXPECT_TRUE(WinsToss(Card("7C"), Card("7H")));
  // The order is strict: of two equal cards neither wins. A joker neither beats an ace nor is
  // beaten by it.
  EXPECT_FALSE(WinsToss(Card("7C"), Card("7C")));
  EXPECT_FALSE(WinsToss(Card("JK"), Card("AC")));
  EXPECT_FALSE(WinsToss(Card("AC"), Card("JK")));
}

TEST(Rules, APrizeIsSplitByTheLeads) {
  // The lower score gets the larger share. A lead of 40 points gives 140 to 60, while a lead of 25
  // still splits evenly. The shares can add up to less than the prize: 120, 90 and 90 make 300 out
  // of 350.
  EXPECT_THAT(SplitShares({10, 50}, 200), ElementsAre(140, 60));
  EXPECT_THAT(SplitShares({10, 35}, 200), ElementsAre(100, 100));
  EXPECT_THAT(SplitShares({20, 40, 90}, 300), ElementsAre(120, 105, 75));
  EXPECT_THAT(SplitShares({20, 50, 60}, 350), ElementsAre(120, 90, 90));
  EXPECT_THAT(SplitShares({20, 30, 45}, 302), ElementsAre(100, 100, 100));
  EXPECT_THAT(SplitShares({20, 40, 90}, 60), ElementsAre(24, 21, 15));
}

TEST(TableState, AReshuffleKeepsTheTopCardAndPutsTheNextOneLast) {
  engine::SeededRandom random(1);
  // The last card of the open pile is its top, here 5S. The closed deck is drawn from the front,
  // so 4S at its back is the last to come up again.
  GameState state{.opencard = Cards("AS 2S 3S 4S 5S")};
  state.RefillClosedDeck(random);
  EXPECT_EQ(Names(state.opencard), "5S");
  EXPECT_EQ(Names(state.currentDeck.back()), "4S");
  EXPECT_THAT(state.currentDeck, testing::UnorderedElementsAreArray(Cards("AS 2S 3S 4S")));
}

TEST(TableState, RecordsHaveTheirWireForms) {
  // Compared as text, so that the names and order of the fields are pinned along with their
  // values.
  EXPECT_EQ(json::ToJson(Groups("QH")[0]),
            R"({"groupId":0,"cardsCombination":0,"cardDataArray":[{"suitCard":3,"rankCard":12,)"
            R"("isClose":false,"playerid":"","cardIndex":0}]})");
  EXPECT_EQ(MatchExtensions::ToGuid("").toString(), "{d98c1dd4-008f-04b2-e980-0998ecf8427e}");

  const RummyGameData choice{.CurrentGamePlayerCount = 6,
                             .CurrentAmountType = CashType::SILVER,
                             .CurrentGameMode = GameMode::POINTRUMMY,
                             ._GameModeModel = {"Point Rummy", GameTable::PRIMARY, true, 1, 0},
                             .CurrentGameTable = GameTable::PRIMARY};
  net::Writer writer;
  writer.Write(choice);
  EXPECT_EQ(writer.bytes(),
            QByteArray::fromHex("01 06000000 00000000 01000000 01000000 00000000 0C00") +
                "Point Rummy" + QByteArray::fromHex("02000000 01 01000000 00000000 02000000"));
  // Reading back is not enough alone, since a writer and a reader changed together would still
  // agree; the bytes above hold the format itself.
  EXPECT_TRUE(net::Reader(writer.bytes()).Next<RummyGameData>() == choice);
}

}  // namespace
}  // namespace rummy::test
