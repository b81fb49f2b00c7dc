// Pictures of the window, for the problem report or as a file.
#pragma once

#include <QImage>
#include <QUrl>

#include "platform/engine/scene_singleton.h"

class QQuickItem;

namespace rummy {

class RectScreenShot : public engine::SceneSingleton<RectScreenShot> {
  Q_OBJECT
  // The last `testScreenShot` as the source of a picture; empty before the first.
  Q_PROPERTY(QUrl Image READ Image NOTIFY ImageChanged)

 public:
  using Outcome = std::function<void(bool success, const QString& fullFilePath)>;

  using SceneSingleton::SceneSingleton;

  // The last `testScreenShot`, also as Base64 of its PNG; both empty in a scene without a window.
  QImage screenShot;
  QString screenBase64;

  void testScreenShot(engine::Action action = {});
  const QUrl& Image() const { return image_; }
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

 Q_SIGNALS:
  void ImageChanged();

 private:
  QImage Grab(QRectF area) const;
  void AfterThisFrame(engine::Action action);

  QUrl image_;
};

}  // namespace rummy
