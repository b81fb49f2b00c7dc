/*
 * Loads an SVG from the program's resources by an id made of a colour and a name, then multiplies
 * its pixels by that colour.
 */
#include "theme/tinted_pictures.h"

#include <QImageReader>

namespace rummy::theme {

QImage Tinted(QImage picture, QColor tint) {
  picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto channel = [](int value, float by) { return qRound(value * by); };
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      // Premultiplied, so every channel takes the tint's opacity as well as its own part.
      const QRgb pixel = row[x];
      const float alpha = tint.alphaF();
      // Under the tint 80ff0000, an opaque white pixel becomes red 128, green 0, blue 0, alpha
      // 128.
      row[x] = qRgba(channel(qRed(pixel), tint.redF() * alpha),
                     channel(qGreen(pixel), tint.greenF() * alpha),
                     channel(qBlue(pixel), tint.blueF() * alpha), channel(qAlpha(pixel), alpha));
    }
  }
  return picture;
}

QImage TintedPictures::requestImage(const QString& id, QSize* size, const QSize& requested) {
  // The first slash splits the id: "ffff0000/cards/suit_hearts" names the picture
  // "cards/suit_hearts".
  const qsizetype split = id.indexOf('/');
  const QColor tint(u'#' + id.left(split));
  QImageReader reader(":/pictures/" + id.mid(split + 1) + ".svg");
  if (requested.isValid()) reader.setScaledSize(requested);
  QImage picture = reader.read();
  if (size) *size = picture.size();
  // A picture that failed to load, or one with an unreadable colour, goes back untinted.
  return picture.isNull() || !tint.isValid() ? picture : Tinted(picture, tint);
}

}  // namespace rummy::theme
