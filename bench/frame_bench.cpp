// Times the table's frames at 1920 x 1080 on the software renderer, as the window draws them by
// itself: during a deal, during a drag, and at rest, where nothing should be drawn at all.
//
// A frame is one step of 1/120 s on the virtual clock. Its cost is the time that the animations
// take to advance plus the time from the window's update request to the finished picture. The
// window asks for its frames through the platform's own timer, so each step waits for it in real
// time; a step in which the window asks for nothing draws nothing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <cstdio>

#include "foundation/window/game_window.h"
#include "support/qml_clock.h"
#include "support/screen.h"
#include "support/world.h"
#include "table_client/table_client.h"

namespace rummy::test {
namespace {

constexpr QSize kScreen(1920, 1080);
constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;
constexpr double kBudgetMs = 1000.0 / engine::kFramesPerSecond;
// Longer than the platform's wait between an update request and the frame.
constexpr int kPlatformWaitMs = 20;

// Watches one window: how many frames it draws and what each costs.
class FrameMeter : public QObject {
 public:
  explicit FrameMeter(QQuickWindow& window) : window_(window) {
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
      if (!drawing_) return;
      drawing_ = false;
      drawn_ms_ += static_cast<double>(timer_.nsecsElapsed()) / 1e6;
      ++frames_;
    });
  }

  struct Step {
    int frames = 0;
    double ms = 0;
  };

  // Runs `act`, advances the clock and the animations by one frame, and lets the window draw.
  Step Frame(engine::VirtualScheduler& clock, QmlClock& animations,
             const std::function<void()>& act) {
    frames_ = 0;
    drawn_ms_ = 0;
    QElapsedTimer advancing;
    if (act) act();
    clock.Advance(kFrameSeconds);
    advancing.start();
    animations.advance();
    QCoreApplication::sendPostedEvents();
    const double advance_ms = static_cast<double>(advancing.nsecsElapsed()) / 1e6;
    QTest::qWait(kPlatformWaitMs);
    return {frames_, advance_ms + drawn_ms_};
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) {
      drawing_ = true;
      timer_.start();
    }
    return false;
  }

  QQuickWindow& window_;
  QElapsedTimer timer_;
  bool drawing_ = false;
  int frames_ = 0;
  double drawn_ms_ = 0;
};

struct Report {
  int steps = 0;
  std::vector<double> frame_ms;
  bool picture_changed = false;
};

class Frames : public testing::Test {
 protected:
  Frames() {
    QQuickView& view = window.view();
    view.resize(kScreen);
    view.rootObject()->setSize(kScreen);
    screen.Wait(0.5);
    QTest::qWait(kPlatformWaitMs);
  }

  Report Measure(double seconds, const std::function<void(int)>& act = {}) {
    Report report;
    const QImage before = window.Grab();
    // What was asked for before the measurement is drawn before it.
    QTest::qWait(kPlatformWaitMs);
    for (; report.steps < seconds * engine::kFramesPerSecond; ++report.steps) {
      const int step = report.steps;
      const FrameMeter::Step drawn =
          meter.Frame(world.clock, *animations,
                      act ? std::function<void()>([&] { act(step); }) : std::function<void()>());
      if (drawn.frames > 0) report.frame_ms.push_back(drawn.ms);
    }
    const QImage after = window.Grab();
    report.picture_changed = after != before;
    return report;
  }

  static void Print(const char* name, Report report) {
    std::vector<double>& ms = report.frame_ms;
    std::ranges::sort(ms);
    const auto at = [&](double share) {
      return ms.empty()
                 ? 0.0
                 : ms[std::min(ms.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(ms.size())))];
    };
    const auto within = std::ranges::count_if(ms, [](double time) { return time <= kBudgetMs; });
    std::printf(
        "%-5s %4d steps, %4zu frames drawn, picture %s; median %.2f ms, 95 %% within %.2f ms, "
        "worst %.2f ms; %.1f %% within %.1f ms\n",
        name, report.steps, ms.size(), report.picture_changed ? "changed" : "unchanged", at(0.5),
        at(0.95), ms.empty() ? 0.0 : ms.back(),
        ms.empty() ? 100.0 : 100.0 * static_cast<double>(within) / static_cast<double>(ms.size()),
        kBudgetMs);
    std::fflush(stdout);
  }

  World world;
  Phone& me = world.AddPhone("Asha");
  RummyGameUIHandler& page = AddTableClient(me.scene);
  TableBoard& board = *page.board();
  Screen screen{me.scene, world.clock};
  GameWindow& window = me.scene.Get<GameWindow>();
  std::shared_ptr<QmlClock> animations = QmlClock::For(world.clock);
  FrameMeter meter{window.view()};
};

TEST_F(Frames, DealDragAndRest) {
  const RummyGameData table = TableOf(GameMode::POINTRUMMY, 2);
  me.Enter(table);
  screen.Settle();
  ASSERT_TRUE(screen.WaitFor("tablePage"));
  screen.Wait(3);
  // Alone at the table, the screen waits for a second player and should be still.
  const Report waiting = Measure(2);
  Print("rest", waiting);

  world.AddPhone("Raghunathan").Enter(table);
  ASSERT_TRUE(screen.WaitUntil([&] { return board.IsDealing(); }, 60));
  const Report deal = Measure(4, [&](int step) {
    if (step == 240) screen.Shot("bench_deal");
  });
  Print("deal", deal);
  ASSERT_TRUE(screen.WaitUntil([&] { return board.controls()->CanArrange(); }, 30));
  screen.Wait(3);

  // The first card is carried along the row and back, as a finger would.
  const auto cards = board.hand()->arrangement().Cards();
  const QQuickItem* card = screen.Find(QString("handCard%1").arg(cards.front()));
  ASSERT_TRUE(card);
  const QPointF from = Screen::PointOf(*card, 0.3, 0.4);
  const QPointF across(kScreen.width() * 0.8, -kScreen.height() * 0.05);
  QWindow* view = &window.view();
  QTest::mousePress(view, Qt::LeftButton, {}, from.toPoint());
  const double drag_seconds = 3;
  const Report drag = Measure(drag_seconds, [&](int step) {
    const double way = 0.5 - 0.5 * std::cos(step * kFrameSeconds / drag_seconds * 2 * M_PI);
    QTest::mouseMove(view, (from + across * way).toPoint());
    if (step == 150) screen.Shot("bench_drag");
  });
  QTest::mouseRelease(view, Qt::LeftButton, {}, from.toPoint());
  Print("drag", drag);

  EXPECT_TRUE(waiting.frame_ms.empty()) << "A screen at rest draws.";
  EXPECT_TRUE(deal.picture_changed && drag.picture_changed) << "The frames drew nothing.";
  EXPECT_GT(deal.frame_ms.size(), deal.steps / 2u);
  EXPECT_GT(drag.frame_ms.size(), drag.steps / 2u);
}

}  // namespace
}  // namespace rummy::test
