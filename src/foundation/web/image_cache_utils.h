// Downloads each picture once per run and keeps it in memory.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QUrl>
#include <map>

#include "platform/engine/scene_singleton.h"

namespace rummy {

struct CachedImage {
  QString uniqueId;
  QString imgUrl;
  QUrl sprite;  // What a QML Image takes as its source.
  bool isFallbackSprite = false;
  QDateTime cachedTime;
};

class ImageCacheUtils : public engine::SceneSingleton<ImageCacheUtils> {
  Q_OBJECT

 public:
  using Callback = std::function<void(const QUrl& sprite)>;

  using SceneSingleton::SceneSingleton;

  // An empty `cacheKey` stands for the address. A failed download stays cached as its fallback.
  void LoadFromCacheOrDownload(const QString& url, const QString& cacheKey,
                               const QUrl& fallbackSprite, Callback onComplete);

  const CachedImage* GetFromCachedImage(const QString& key) const;
  bool HasCachedImage(const QString& key) const { return cached_images_.contains(key); }
  void AddToCachedImage(const QString& key, const CachedImage& value, bool forceUpdate);
  bool DeleteCachedImage(const QString& key) { return cached_images_.erase(key) > 0; }
  void DeleteAllCacheImages() { cached_images_.clear(); }

 Q_SIGNALS:
  // On every low-memory warning, after the eviction: whoever holds the pictures' textures and
  // the screens' compiled components lets go of those that nothing uses any more.
  void UnloadUnusedAssets();

 private:
  void Start() override;
  void Finish(CachedImage entry, const QImage& downloaded);
  void OnLowMemory();

  std::map<QString, CachedImage> cached_images_;
  std::map<QString, std::vector<Callback>> images_in_progress_;
};

}  // namespace rummy
