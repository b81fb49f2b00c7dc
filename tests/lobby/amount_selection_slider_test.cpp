/*
 * Works the amount strip through its plus and minus buttons, page arrows and Follow, then checks
 * the index, the enabled flags, the row offsets and the indexes it reports. The fixture records
 * the reported indexes in order, so a press that moves nothing shows up as a missing entry. Reset
 * begins a case and itself reports 0 when there is a label to choose. The last test runs the
 * edition copy, which reports through a signal of its own.
 */
#include "lobby/tables/amount_selection_slider.h"

#include <gmock/gmock.h>

namespace rummy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StripTest : testing::Test {
  // Connected before a test calls Reset, so the 0 that Reset reports is recorded too.
  StripTest() {
    QObject::connect(&strip.OnvalueChnage, &OnValueChangeEvent::Raised,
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
  // The 0 is from Reset and the third press, made at the last index, adds nothing.
  EXPECT_THAT(events, ElementsAre(0, 1, 2));

  strip.OnMinusButtonPressed();
  strip.OnMinusButtonPressed();
  strip.OnMinusButtonPressed();
  EXPECT_EQ(strip.index(), 0);
  EXPECT_FALSE(strip.minusEnabled());
  EXPECT_THAT(events, ElementsAre(0, 1, 2, 1, 0));

  // Moving to 1 first makes the final 0 proof that Reset reports again.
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
  // Six labels end at index 5, so 9 leaves the choice there.
  strip.Follow(9);
  EXPECT_EQ(strip.index(), 5);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(StripTest, ArrowsStepThePagesWithinTheirOwnCountAndEveryStepSlidesBothRows) {
  // Five labels but three pages: the arrows stop at index 2 while plus can go on to 4.
  strip.Reset(5, 3);
  EXPECT_FALSE(strip.leftEnabled());
  strip.OnRightArrow();
  strip.OnRightArrow();
  EXPECT_EQ(strip.index(), 2);
  // Each step slides the pages by -1390 and the labels by -250, so index 2 gives -2780 and -500.
  EXPECT_EQ(strip.panelX(), -2780);
  EXPECT_EQ(strip.labelX(), -500);
  EXPECT_FALSE(strip.rightEnabled());
  EXPECT_FALSE(strip.plusEnabled()) << "the last page ends the arrows' steps";
  strip.OnRightArrow();
  EXPECT_EQ(strip.index(), 2);
  EXPECT_THAT(events, ElementsAre(0, 1, 2)) << "the picker plays the stake of the page in view";

  strip.OnLeftArrow();
  EXPECT_EQ(strip.panelX(), -1390);
  strip.OnPlusButtonPressed();
  strip.OnPlusButtonPressed();
  // From index 1 two presses reach 3, past the last page, and the offset is still 3 * -1390.
  EXPECT_EQ(strip.index(), 3);
  EXPECT_EQ(strip.panelX(), -4170) << "a page row follows the labels too";

  strip.Reset(5, 3);
  EXPECT_EQ(strip.panelX(), 0);
  events.clear();
  strip.Reset(0, 0);
  strip.OnRightArrow();
  strip.OnLeftArrow();
  EXPECT_EQ(strip.panelX(), 0);
  EXPECT_THAT(events, IsEmpty());
}

TEST(GameModeControllerLumaqTest, TheEditionCopyStepsAndSaysSoUnderItsOwnNames) {
  GameModeControllerLumaq strip;
  std::vector<float> events;
  QObject::connect(&strip, &GameModeControllerLumaq::OnValueChange,
                   [&](float index) { events.push_back(index); });
  strip.Reset(2, 2);
  strip.OnRightBtnPressed();
  strip.OnRightBtnPressed();
  strip.OnLeftBtnPressed();
  strip.OnRightArrow();
  EXPECT_THAT(events, ElementsAre(0, 1, 0, 1));
  EXPECT_EQ(strip.panelX(), -1390);
}

}  // namespace
}  // namespace rummy
