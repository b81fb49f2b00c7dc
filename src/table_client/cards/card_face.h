// How a card is drawn and read out.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "table_core/rules/card.h"

namespace rummy {

// Made without a card, it is the back.
struct CardFace {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QString picture MEMBER picture)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(bool marked MEMBER marked)
  Q_PROPERTY(bool suitHidden MEMBER suitHidden)

 public:
  QString picture = "cards/back";
  QString name = "Face-down card";
  bool marked = false;  // Wild by its rank. A printed joker needs no mark.
  // A wild card shows the mark where its large suit would be; court cards have none.
  bool suitHidden = false;

  bool operator==(const CardFace&) const = default;
};

// Until the joker is cut, only printed jokers are wild.
inline constexpr int kNoWildRank = 0;

CardFace FaceOf(const CardData& card, int wild_rank);

// The text for a card's corner: "A", "2" to "10", "J", "Q", "K".
QString GetCardRanktext(int rank);

}  // namespace rummy
