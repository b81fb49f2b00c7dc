/*
 * Checks the panel that a press opens to 500 or closes to 200. A press is given the present
 * height, snaps it to one of the two ends and announces a tween to the other. The tests play the
 * part of the animation: they call OnTweenComplete themselves, and until then further presses are
 * ignored.
 */
#include "lobby/editions/nesbar/tween_nesbar.h"

#include <gmock/gmock.h>

#include "foundation/log/logger_utils.h"
#include "support/test_scene.h"

namespace rummy {
namespace {

// Where a press starts from and where it heads, for heights on both sides of the snap.
TEST(TweenNesbarTest, AHeightWithinFiftyOfTheClosedOneCountsAsClosedAndOpens) {
  // The limit is inclusive: 250 is exactly 50 above 200 and opens, while 250.5 counts as open,
  // starts from 500 and closes.
  for (const auto& [height, from, to, angle] :
       std::vector<std::tuple<double, int, int, int>>{{200, 200, 500, 180},
                                                      {240, 200, 500, 180},
                                                      {250, 200, 500, 180},
                                                      {250.5, 500, 200, 0},
                                                      {500, 500, 200, 0}}) {
    SCOPED_TRACE(height);
    TweenNesbar panel;
    std::vector<std::pair<int, int>> tweens;
    QObject::connect(&panel, &TweenNesbar::tweened,
                     [&](int start, int end) { tweens.emplace_back(start, end); });
    panel.OnClickExpandBtn(height);
    panel.OnTweenComplete();
    EXPECT_THAT(tweens, testing::ElementsAre(std::pair(from, to)));
    EXPECT_EQ(panel.height(), to);
    EXPECT_EQ(panel.angle(), angle);
  }
}

TEST(TweenNesbarTest, ASecondPressDuringTheTweenIsIgnored) {
  TweenNesbar panel;
  int tweens = 0;
  QObject::connect(&panel, &TweenNesbar::tweened, [&] { ++tweens; });
  panel.OnClickExpandBtn(200);
  EXPECT_FALSE(panel.pressable());
  panel.OnClickExpandBtn(200);
  EXPECT_EQ(tweens, 1);
  panel.OnTweenComplete();
  EXPECT_TRUE(panel.pressable());
  EXPECT_TRUE(panel.expanded());
  // The first tween left the height at 500, so this press is accepted and closes the panel.
  panel.OnClickExpandBtn(panel.height());
  EXPECT_EQ(tweens, 2);
}

TEST(TweenNesbarTest, EachPressLogsTheSnappedHeightAndThenTheTarget) {
  test::TestScene world;
  auto& log = world.scene.Add<LoggerUtils>();
  log.ToogleLogOnDevice(true);
  TweenNesbar panel;
  // The panel is not part of the scene; the page given here is, and the lines are read from that
  // scene's log.
  panel.SetPage(&world.scene.Add<engine::Component>());
  panel.OnClickExpandBtn(240);
  panel.OnClickExpandBtn(240);  // ignored while the tween runs
  panel.OnTweenComplete();
  panel.OnClickExpandBtn(panel.height());
  std::vector<std::string> lines;
  for (const QString& line : log.Messages()) lines.push_back(line.toStdString());
  // Two accepted presses give two lines each, 200 then 500 and 500 then 200; the ignored one adds
  // none.
  EXPECT_THAT(lines, testing::ElementsAre(
                         testing::EndsWith("ERROR: 200"), testing::EndsWith("ERROR: 500"),
                         testing::EndsWith("ERROR: 500"), testing::EndsWith("ERROR: 200")));
}

}  // namespace
}  // namespace rummy
