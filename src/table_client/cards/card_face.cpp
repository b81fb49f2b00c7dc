#include "table_client/cards/card_face.h"

namespace rummy {
namespace {

// Above it, a card is a court card, drawn with a picture in place of its large suit.
constexpr int kHighestNumber = 10;

QString SuitName(CardSuit suit) {
  switch (suit) {
    case CardSuit::Clubs:
      return "clubs";
    case CardSuit::Diamonds:
      return "diamonds";
    case CardSuit::Hearts:
      return "hearts";
    case CardSuit::Spade:
      return "spades";
    default:
      return {};
  }
}

}  // namespace

CardFace FaceOf(const CardData& card, int wild_rank) {
  if (card.suitCard == CardSuit::Joker) return {.picture = "cards/joker", .name = "Joker"};

  const QString suit = SuitName(card.suitCard);
  if (suit.isEmpty() || card.rankCard < kAce || card.rankCard > kKing) return {};
  const bool wild = card.IsJokerCard(wild_rank);
  return {.picture = QString("cards/%1_%2").arg(suit).arg(card.rankCard),
          .name = GetCardRanktext(card.rankCard) + " of " + suit + (wild ? ", wild" : ""),
          .marked = wild,
          .suitHidden = wild && card.rankCard <= kHighestNumber};
}

QString GetCardRanktext(int rank) {
  switch (static_cast<CardRankDesignEnum>(rank)) {
    case CardRankDesignEnum::NONE:
      return "N";
    case CardRankDesignEnum::ACE:
      return "A";
    case CardRankDesignEnum::JACK:
    case CardRankDesignEnum::JOKER:
      return "J";
    case CardRankDesignEnum::QUEEN:
      return "Q";
    case CardRankDesignEnum::KINGS:
      return "K";
  }
  return QString::number(rank);
}

}  // namespace rummy
