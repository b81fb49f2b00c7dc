// The starting hand among the app's resources.

#include "practice_table/app/starting_cards.h"

#include <gmock/gmock.h>

#include "platform/engine/virtual_scheduler.h"
#include "support/cards.h"
#include "support/printers.h"

namespace rummy::practice {
namespace {

using rummy::test::Cards;

TEST(StartingCards, TheLastLetterIsTheSuitAndTheRestTheRank) {
  for (const auto& [text, card] : std::vector<std::pair<QString, QString>>{
           {"1h", "AH"}, {"10c", "10C"}, {"12d", "QD"}, {"13s", "KS"}, {"7x", "7S"}}) {
    EXPECT_EQ(CardOfText(text), Cards(card)[0]) << text.toStdString();
  }
}

// The cards go one by one to a group of their own while the hand may open one, and the rest to
// the last: four single cards and a group of nine.
TEST(StartingCards, TheResourceIsReadOnALaterTurnAndDealtIntoNewOrLastGroups) {
  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  engine::Scene scene{clock, random};
  std::optional<JsonDataClass> loaded;
  LoadCards(scene, [&](const JsonDataClass& record) { loaded = record; });
  EXPECT_FALSE(loaded) << "not at once";
  clock.Advance(0.1);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->type, "StartingCards");
  ASSERT_EQ(loaded->value.cards.size(), 13);

  HandCardManager hand(scene);
  setCards(hand, *loaded);
  EXPECT_EQ(hand.GetCardCountInHandCards(), 13);
  const GroupList groups = hand.GetDeclareDeckCards();
  ASSERT_EQ(groups.size(), 5u);
  for (int group = 0; group < 4; ++group) {
    EXPECT_EQ(groups[group].cardDataArray, CardList{CardOfText(loaded->value.cards[group])})
        << group;
  }
  EXPECT_EQ(groups[4].cardDataArray.size(), 9u);
  EXPECT_EQ(CardsOf(groups).front(), Cards("AH")[0]);
}

}  // namespace
}  // namespace rummy::practice
