/*
 * Runs the snapping row in its three kinds through simulated frames of a sixtieth of a second.
 * Items lie evenly from 0 to 1, and a drag adds to the present value. The tests tell apart
 * current, the chosen item, which can change at once, and value, the position that reaches it over
 * later frames. Card and stake rows settle on the nearest item when let go, while an option row
 * returns to its first.
 */
#include "lobby/tables/scroll_snapping.h"

#include <gmock/gmock.h>

namespace rummy {
namespace {

constexpr double kFrame = 1.0 / 60;
using Kind = ScrollSnapping::ScrollType;
using testing::ElementsAre;

void Frames(ScrollSnapping& scroll, int frames) {
  for (int frame = 0; frame < frames; ++frame) scroll.Step(kFrame);
}

TEST(ScrollSnappingTest, ACardRowHeldNeverSnapsAndLetGoSnapsOntoTheNearestCardWithinATenth) {
  ScrollSnapping cards(Kind::Selection);
  cards.SetCount(4);
  std::vector<int> chosen;
  // Connected after SetCount, so the list holds what the drags choose and not the starting card.
  QObject::connect(&cards, &ScrollSnapping::Chosen, [&](int card) { chosen.push_back(card); });

  cards.Drag(0.3);
  Frames(cards, 120);
  EXPECT_DOUBLE_EQ(cards.value(), 0.3) << "held, the row stays where the finger put it";
  EXPECT_EQ(cards.current(), 1);
  EXPECT_THAT(cards.scales(), ElementsAre(0.9, 1, 0.9, 0.9));

  cards.Release();
  // The division drops any part of a frame, and the two extra frames carry the row past the end of
  // the glide.
  Frames(cards, 1 + int(ScrollSnapping::kTapSeconds / kFrame) + 1);
  EXPECT_DOUBLE_EQ(cards.value(), 1.0 / 3);
  EXPECT_TRUE(cards.settled());

  // Far past the middle of a step, the next card is the nearest.
  cards.Drag(0.2);
  // From 1/3 the first drag reaches about 0.53, nearest to card 2 at 2/3, and this one goes to the
  // end, card 3.
  cards.Drag(0.6);
  cards.Release();
  Frames(cards, 20);
  EXPECT_DOUBLE_EQ(cards.value(), 1);
  EXPECT_EQ(cards.current(), 3);
  EXPECT_THAT(chosen, ElementsAre(1, 2, 3)) << "each newly centred card is told once";
}

TEST(ScrollSnappingTest, AnOptionRowFollowsTheFingerAndLetGoAlwaysGlidesBackToItsFirstItem) {
  ScrollSnapping options(Kind::Option);
  options.SetCount(3);
  std::vector<int> chosen;
  QObject::connect(&options, &ScrollSnapping::Chosen, [&](int item) { chosen.push_back(item); });

  options.Drag(0.8);
  Frames(options, 60);
  EXPECT_DOUBLE_EQ(options.value(), 0.8) << "held, the row stays where the finger put it";
  EXPECT_EQ(options.current(), 0) << "nothing is chosen by dragging";
  options.Release();
  Frames(options, 1);
  // One frame after the release the row is still gliding, which shows that it does not jump back.
  EXPECT_FALSE(options.settled());
  Frames(options, 1 + int(ScrollSnapping::kTapSeconds / kFrame) + 1);
  EXPECT_DOUBLE_EQ(options.value(), 0);
  EXPECT_TRUE(options.settled());
  EXPECT_THAT(chosen, testing::IsEmpty());
  EXPECT_THAT(options.scales(), ElementsAre(1, 0.9, 0.9));
}

TEST(ScrollSnappingTest, ATapGlidesToItsCardAndAResetChoosesTheFirstAtOnce) {
  ScrollSnapping cards(Kind::Selection);
  cards.SetCount(4);
  cards.TapScroll(2);
  // Three frames are 0.05 seconds, half of the glide, so the row must lie between the two cards.
  Frames(cards, 3);
  EXPECT_GT(cards.value(), 0);
  EXPECT_LT(cards.value(), 2.0 / 3) << "the glide takes a tenth of a second";
  Frames(cards, 10);
  EXPECT_DOUBLE_EQ(cards.value(), 2.0 / 3);
  EXPECT_EQ(cards.current(), 2);
  // Four cards have indexes 0 to 3, so 4 is ignored and the row keeps card 2.
  cards.TapScroll(4);
  Frames(cards, 10);
  EXPECT_EQ(cards.current(), 2) << "there is no fifth card";

  cards.ResetData();
  // Checked with no frame run in between: the reset places the row itself and starts no glide.
  EXPECT_DOUBLE_EQ(cards.value(), 0);
  EXPECT_EQ(cards.current(), 0);
  EXPECT_THAT(cards.scales(), ElementsAre(1, 0.9, 0.9, 0.9));
}

TEST(ScrollSnappingTest, AStakeRowStepsByArrowsWithinItsEndsAndSnapsWhenLetGo) {
  ScrollSnapping stakes(Kind::Value);
  stakes.SetCount(6);
  stakes.ArrowScroll(-1);
  EXPECT_EQ(stakes.current(), 0) << "nothing before the first stake";
  stakes.ArrowScroll(1);
  EXPECT_EQ(stakes.current(), 1) << "an arrow chooses at once and then glides there";
  Frames(stakes, 10);
  EXPECT_DOUBLE_EQ(stakes.value(), 0.2);

  // Six stakes are 0.2 apart; 0.2 + 0.45 is 0.65, nearest to 0.6, the stake with index 3. The
  // choice is made while the row is still held.
  stakes.Drag(0.45);
  EXPECT_EQ(stakes.current(), 3);
  stakes.Release();
  Frames(stakes, int(ScrollSnapping::kSnapValueSeconds / kFrame) + 2);
  EXPECT_DOUBLE_EQ(stakes.value(), 0.6);
  EXPECT_THAT(stakes.scales(), ElementsAre(0.9, 0.9, 0.9, 1, 0.9, 0.9));

  // Brings the row to its last stake, so that the arrow after it has nowhere to go.
  stakes.Drag(1);
  stakes.Release();
  Frames(stakes, 20);
  stakes.ArrowScroll(1);
  Frames(stakes, 10);
  EXPECT_EQ(stakes.current(), 5) << "nothing after the last stake";
  EXPECT_DOUBLE_EQ(stakes.value(), 1);
}

TEST(ScrollSnappingTest, OnlyAStakeRowSnapsOntoItsStakeAndTakesAFifthOfASecond) {
  ScrollSnapping stakes(Kind::Value);
  ScrollSnapping cards(Kind::Selection);
  for (ScrollSnapping* row : {&stakes, &cards}) {
    row->SetCount(6);
    row->Drag(0.55);
    // Called without a Release, so both rows are still held. At 0.55 the nearest stake is index 3
    // at 0.6.
    row->SnapValue();
  }
  EXPECT_EQ(stakes.current(), 3);
  Frames(stakes, 6);
  EXPECT_LT(stakes.value(), 0.6) << "still on its way after a tenth";
  // Makes 13 frames in all, about 0.217 seconds, just past the fifth of a second that the snap
  // takes.
  Frames(stakes, 7);
  EXPECT_DOUBLE_EQ(stakes.value(), 0.6);
  Frames(cards, 13);
  EXPECT_DOUBLE_EQ(cards.value(), 0.55) << "a held card row is left where it is";
}

}  // namespace
}  // namespace rummy
