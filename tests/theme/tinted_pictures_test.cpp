/*
 * Checks tinting on a tiny image built in memory, then through the provider, which takes a tint
 * and a picture name in one id.
 */
#include "theme/tinted_pictures.h"

#include <gtest/gtest.h>

namespace rummy::theme {
namespace {

TEST(TintedPicturesTest, EachPixelIsMultipliedByTheTintItsOpacityToo) {
  QImage white(2, 1, QImage::Format_ARGB32);
  white.fill(Qt::white);
  white.setPixelColor(1, 0, Qt::transparent);
  const struct {
    QColor tint;
    QColor drawn;
  } cases[] = {
      {Qt::red, Qt::red},
      {QColor(255, 128, 0), QColor(255, 128, 0)},
      {QColor(0, 0, 255, 0), Qt::transparent},  // a suit the theme has no entry for
  };
  for (const auto& [tint, drawn] : cases) {
    // White times a tint gives the tint itself, so 255 * 128 / 255 stays 128. With a tint of zero
    // opacity the colour channels must vanish too, since Qt::transparent is all zeros.
    const QImage tinted = Tinted(white, tint).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(tinted.pixelColor(0, 0), drawn) << tint.name(QColor::HexArgb).toStdString();
    EXPECT_EQ(tinted.pixelColor(1, 0).alpha(), 0) << "clear stays clear";
  }
}

TEST(TintedPicturesTest, APictureIsLoadedByItsNameAtTheSizeAskedForAndTinted) {
  TintedPictures pictures;
  QSize size;
  const QImage back = pictures.requestImage("ff00ff00/cards/back", &size, QSize(40, 56));
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(size, QSize(40, 56));
  // The green tint multiplies red and blue by 0, whatever the picture holds at its centre.
  const QColor middle = back.pixelColor(20, 28);
  EXPECT_EQ(middle.red(), 0);
  EXPECT_EQ(middle.blue(), 0);
  EXPECT_TRUE(pictures.requestImage("ff00ff00/no_such_picture", &size, {}).isNull());
}

}  // namespace
}  // namespace rummy::theme
