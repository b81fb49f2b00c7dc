/*
 * Serves pictures by key from memory and downloads those it lacks. Requests for an address already
 * being fetched join its waiting list, so one download answers them all. Finish then stores the
 * result, or the fallback, and calls everyone who waited.
 */
#include "foundation/web/image_cache_utils.h"

#include "foundation/log/logger_utils.h"
#include "foundation/utils/textures.h"
#include "foundation/web/web_api_manager.h"
#include "platform/device/device.h"

namespace rummy {
namespace {

constexpr int kStoredSide = 512;
constexpr std::size_t kEntriesWorthEvicting = 6;
constexpr int kYoungSeconds = 10 * 60;

}  // namespace

void ImageCacheUtils::Start() {
  connect(&scene().Get<device::Device>().system, &device::System::LowMemory, this,
          &ImageCacheUtils::OnLowMemory);
}

void ImageCacheUtils::LoadFromCacheOrDownload(const QString& url, const QString& cacheKey,
                                              const QUrl& fallbackSprite, Callback onComplete) {
  const QString key = cacheKey.isEmpty() ? url : cacheKey;
  // The address must match too: a key whose picture has moved to a new address is downloaded again
  // and its entry replaced. On a match the callback runs before this method returns.
  if (const CachedImage* cached = GetFromCachedImage(key); cached && cached->imgUrl == url) {
    if (onComplete) onComplete(cached->sprite);
    return;
  }
  // try_emplace leaves an existing list alone and tells whether this request is the first for the
  // address. The first one's key and fallback are used for the entry.
  const auto [waiting, is_first] = images_in_progress_.try_emplace(url);
  if (onComplete) waiting->second.push_back(std::move(onComplete));
  if (!is_first) return;

  const CachedImage entry{.uniqueId = key, .imgUrl = url, .sprite = fallbackSprite};
  scene().Get<WebApiManager>().GetDownloadImage(
      url, tasks().Guard(
               [this, entry](bool, const QString&, const QImage& image) { Finish(entry, image); }));
}

// The pointer stays valid until its entry is erased, as a std::map does not move its elements.
const CachedImage* ImageCacheUtils::GetFromCachedImage(const QString& key) const {
  const auto found = cached_images_.find(key);
  return found == cached_images_.end() ? nullptr : &found->second;
}

void ImageCacheUtils::AddToCachedImage(const QString& key, const CachedImage& value,
                                       bool forceUpdate) {
  if (forceUpdate || !HasCachedImage(key)) cached_images_[key] = value;
}

void ImageCacheUtils::Finish(CachedImage entry, const QImage& downloaded) {
  entry.cachedTime = scene().scheduler().UtcNow();
  entry.isFallbackSprite = downloaded.isNull();
  if (!entry.isFallbackSprite) {
    // The picture is stretched to a square whatever its proportions: 1024 by 256 becomes 512 by
    // 512.
    entry.sprite = CreateSpriteFromTex(DoReScaleTex(downloaded, kStoredSide, kStoredSide),
                                       kStoredSide, kStoredSide);
  }
  AddToCachedImage(entry.uniqueId, entry, true);
  // The list is taken out before the callbacks run, so one that asks for the same address again
  // does not add to the list being walked. The entry is already cached by then.
  const auto waiting = images_in_progress_.extract(entry.imgUrl);
  for (const Callback& callback : waiting.mapped()) callback(entry.sprite);
}

void ImageCacheUtils::OnLowMemory() {
  LoggerUtils::Print(QtCriticalMsg, "Device running on low memory");
  if (cached_images_.size() >= kEntriesWorthEvicting) {
    const QDateTime now = scene().scheduler().UtcNow();
    std::erase_if(cached_images_, [&](const auto& entry) {
      return entry.second.cachedTime.secsTo(now) <= kYoungSeconds;
    });
  }
  Q_EMIT UnloadUnusedAssets();
}

}  // namespace rummy
