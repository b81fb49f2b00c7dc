// Conversions between pictures, their PNG bytes and texts. What cannot be read gives a null image.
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

inline QImage TextureFromFile(const QString& path) {
  return QImage(path);
}

inline QImage TextureFromBytes(const QByteArray& bytes) {
  return QImage::fromData(bytes);
}

inline QImage TextureFromBase64(const QString& text) {
  return TextureFromBytes(QByteArray::fromBase64(text.toLatin1()));
}

inline QImage DoReScaleTex(const QImage& image, int width, int height) {
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An address that holds the picture itself, for the source of a QML Image.
inline QUrl CreateSpriteFromTex(const QImage& image) {
  return QUrl("data:image/png;base64," + ImageToBase64String(image));
}

}  // namespace rummy
