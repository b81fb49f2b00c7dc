/*
 * Checks the row of emoji pages: where each page rests, which drags turn it, how the glide runs
 * and which dot is marked. A page row is built with its page count and page width, and is moved by
 * drags or by calls for a page. Glides advance with the test scene's clock, so a test moves the
 * clock on before it reads where the row came to rest.
 */
#include "table_client/social/emoji_pages.h"

#include <gmock/gmock.h>

#include <QObject>

#include "support/test_scene.h"

namespace rummy::test {
namespace {

TEST(EmojiPages, TheRowIsAnchoredAtItsMiddle) {
  TestScene world;
  const EmojiPages pages(world.scene, 3, 100);
  // Three pages of 100 put the middle page at 0 and the first at 100. `position` is measured on
  // that scale, while `shift` counts from the first page's place.
  EXPECT_EQ(pages.PagePosition(0), 100);
  EXPECT_EQ(pages.PagePosition(1), 0);
  EXPECT_EQ(pages.PagePosition(2), -100);
  EXPECT_EQ(pages.position(), 100);
  EXPECT_EQ(pages.shift(), 0);
}

TEST(EmojiPages, OnlyAQuickSwipeOfModerateLengthTurnsThePage) {
  struct Case {
    double seconds;
    double travel;  // To the left.
    int page;
  };
  // Pages are 400 wide. A quick 150 turns the page, but 80 is too short. A quick 650 is too long
  // for a swipe and goes to the nearest page, 650 / 400 = 1.6, so 2. After half a second only the
  // nearest page counts: 150 falls back to 0 and 250, past the half, reaches 1.
  const Case cases[] = {{0.2, 150, 1}, {0.2, 80, 0},   {0.2, 450, 1}, {0.2, 650, 2},
                        {0.5, 150, 0}, {0.2, -150, 0}, {0.5, 250, 1}};
  for (const Case& swipe : cases) {
    TestScene world;
    EmojiPages pages(world.scene, 3, 400);
    pages.BeginDrag();
    pages.DragTo(-1);
    world.clock.Advance(swipe.seconds);
    pages.DragTo(-swipe.travel);
    pages.EndDrag();
    world.clock.Advance(2);
    const std::string name = std::to_string(swipe.travel) + " in " + std::to_string(swipe.seconds);
    EXPECT_EQ(pages.currentPage(), swipe.page) << name;
    EXPECT_EQ(pages.position(), pages.PagePosition(swipe.page)) << name;
    EXPECT_EQ(pages.selected(), swipe.page) << name;
    EXPECT_FALSE(pages.IsGliding()) << name;
  }
}

TEST(EmojiPages, TheGlideSlowsDownAndStaysWithinThePages) {
  TestScene world;
  EmojiPages pages(world.scene, 2, 1000);
  // There is no page before the first, so the call leaves the row where it is.
  pages.PreviousScreen();
  world.clock.Advance(1);
  EXPECT_EQ(pages.currentPage(), 0);
  EXPECT_EQ(pages.shift(), 0);

  pages.NextScreen();
  world.clock.Advance(0.1);
  // The row moves left, so the shift is negative and its sign is turned to get the distance.
  const double first = -pages.shift();
  world.clock.Advance(0.1);
  const double second = -pages.shift() - first;
  EXPECT_GT(first, 500);
  EXPECT_LT(second, first / 2);
  EXPECT_TRUE(pages.IsGliding());
  world.clock.Advance(1);
  EXPECT_EQ(pages.shift(), -1000);
  EXPECT_FALSE(pages.IsGliding());

  pages.NextScreen();
  world.clock.Advance(1);
  EXPECT_EQ(pages.currentPage(), 1);
  // A new touch stops the glide where it is.
  pages.PreviousScreen();
  // Short enough to catch the row still moving, so that the touch has a glide to stop.
  world.clock.Advance(0.05);
  pages.BeginDrag();
  const double held = pages.position();
  world.clock.Advance(1);
  EXPECT_EQ(pages.position(), held);
}

TEST(EmojiPages, TheDotFollowsTheNearestPageAndMarksEachPageOnce) {
  TestScene world;
  EmojiPages pages(world.scene, 3, 400);
  std::vector<int> marked;
  QObject::connect(&pages, &EmojiPages::Changed, [&] {
    // Changed can come several times for one page, so only a new selection is noted. The jump from
    // 0 to 2 must still mark page 1 in passing.
    if (marked.empty() || marked.back() != pages.selected()) marked.push_back(pages.selected());
  });
  EXPECT_EQ(pages.selected(), 0);
  pages.LerpToPage(2);
  world.clock.Advance(2);
  EXPECT_EQ(marked, (std::vector<int>{0, 1, 2}));

  int changes = 0;
  QObject::connect(&pages, &EmojiPages::Changed, [&] { ++changes; });
  // Page 2 is marked already, so nothing is announced.
  pages.SetPageSelection(2);
  EXPECT_EQ(changes, 0);
  pages.SetPageSelection(0);
  EXPECT_EQ(pages.selected(), 0);
  EXPECT_EQ(changes, 1);
  // Half a page's drag back from the last page is nearest to the middle one.
  pages.SetPage(2);
  pages.BeginDrag();
  // The last page rests at -400, so the row is now at -150. That is 150 from the middle page at 0
  // and 250 from the last.
  pages.DragTo(250);
  EXPECT_EQ(pages.selected(), 1);
}

}  // namespace
}  // namespace rummy::test
