/*
 * Acts as the player at a GameWindow: it finds items by walking the visible QML tree for an
 * objectName, then sends the window synthetic mouse, wheel and key events. Each lookup first lays
 * the items out through the shared QmlClock, so positions are current when a point is taken from
 * them. Within this class virtual time moves only through Wait, on which the other waiting methods
 * are built.
 */
#include "support/screen.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QQuickView>
#include <QTest>

#include "foundation/window/game_window.h"
#include "support/qml_clock.h"

namespace rummy::test {
namespace {

constexpr QSize kRoom(1170, 1170);
constexpr int kDragSteps = 8;
constexpr double kPollSeconds = 0.1;
constexpr double kRestSeconds = 0.6;

void Collect(QQuickItem& item, const QString& name, QList<QQuickItem*>& found) {
  if (!item.isVisible()) return;
  if (item.objectName() == name) found << &item;
  QList<QQuickItem*> children = item.childItems();
  // Siblings with a higher z are drawn later, and equal ones keep their order: items with z 1, 0
  // and 0 are visited second, third, first. Find relies on this when it takes the last match as
  // the front one.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) Collect(*child, name, found);
}

}  // namespace

Screen::Screen(engine::Scene& scene, engine::VirtualScheduler& clock)
    : clock_(clock), qml_clock_(QmlClock::For(clock)), window_(scene.Add<GameWindow>()) {
  qml_clock_->Attend(window_.view());
  window_.Open(kRoom);
}

QList<QQuickItem*> Screen::FindAll(const QString& name) {
  qml_clock_->LayOut();
  QList<QQuickItem*> found{window_.view().contentItem()};
  for (const QString& step : name.split('/')) {
    // The exchange empties `found` before the walk, so this step's matches can be added while the
    // last step's are read. A step without a match leaves nothing for the next to search.
    for (QQuickItem* outer : std::exchange(found, {})) Collect(*outer, step, found);
  }
  return found;
}

QQuickItem* Screen::Find(const QString& name) {
  const QList<QQuickItem*> found = FindAll(name);
  return found.isEmpty() ? nullptr : found.last();
}

QVariant Screen::Property(const QString& name, const char* property) {
  const QQuickItem* item = Require(name);
  return item ? item->property(property) : QVariant();
}

QString Screen::Text(const QString& name) {
  const QQuickItem* item = Require(name);
  if (!item) return {};
  const QVariant plain = item->property("plainText");
  return (plain.isValid() ? plain : item->property("text")).toString();
}

void Screen::Click(const QString& name) {
  if (const QQuickItem* item = Require(name)) Click(PointOf(*item));
}

void Screen::Click(QPointF point) {
  QTest::mouseClick(ActiveWindow(), Qt::LeftButton, {}, point.toPoint());
}

void Screen::Wheel(QPointF point, int notches) {
  constexpr int kNotch = 120;
  QWindow* window = ActiveWindow();
  // Qt counts a turn away from the player as positive, hence the minus: 2 notches towards the
  // player give a vertical delta of -240.
  QWheelEvent turn(point, window->mapToGlobal(point), {}, {0, -kNotch * notches}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(window, &turn);
}

void Screen::Drag(QPointF from, QPointF to) {
  QWindow* window = ActiveWindow();
  QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
  for (int step = 1; step <= kDragSteps; ++step) {
    QTest::mouseMove(window, (from + (to - from) * step / kDragSteps).toPoint());
  }
  QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
}

QPointF Screen::Centre(const QString& name) {
  const QQuickItem* item = Require(name);
  return item ? PointOf(*item) : QPointF();
}

QPointF Screen::PointOf(const QQuickItem& item, double across, double down) {
  return item.mapToScene({item.width() * across, item.height() * down});
}

void Screen::Type(const QString& name, const QString& text) {
  const QQuickItem* field = Require(name);
  if (!field) return;
  Click(PointOf(*field, 0.5, 0.7));
  QWindow* window = ActiveWindow();
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Delete);
  // One key a character: a character beyond the first plane, such as an emoji, is two halves.
  for (qsizetype at = 0; at < text.size(); ++at) {
    const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(at, length));
    QCoreApplication::sendEvent(window, &press);
    // With "a", an emoji and "b", the emoji starts at 1 and takes 2 units, so `at` becomes 2 here
    // and the loop goes on to "b" at 3.
    at += length - 1;
  }
}

void Screen::Press(Qt::Key key) {
  QTest::keyClick(ActiveWindow(), key);
}

bool Screen::WaitUntil(const std::function<bool()>& done, double limit_seconds) {
  const double deadline = clock_.Now() + limit_seconds;
  while (!done()) {
    // `done` is tested before the deadline, so a condition that already holds costs no time. A
    // limit of 0.25 gives tests at 0, 0.1, 0.2 and 0.3 seconds before it gives up.
    if (clock_.Now() >= deadline) return false;
    Wait(kPollSeconds);
  }
  return true;
}

bool Screen::WaitFor(const QString& name, double limit_seconds) {
  return WaitUntil([&] { return Shows(name); }, limit_seconds);
}

void Screen::Settle() {
  do {
    if (!WaitUntil([this] { return !Shows("loadingPage"); }, 60)) {
      ADD_FAILURE() << "The loading page stays.";
      return;
    }
    // A loading page may appear during the rest, in which case the wait begins again.
    Wait(kRestSeconds);
  } while (Shows("loadingPage"));
}

int Screen::FramesOver(double seconds) {
  QQuickWindow& window = window_.view();
  int frames = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
  // A window asks for a frame with a timer of its own, which the clock leaves alone.
  const auto draw_asked = [&window] {
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&window)) {
      QTimerEvent due(timer.timerId);
      QCoreApplication::sendEvent(&window, &due);
    }
  };
  // Frames asked for before the call are drawn here and then dropped from the count.
  draw_asked();
  frames = 0;
  for (const double end = clock_.Now() + seconds; clock_.Now() < end;) {
    Wait(kFrameSeconds);
    qml_clock_->LayOut();
    draw_asked();
  }
  QObject::disconnect(counting);
  return frames;
}

void Screen::Shot(const QString& name) {
  qml_clock_->LayOut();
  const QDir folder(QCoreApplication::applicationDirPath() + "/../screens");
  folder.mkpath(".");
  EXPECT_TRUE(window_.Grab().save(folder.filePath(name + ".png")));
}

// The failure does not stop the test, so each caller has to handle null.
QQuickItem* Screen::Require(const QString& name) {
  QQuickItem* item = Find(name);
  if (!item) ADD_FAILURE() << "Nothing named " << name.toStdString() << " is on the screen.";
  return item;
}

QWindow* Screen::ActiveWindow() {
  QWindow& window = window_.view();
  if (!window.isActive()) {
    // QML gives key focus only in an active window, and the request takes effect once events have
    // run.
    window.requestActivate();
    QCoreApplication::processEvents();
  }
  return &window;
}

}  // namespace rummy::test
