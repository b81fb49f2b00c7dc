/*
 * Takes a picture of the window, cut to one item's rectangle or left whole, saves it as a PNG and
 * tells the subscribers how it went. The request itself just notes the path and rectangle; the
 * grab, the save and the report run in a task set for the next frame. Without a window the image
 * is null and its save fails, so the same lines report success and failure.
 */
#include "foundation/window/screenshots.h"

#include <QQuickItem>

#include "foundation/log/logger_utils.h"
#include "foundation/window/game_window.h"
#include "platform/device/device.h"

namespace rummy {

void RectScreenShot::CaputureScreenShot(const QString& imageFilePath, Outcome OnScreenShotAction,
                                        const QQuickItem* rectTransform) {
  if (imageFilePath.isEmpty()) return;
  OnScreenShotCaptured.Replace(std::move(OnScreenShotAction));
  const QString path = scene().Get<device::Device>().system.DataFolder() + '/' + imageFilePath;
  if (!rectTransform) {
    LoggerUtils::Log(scene(),
                     "Rect transform is null to capture the screenshot, hence fullscreen has been "
                     "taken.");
  }
  // Measured now, so that the task holds no pointer to an item that may be gone by then.
  const QRectF rectangle =
      rectTransform ? rectTransform->mapRectToScene(rectTransform->boundingRect()) : QRectF();
  AfterThisFrame([this, path, rectangle, whole = !rectTransform] {
    const bool saved = Grab(rectangle).save(path, "PNG");
    if (saved && !whole) LoggerUtils::Log(scene(), "Picture taken");
    OnScreenShotCaptured(saved, saved ? path : QString());
  });
}

int RectScreenShot::Event::Subscribe(Outcome outcome) {
  subscribers_.emplace_back(++last_, std::move(outcome));
  return last_;
}

void RectScreenShot::Event::Unsubscribe(int subscription) {
  std::erase_if(subscribers_,
                [subscription](const auto& entry) { return entry.first == subscription; });
}

// The count in last_ runs on past the cleared entries, so an old subscription number can't match a
// new subscriber.
void RectScreenShot::Event::Replace(Outcome outcome) {
  subscribers_.clear();
  Subscribe(std::move(outcome));
}

void RectScreenShot::Event::operator()(bool success, const QString& fullFilePath) const {
  // An outcome may change subscribers_, which would upset a loop over it. One removed during the
  // round is still called in that round.
  const auto told = subscribers_;
  for (const auto& [subscription, outcome] : told) outcome(success, fullFilePath);
}

QImage RectScreenShot::Grab(QRectF area) const {
  const GameWindow* window = GameWindow::Instance(scene());
  if (!window) return {};
  const QImage whole = window->Grab();
  const double ratio = whole.devicePixelRatio();
  // The area is in scene units, the image in device pixels: at a ratio of 2, an item at (10, 20)
  // sized 100 by 50 is cut from (20, 40) at 200 by 100. A null area stays null, and copy then
  // takes the whole image.
  return whole.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
}

void RectScreenShot::AfterThisFrame(engine::Action action) {
  tasks().Invoke(scene().scheduler().NextFrameTime() - scene().Now(), std::move(action));
}

}  // namespace rummy
