// A card theme: the pictures from which the table draws its cards.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace rummy {

// The picture and tint of one suit for cards drawn from their parts. The joker's entry, suit 5,
// is the wild card's mark.
struct SplitDesignSuit {
  int cardSuit = 0;
  QString cardImage;
  QColor cardColor = QColor::fromRgbF(0, 0, 0, 0);
};

// The picture of one rank, normally a court card's, for cards drawn from their parts.
struct SplitDesignRank {
  int cardRankDesign = 0;
  QString cardImage;
};

struct CardAssets {
  // The folder of the theme's pictures: the fronts, the back and the wild card's marks.
  QString pictures = "cards";
  // Suits drawn white, whatever their colour.
  bool isSuitColoredDesign = false;
  bool isCardSplitDesign = false;
  // With suits, a card is drawn from its parts on the theme's blank front; without, each card is
  // a picture of its own.
  std::vector<SplitDesignSuit> splitDesignSuits;
  std::vector<SplitDesignRank> splitDesignRanks;
  // What a 10 shows in place of "10", where the theme's font draws the two digits as one sign.
  QString charcTenAltValue = "=";
  QString labelFont;
  QString normalFont;
  QColor blackColor = Qt::black;
  QColor redColor = Qt::red;

  QString Picture(const QString& name) const { return pictures + '/' + name; }
  QString GetLabelFont() const { return labelFont; }
  QString GetFont() const { return normalFont; }
};

}  // namespace rummy
