// A scene's window, offscreen, used as a player would use it. QML animations and timers follow
// the virtual clock, however it is advanced, and any QML warning fails the test.
//
//   Screen screen(scene, clock);   // After the scene's pages; several may share one clock.
//   screen.Click("guestButton");
//   ASSERT_TRUE(screen.WaitFor("mainMenu"));
//   screen.Shot("lobby");
#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <memory>

#include "platform/engine/scene.h"
#include "platform/engine/virtual_scheduler.h"

namespace rummy {
class GameWindow;
}

namespace rummy::test {

class QmlClock;

class Screen {
 public:
  Screen(engine::Scene& scene, engine::VirtualScheduler& clock);

  // The visible items with this objectName, from the back to the front.
  QList<QQuickItem*> FindAll(const QString& name);
  // The one in front, or null. "a/b" is the item b inside the item a.
  QQuickItem* Find(const QString& name);
  bool Shows(const QString& name) { return Find(name) != nullptr; }
  // These fail the test when the item is not visible.
  QVariant Property(const QString& name, const char* property);
  // Without rich-text tags.
  QString Text(const QString& name);
  bool IsEnabled(const QString& name) { return Property(name, "enabled").toBool(); }

  // Real pointer events: whatever covers the item gets them instead. A point is in window pixels.
  void Click(const QString& name);
  void Click(QPointF point);
  void Drag(const QString& from, const QString& to) { Drag(Centre(from), Centre(to)); }
  void Drag(QPointF from, QPointF to);
  QPointF Centre(const QString& name);
  // `across` and `down` run from 0 to 1 over the item.
  static QPointF PointOf(const QQuickItem& item, double across = 0.5, double down = 0.5);

  // Clicks the field and replaces its text, key by key.
  // Turns a mouse wheel over the point, towards the player for a positive count.
  void Wheel(QPointF point, int notches);
  void Type(const QString& name, const QString& text);
  void Press(Qt::Key key);
  void Back() { Press(Qt::Key_Escape); }

  void Wait(double seconds) { clock_.Advance(seconds); }
  bool WaitUntil(const std::function<bool()>& done, double limit_seconds = 30);
  bool WaitFor(const QString& name, double limit_seconds = 30);
  // Until the loading page is gone and the pages have come to rest.
  void Settle();

  // Lets `seconds` pass and draws each frame that the window asks for, at most one every
  // kFrameSeconds: the frames that it would draw.
  int FramesOver(double seconds);
  static constexpr double kFrameSeconds = 0.04;

  // Saves screens/<name>.png in the build folder.
  void Shot(const QString& name);

 private:
  QQuickItem* Require(const QString& name);
  QWindow* ActiveWindow();

  engine::VirtualScheduler& clock_;
  std::shared_ptr<QmlClock> qml_clock_;
  GameWindow& window_;
};

}  // namespace rummy::test
