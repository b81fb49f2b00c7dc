#include "support/qml_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>

namespace rummy::test {
namespace {

constexpr double kTickSeconds = 0.04;
constexpr int kTicksPerLayout = 5;

void FailOnWarning(QtMsgType kind, const QMessageLogContext& context, const QString& text) {
  const bool is_device_log = qstrcmp(context.category, "rummy") == 0;
  // Qt notes that the text font cannot shape a script, such as Devanagari, before it takes the
  // fallback font that can.
  const bool is_font_fallback = text.trimmed().startsWith("OpenType support missing for");
  if (is_device_log || is_font_fallback || kind == QtDebugMsg || kind == QtInfoMsg) {
    std::cerr << text.toStdString() << '\n';
  } else {
    ADD_FAILURE() << "Qt warned: " << text.toStdString();
  }
}

// Leaves Qt's own timers alone: one of them would draw the window.
void DeliverPostedEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Polish(QQuickItem& item) {
  if (!item.isVisible()) return;
  for (QQuickItem* child : item.childItems()) Polish(*child);
  item.ensurePolished();
}

}  // namespace

std::shared_ptr<QmlClock> QmlClock::For(engine::Scheduler& clock) {
  static std::weak_ptr<QmlClock> current;
  auto shared = current.lock();
  if (!shared) current = shared = std::make_shared<QmlClock>(clock);
  return shared;
}

QmlClock::QmlClock(engine::Scheduler& clock)
    : tasks_(clock),
      started_at_(clock.Now()),
      former_handler_(qInstallMessageHandler(FailOnWarning)) {
  install();
  // While only timers run, Qt would wait for them in real time.
  endless_.setStartValue(0);
  endless_.setEndValue(1);
  endless_.setLoopCount(-1);
  endless_.start();
  DeliverPostedEvents();
  tasks_.Start(Tick());
}

QmlClock::~QmlClock() {
  endless_.stop();
  DeliverPostedEvents();
  uninstall();
  qInstallMessageHandler(former_handler_);
}

void QmlClock::LayOut() {
  DeliverPostedEvents();
  for (QQuickWindow* window : windows_) {
    if (window) Polish(*window->contentItem());
  }
}

qint64 QmlClock::elapsed() const {
  return qRound64((tasks_.scheduler().Now() - started_at_) * 1000);
}

engine::Routine QmlClock::Tick() {
  for (int tick = 0;; ++tick) {
    co_await engine::Seconds(kTickSeconds);
    tick % kTicksPerLayout == 0 ? LayOut() : DeliverPostedEvents();
    advance();
    DeliverPostedEvents();
  }
}

}  // namespace rummy::test
