// How a card is drawn and read out.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "foundation/utils/card_assets.h"
#include "platform/engine/scene.h"
#include "table_core/rules/card.h"

namespace rummy {

// Made without a card, it is the back of the shipped theme.
struct CardFace {
  Q_GADGET
  QML_ANONYMOUS
  // The theme's folder of pictures, where the back and the wild card's marks are too.
  Q_PROPERTY(QString theme MEMBER theme)
  Q_PROPERTY(QString picture MEMBER picture)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(bool marked MEMBER marked)
  Q_PROPERTY(bool suitHidden MEMBER suitHidden)
  // A card drawn from its parts on the blank front: empty picture names where a part is missing.
  Q_PROPERTY(bool split MEMBER split)
  Q_PROPERTY(QString suitPicture MEMBER suitPicture)
  Q_PROPERTY(QString courtPicture MEMBER courtPicture)
  Q_PROPERTY(QString markPicture MEMBER markPicture)
  Q_PROPERTY(QString rankText MEMBER rankText)
  Q_PROPERTY(QColor rankColor MEMBER rankColor)
  Q_PROPERTY(QColor suitTint MEMBER suitTint)
  Q_PROPERTY(QString font MEMBER font)

 public:
  QString theme = CardAssets().pictures;
  QString picture = CardAssets().Picture("back");
  QString name = "Face-down card";
  bool marked = false;  // Wild by its rank. A printed joker needs no mark.
  // A wild card shows the mark where its large suit would be; court cards have none.
  bool suitHidden = false;
  bool split = false;
  QString suitPicture{};
  QString courtPicture{};
  QString markPicture{};
  QString rankText{};
  QColor rankColor{};
  QColor suitTint{};
  QString font{};

  bool operator==(const CardFace&) const = default;
};

// Until the joker is cut, only printed jokers are wild.
inline constexpr int kNoWildRank = 0;

CardFace BackOf(const CardAssets& theme);
// In the scene's card theme.
CardFace BackOf(const engine::Scene& scene);
// A card that is not one of the pack shows the back.
CardFace FaceOf(const CardData& card, int wild_rank, const CardAssets& theme);
// The scene's card theme; a table that runs without the foundation has the shipped one.
CardAssets CardThemeOf(const engine::Scene& scene);
// In the scene's card theme.
CardFace FaceOf(const engine::Scene& scene, const CardData& card, int wild_rank);

// The text for a card's corner: "A", "2" to "10", "J", "Q", "K".
QString GetCardRanktext(int rank);
QString GetCardRankVal(int rank);

// The theme's parts for cards drawn from them. A missing entry gives no picture, and a clear tint.
QString GetCardSuitSplitDesign(const CardAssets& theme, CardSuit suit);
QString GetCardRankSplitDesign(const CardAssets& theme, int rank);
QColor GetCardSuitColor(const CardAssets& theme, CardSuit suit);
// As the corner shows it: a 10 as the theme's sign for it, where it has one.
QString GetCardRankCustomText(const CardAssets& theme, int rank);
// Black for clubs and spades, red for the others.
QColor GetCardRankColor(const CardAssets& theme, CardSuit suit);
QColor GetCardSuitFontColor(const CardAssets& theme, CardSuit suit);
// White where the theme colours its suits itself.
QColor GetCardSuitColorSuit(const CardAssets& theme, CardSuit suit);

}  // namespace rummy
