// Times the table's frames at 1920 x 1080 on the software renderer: in the countdown, during a deal
// and during a drag. A frame is one step of the virtual clock and the drawing that it causes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickView>
#include <cstdio>

#include "foundation/window/game_window.h"
#include "support/screen.h"
#include "support/world.h"
#include "table_client/table_client.h"

namespace rummy::test {
namespace {

void TimeFrames(const char* name, double seconds, Screen& screen, QQuickView& view,
                const std::function<void(double)>& act = {}) {
  std::vector<double> times;
  for (int frame = 0; frame < seconds * engine::kFramesPerSecond; ++frame) {
    QElapsedTimer timer;
    timer.start();
    if (act) act(static_cast<double>(frame) / engine::kFramesPerSecond);
    screen.Wait(1.0 / engine::kFramesPerSecond);
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&view, &draw);
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::ranges::sort(times);
  std::printf("%s: %zu frames, median %.2f ms, 95 %% within %.2f ms, worst %.2f ms\n", name,
              times.size(), times[times.size() / 2], times[times.size() * 95 / 100], times.back());
}

TEST(Frames, CountdownDealAndDrag) {
  World world;
  Phone& phone = world.AddPhone("Asha");
  TableBoard& board = *AddTableClient(phone.scene).board();
  Screen screen(phone.scene, world.clock);
  QQuickView& view = phone.scene.Get<GameWindow>().view();
  view.resize(1920, 1080);
  phone.Enter(TableOf(GameMode::POINTRUMMY, 2));
  screen.Wait(1);
  world.AddPhone("Ravi").Enter(TableOf(GameMode::POINTRUMMY, 2));
  screen.Wait(2);
  TimeFrames("countdown", 2, screen, view);

  ASSERT_TRUE(screen.WaitUntil([&] { return board.IsDealing(); }));
  TimeFrames("deal", 12, screen, view);
  ASSERT_TRUE(screen.WaitUntil([&] { return board.controls()->CanArrange(); }));

  const CardId card = board.hand()->arrangement().Cards().front();
  const QPointF from = board.hand()->SpriteOf(card).place().center();
  board.drag()->Begin(card, from);
  TimeFrames("drag", 4, screen, view, [&](double time) {
    board.drag()->MoveTo(from + QPointF(900 * (1 - std::cos(time * 1.5)), -60));
  });
  screen.Shot("frame_bench");
}

}  // namespace
}  // namespace rummy::test
