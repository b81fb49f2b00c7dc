#include "foundation/window/screenshots.h"

#include <QQuickItem>

#include "foundation/utils/textures.h"
#include "foundation/window/game_window.h"
#include "platform/device/device.h"

namespace rummy {

void RectScreenShot::testScreenShot(engine::Action action) {
  AfterThisFrame([this, action] {
    screenShot = Grab({});
    screenBase64 = ImageToBase64String(screenShot);
    if (action) action();
  });
}

void RectScreenShot::CaputureScreenShot(const QString& imageFilePath, Outcome outcome,
                                        const QQuickItem* area) {
  if (imageFilePath.isEmpty()) return;
  const QString path = scene().Get<device::Device>().system.DataFolder() + '/' + imageFilePath;
  const QRectF rectangle = area ? area->mapRectToScene(area->boundingRect()) : QRectF();
  AfterThisFrame([this, path, rectangle, outcome] {
    const bool saved = Grab(rectangle).save(path, "PNG");
    outcome(saved, saved ? path : QString());
  });
}

QImage RectScreenShot::Grab(QRectF area) const {
  const GameWindow* window = GameWindow::Instance(scene());
  if (!window) return {};
  const QImage whole = window->Grab();
  const double ratio = whole.devicePixelRatio();
  return whole.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
}

void RectScreenShot::AfterThisFrame(engine::Action action) {
  tasks().Invoke(scene().scheduler().NextFrameTime() - scene().Now(), std::move(action));
}

}  // namespace rummy
