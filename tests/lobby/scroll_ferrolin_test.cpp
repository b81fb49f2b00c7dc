/*
 * Steps the bar frame by frame with no clock and checks where it comes to rest. A drag moves the
 * bar by an amount, Release lets it glide, and the children lie evenly between 0 and 1.
 */
#include "lobby/editions/ferrolin/scroll_ferrolin.h"

#include <gmock/gmock.h>

namespace rummy {
namespace {

void Frames(ScrollFerrolin& scroll, int frames) {
  for (int frame = 0; frame < frames; ++frame) scroll.Step();
}

TEST(ScrollFerrolinTest, LetGoItGlidesOntoTheNearestChildAndEnlargesItButNotWhileHeld) {
  ScrollFerrolin scroll;
  scroll.SetCount(5);
  scroll.Drag(0.3);
  Frames(scroll, 100);
  EXPECT_DOUBLE_EQ(scroll.value(), 0.3) << "held, the bar stays where the finger put it";
  EXPECT_EQ(scroll.current(), 1);

  scroll.Release();
  scroll.Step();
  // Children are 0.25 apart, so 0.3 heads for 0.25 and one step covers a tenth of the 0.05 left.
  EXPECT_NEAR(scroll.value(), 0.3 - 0.1 * 0.05, 1e-9);
  Frames(scroll, 200);
  EXPECT_DOUBLE_EQ(scroll.value(), 0.25);
  EXPECT_THAT(scroll.scales(), testing::ElementsAre(0.8, 1, 0.8, 0.8, 0.8));

  // Adds to 0.25 and makes 0.85, nearest to 0.75; a bar set to 0.6 itself would have settled at
  // 0.5.
  scroll.Drag(0.6);
  scroll.Release();
  Frames(scroll, 200);
  EXPECT_DOUBLE_EQ(scroll.value(), 0.75) << "a new hold starts from where the bar is";
  scroll.ScrollTo(2);
  Frames(scroll, 200);
  EXPECT_DOUBLE_EQ(scroll.value(), 0.5);
  EXPECT_EQ(scroll.current(), 2);
}

TEST(ScrollFerrolinTest, ALoneChildHoldsTheWholeBarAndAnEmptyListIsStill) {
  ScrollFerrolin scroll;
  scroll.SetCount(1);
  scroll.Drag(0.7);
  scroll.Release();
  Frames(scroll, 200);
  EXPECT_EQ(scroll.current(), 0);
  EXPECT_DOUBLE_EQ(scroll.value(), 0);
  EXPECT_THAT(scroll.scales(), testing::ElementsAre(1));

  scroll.SetCount(0);
  scroll.Drag(0.5);
  scroll.Release();
  Frames(scroll, 10);
  EXPECT_EQ(scroll.current(), -1);
  EXPECT_DOUBLE_EQ(scroll.value(), 0.5);
}

}  // namespace
}  // namespace rummy
