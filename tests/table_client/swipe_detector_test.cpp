// Swipes across the table told apart from taps.
#include "table_client/hud/swipe_detector.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

#include "support/test_scene.h"
#include "table_client/hud/game_hud.h"

namespace rummy::test {
namespace {

// Feeds a touch to the swipe detector and reports which swipe signals it raised, joined into one
// string, so a second or repeated signal fails a comparison just as a wrong one does. The members
// are built in order on the base's scene: the HUD needs the table, and the detector needs the HUD.
struct Swipes : TestScene {
  // The swipe that a touch from `from` to `to` makes, or "" for none.
  QString Of(QPointF from, QPointF to, bool only_after_release = false) {
    detector.detectSwipeOnlyAfterRelease = only_after_release;
    QStringList heard;
    const auto note = [&](const char* name) { return [&heard, name] { heard << name; }; };
    const QMetaObject::Connection links[] = {
        QObject::connect(&detector, &SwipeDetector::OnSwipeUp, note("up")),
        QObject::connect(&detector, &SwipeDetector::OnSwipeDown, note("down")),
        QObject::connect(&detector, &SwipeDetector::OnSwipeLeft, note("left")),
        QObject::connect(&detector, &SwipeDetector::OnSwipeRight, note("right"))};
    detector.Began(from);
    // The halfway point of each case stays within 20 pixels on both axes, so the swipe is decided
    // by the release in either mode.
    detector.Moved((from + to) / 2);
    detector.Ended(to);
    // The handlers hold a reference to the local list, so they must be gone before this returns.
    for (const QMetaObject::Connection& link : links) QObject::disconnect(link);
    return heard.join(' ');
  }

  TableSnapshot table;
  GameHUD hud{scene, table};
  SwipeDetector detector{scene, hud};
};

TEST(SwipeDetectorTest, AFingerThatMovesMoreThanTwentyPixelsOneWaySwipesThatWay) {
  // Screen y grows downwards, so -30 is up. A move of exactly 20 is not enough, and neither is 15
  // by 15, though its diagonal is about 21: the limit applies to each axis, not to the distance.
  const struct {
    QPointF to;
    const char* swipe;
  } cases[] = {
      {{10, -30}, "up"}, {{-10, 30}, "down"}, {{-25, 5}, "left"}, {{25, 5}, "right"},
      {{20, -20}, ""},   {{15, 15}, ""},      {{0, 0}, ""},
  };
  Swipes swipes;
  const QPointF start(500, 500);
  for (const auto& [to, swipe] : cases) {
    EXPECT_EQ(swipes.Of(start, start + to).toStdString(), swipe) << to.x() << "," << to.y();
    EXPECT_EQ(swipes.Of(start, start + to, true).toStdString(), swipe) << "only after release";
  }
}

TEST(SwipeDetectorTest, ThePopDownOpensTheDiscardedCards) {
  Swipes swipes;
  swipes.table.state.players.emplace_back().playerData.playerID = "me";
  swipes.detector.DiscardPopDown();
  EXPECT_EQ(swipes.hud.discardTab(), 0);
}

}  // namespace
}  // namespace rummy::test
