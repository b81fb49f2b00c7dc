// Pictures drawn in a colour: each of a picture's pixels is multiplied by it, its opacity too. The
// software renderer has no effect for it, so the picture itself is tinted once as it is loaded.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>

namespace rummy::theme {

// Under "image://tinted/": the colour in hexadecimal without its "#" ("rrggbb" or "aarrggbb"),
// then the picture's name, as in "image://tinted/ffff0000/cards/suit_hearts".
inline constexpr auto kTintedPictures = "tinted";

QImage Tinted(QImage picture, QColor tint);

class TintedPictures : public QQuickImageProvider {
 public:
  TintedPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace rummy::theme
