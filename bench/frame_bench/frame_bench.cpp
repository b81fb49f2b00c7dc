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
#include <ctime>
#include <optional>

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

// Wall-clock and processor time of the main thread, which draws, in milliseconds. On a busy
// machine the first includes the waits for a processor, which the second leaves out; the second
// misses work that Qt hands to other threads.
struct Stopwatch {
  Stopwatch() { timer.start(); }
  static double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }
  double WallMs() const { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }
  double CpuMs() const { return ProcessorMs() - cpu_at_start; }

  QElapsedTimer timer;
  double cpu_at_start = ProcessorMs();
};

struct FrameCost {
  double wall_ms = 0;
  double cpu_ms = 0;

  void Add(const Stopwatch& watch) {
    wall_ms += watch.WallMs();
    cpu_ms += watch.CpuMs();
  }
};

// Watches one window: how many frames it draws and what each costs.
class FrameMeter : public QObject {
 public:
  explicit FrameMeter(QQuickWindow& window) {
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
      if (!watch_) return;
      step_.cost.Add(*watch_);
      watch_.reset();
      ++step_.frames;
    });
  }

  struct Step {
    int frames = 0;
    FrameCost cost;
  };

  // Runs `act`, advances the clock and the animations by one frame, and lets the window draw.
  Step Frame(engine::VirtualScheduler& clock, QmlClock& animations,
             const std::function<void()>& act) {
    step_ = {};
    if (act) act();
    clock.Advance(kFrameSeconds);
    {
      const Stopwatch advancing;
      animations.advance();
      QCoreApplication::sendPostedEvents();
      step_.cost.Add(advancing);
    }
    QTest::qWait(kPlatformWaitMs);
    return step_;
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) watch_.emplace();
    return false;
  }

  // Runs from the window's update request to its finished frame.
  std::optional<Stopwatch> watch_;
  Step step_;
};

struct Report {
  int steps = 0;
  std::vector<double> frame_ms;
  std::vector<double> cpu_ms;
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
      if (drawn.frames == 0) continue;
      report.frame_ms.push_back(drawn.cost.wall_ms);
      report.cpu_ms.push_back(drawn.cost.cpu_ms);
    }
    const QImage after = window.Grab();
    report.picture_changed = after != before;
    return report;
  }

  // The share of frames within the budget, and the times at some shares of the frames.
  static void PrintTimes(const char* clock, std::vector<double> ms) {
    std::ranges::sort(ms);
    const auto at = [&](double share) {
      const auto index = static_cast<std::size_t>(share * static_cast<double>(ms.size()));
      return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, index)];
    };
    const auto within = std::ranges::count_if(ms, [](double time) { return time <= kBudgetMs; });
    const double share =
        ms.empty() ? 100 : 100.0 * static_cast<double>(within) / static_cast<double>(ms.size());
    std::printf(
        "  %-4s median %5.2f ms, 95 %% within %5.2f ms, worst %6.2f ms; %5.1f %% within %.1f ms\n",
        clock, at(0.5), at(0.95), ms.empty() ? 0.0 : ms.back(), share, kBudgetMs);
  }

  static void Print(const char* name, const Report& report) {
    std::printf("%s: %d steps, %zu frames drawn, picture %s\n", name, report.steps,
                report.frame_ms.size(), report.picture_changed ? "changed" : "unchanged");
    PrintTimes("wall", report.frame_ms);
    PrintTimes("cpu", report.cpu_ms);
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
