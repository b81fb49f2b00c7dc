#include "lobby/tables/amount_selection_slider.h"

#include <gmock/gmock.h>

namespace rummy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StripTest : testing::Test {
  StripTest() {
    QObject::connect(&strip, &AmountSelectionSlider::OnvalueChnage,
                     [this](float index) { events.push_back(index); });
  }

  AmountSelectionSlider strip;
  std::vector<float> events;
};

TEST_F(StripTest, PlusAndMinusStopAtTheEndsAndSaySoOnlyWhenTheyMove) {
  strip.Reset(3);
  strip.OnPlusButtonPressed();
  strip.OnPlusButtonPressed();
  EXPECT_EQ(strip.index(), 2);
  EXPECT_FALSE(strip.plusEnabled());
  EXPECT_TRUE(strip.minusEnabled());
  strip.OnPlusButtonPressed();
  EXPECT_THAT(events, ElementsAre(0, 1, 2));

  strip.OnMinusButtonPressed();
  strip.OnMinusButtonPressed();
  strip.OnMinusButtonPressed();
  EXPECT_EQ(strip.index(), 0);
  EXPECT_FALSE(strip.minusEnabled());
  EXPECT_THAT(events, ElementsAre(0, 1, 2, 1, 0));

  strip.OnPlusButtonPressed();
  strip.Reset(3);
  EXPECT_EQ(strip.index(), 0);
  EXPECT_EQ(events.back(), 0);
}

TEST_F(StripTest, OneLabelLeavesPlusOnButGoesNowhereAndNoneSaysNothing) {
  strip.Reset(1);
  EXPECT_TRUE(strip.plusEnabled());
  strip.OnPlusButtonPressed();
  EXPECT_EQ(strip.index(), 0);
  EXPECT_THAT(events, ElementsAre(0));

  events.clear();
  strip.Reset(0);
  strip.OnPlusButtonPressed();
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(StripTest, AChoiceMadeElsewhereMovesTheButtonsWithoutAnEvent) {
  strip.Reset(6);
  events.clear();
  strip.Follow(5);
  EXPECT_FALSE(strip.plusEnabled());
  EXPECT_TRUE(strip.minusEnabled());
  strip.Follow(9);
  EXPECT_EQ(strip.index(), 5);
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace rummy
