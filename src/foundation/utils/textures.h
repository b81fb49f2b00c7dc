// Conversions of pictures to PNG bytes, Base64 texts, other sizes and addresses for QML.
#pragma once

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <optional>

namespace rummy {

inline QByteArray TextureToBytes(const QImage& image) {
  QBuffer png;
  image.save(&png, "PNG");
  return png.data();
}

inline QString ImageToBase64String(const QImage& image) {
  return TextureToBytes(image).toBase64();
}

// PNG or JPEG bytes as 32-bit pixels; the picture's own size replaces the one asked for. A null
// image when the bytes are neither.
inline QImage TextureFromBytes(const QByteArray& imageSource, int /*width*/ = 2,
                               int /*height*/ = 2) {
  QImage image;
  if (!image.loadFromData(imageSource, "PNG") && !image.loadFromData(imageSource, "JPEG")) {
    return {};
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

inline QImage TextureFromBase64(const QString& imageSource, int width = 2, int height = 2) {
  return TextureFromBytes(QByteArray::fromBase64(imageSource.toLatin1()), width, height);
}

// Nothing when there is no such file.
inline std::optional<QImage> TextureFromFile(const QString& filePath) {
  if (!QFileInfo(filePath).isFile()) return std::nullopt;
  return QImage(filePath).convertToFormat(QImage::Format_ARGB32);
}

inline QImage DoReScaleTex(const QImage& image, int width, int height) {
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An address that holds the picture's rectangle from (0, 0) of this size, for the source of a QML
// Image.
inline QUrl CreateSpriteFromTex(const QImage& spriteTexture, int width, int height) {
  return QUrl("data:image/png;base64," +
              ImageToBase64String(spriteTexture.copy(0, 0, width, height)));
}

}  // namespace rummy
