// Conversions of pictures to PNG bytes, Base64 texts, other sizes and addresses for QML.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QUrl>

namespace rummy {

inline QByteArray TextureToBytes(const QImage& image) {
  QBuffer png;
  image.save(&png, "PNG");
  return png.data();
}

inline QString ImageToBase64String(const QImage& image) {
  return TextureToBytes(image).toBase64();
}

inline QImage DoReScaleTex(const QImage& image, int width, int height) {
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An address that holds the picture itself, for the source of a QML Image.
inline QUrl CreateSpriteFromTex(const QImage& image) {
  return QUrl("data:image/png;base64," + ImageToBase64String(image));
}

}  // namespace rummy
