// A card theme: the pictures from which the table draws its cards.
#pragma once

#include <QString>

namespace rummy {

struct CardAssets {
  // The folder of the theme's pictures: the fronts, the back and the wild card's marks.
  QString pictures = "cards";

  QString Picture(const QString& name) const { return pictures + '/' + name; }
};

}  // namespace rummy
