// Pictures of the window, for the problem report or as a file.
#pragma once

#include <QImage>

#include "platform/engine/scene_singleton.h"

class QQuickItem;

namespace rummy {

class RectScreenShot : public engine::SceneSingleton<RectScreenShot> {
 public:
  using Outcome = std::function<void(bool success, const QString& fullFilePath)>;

  using SceneSingleton::SceneSingleton;

  // The last `testScreenShot`, also as Base64 of its PNG; both empty in a scene without a window.
  QImage screenShot;
  QString screenBase64;

  void testScreenShot(engine::Action action = {});
  // Saves `area`, or the whole window, under the app's data folder and reports once, afterwards.
  void CaputureScreenShot(const QString& imageFilePath, Outcome outcome,
                          const QQuickItem* area = nullptr);

 private:
  QImage Grab(QRectF area) const;
  void AfterThisFrame(engine::Action action);
};

}  // namespace rummy
