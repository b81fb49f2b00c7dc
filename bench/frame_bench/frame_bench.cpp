// Times the table's frames at 1920 x 1080 on the software renderer, as the window draws them by
// itself: during a deal, during a drag, and at rest, where nothing should be drawn at all.
//
// A frame is one step of 1/120 s on the virtual clock. Its cost is the time that the animations
// take to advance plus the time from the window's update request to the finished picture. The
// window asks for its frames through the platform's own timer, so each step waits for it in real
// time; a step in which the window asks for nothing draws nothing.
//
// The painter hands the blending of long spans to a pool of threads and waits for them, so the
// main thread's processor time misses much of a frame's work, and the wall-clock time counts the
// waits for a free processor on a busy machine. The processor time of all the threads is the
// frame's work; the budget holds for it and for the wall-clock time of an idle machine.
#include <gtest/gtest.h>
#include <sys/resource.h>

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

// Wall-clock time, processor time of the main thread, and processor time of all the process's
// threads, in milliseconds. Nothing else runs in the process while a frame is timed, so the last
// is the frame's own work wherever it was done.
struct Stopwatch {
  Stopwatch() { timer.start(); }
  static double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }
  static double ProcessMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
      return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
  }
  double WallMs() const { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }
  double MainMs() const { return ThreadMs() - main_at_start; }
  double AllMs() const { return ProcessMs() - all_at_start; }

  QElapsedTimer timer;
  double main_at_start = ThreadMs();
  double all_at_start = ProcessMs();
};

struct FrameCost {
  double wall_ms = 0;
  double main_ms = 0;
  double all_ms = 0;

  void Add(const Stopwatch& watch) {
    wall_ms += watch.WallMs();
    main_ms += watch.MainMs();
    all_ms += watch.AllMs();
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
  std::vector<double> main_ms;
  std::vector<double> all_ms;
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
      report.main_ms.push_back(drawn.cost.main_ms);
      report.all_ms.push_back(drawn.cost.all_ms);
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
        "  %-5s median %5.2f ms, 95 %% within %5.2f ms, worst %6.2f ms; %5.1f %% within %.1f ms\n",
        clock, at(0.5), at(0.95), ms.empty() ? 0.0 : ms.back(), share, kBudgetMs);
  }

  static void Print(const char* name, const Report& report) {
    std::printf("%s: %d steps, %zu frames drawn, picture %s\n", name, report.steps,
                report.frame_ms.size(), report.picture_changed ? "changed" : "unchanged");
    PrintTimes("wall", report.frame_ms);
    PrintTimes("main", report.main_ms);
    PrintTimes("cpu", report.all_ms);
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
