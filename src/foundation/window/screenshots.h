// Pictures of the window saved as files.
#pragma once

#include <QImage>

#include "platform/engine/scene_singleton.h"

class QQuickItem;

namespace rummy {

class RectScreenShot : public engine::SceneSingleton<RectScreenShot> {
 public:
  using Outcome = std::function<void(bool success, const QString& fullFilePath)>;

  using SceneSingleton::SceneSingleton;

  // Saves `rectTransform`, or the whole window, under the app's data folder and reports once,
  // afterwards, to `OnScreenShotAction`, which takes the place of every earlier subscriber of
  // `OnScreenShotCaptured`.
  void CaputureScreenShot(const QString& imageFilePath, Outcome OnScreenShotAction,
                          const QQuickItem* rectTransform = nullptr);

  // Those who hear of each saved picture. A subscriber may come or go while they are told.
  class Event {
   public:
    int Subscribe(Outcome outcome);
    void Unsubscribe(int subscription);
    void Replace(Outcome outcome);
    void operator()(bool success, const QString& fullFilePath) const;

   private:
    std::vector<std::pair<int, Outcome>> subscribers_;
    int last_ = 0;
  };
  Event OnScreenShotCaptured;

 private:
  QImage Grab(QRectF area) const;
  void AfterThisFrame(engine::Action action);
};

}  // namespace rummy
