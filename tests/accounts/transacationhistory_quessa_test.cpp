/*
 * Presses the card's button by hand and finishes its tweens by hand, so that the state between the
 * two can be checked.
 */
#include "accounts/editions/quessa/transacationhistory_quessa.h"

#include <gmock/gmock.h>

namespace rummy {
namespace {

TEST(TransacationhistoryQuessaTest, AHalfWayHeightSnapsAndTheCardTurnsOnlyOncePerTween) {
  TransacationhistoryQuessa card;
  std::vector<std::pair<int, int>> tweens;
  QObject::connect(&card, &TransacationhistoryQuessa::tweened,
                   [&](int from, int to) { tweens.emplace_back(from, to); });

  card.OnClickExpandBtn(240);
  // This press falls within the first tween and starts none, as the list at the end shows.
  card.OnClickExpandBtn(240);
  EXPECT_FALSE(card.pressable());
  EXPECT_EQ(card.label(), "More") << "the label turns when the card has grown";
  card.OnTweenComplete();
  EXPECT_EQ(card.height(), 500);
  EXPECT_EQ(card.angle(), 180);
  EXPECT_EQ(card.label(), "Less");
  EXPECT_TRUE(card.pressable());

  // 310 counts as the open height: the tween runs from 500 to 200.
  card.OnClickExpandBtn(310);
  card.OnTweenComplete();
  EXPECT_EQ(card.height(), 200);
  EXPECT_EQ(card.angle(), 0);
  EXPECT_EQ(card.label(), "More");
  EXPECT_THAT(tweens, testing::ElementsAre(std::pair(200, 500), std::pair(500, 200)));
}

}  // namespace
}  // namespace rummy
