// Ends the program when the display server destroys its window. Behind a window manager a close
// reaches Qt as a close request, and the program ends with its last window; without one, as on a
// bare virtual display, a close destroys the window outright and Qt is told nothing, so the
// program would play on unseen, holding its seat with nobody at it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>

namespace rummy {

class WindowGone final : public QAbstractNativeEventFilter {
 public:
  // `gone` runs once `window`'s native window is destroyed.
  WindowGone(const QWindow& window, std::function<void()> gone)
      : window_(window), gone_(std::move(gone)) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  const QWindow& window_;
  std::function<void()> gone_;
};

}  // namespace rummy
