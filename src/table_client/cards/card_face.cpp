/*
 * Turns a card and a theme into a CardFace, a plain value naming the pictures, texts and colours
 * to draw. FaceOf has three outcomes: the printed joker, the back for whatever lies outside the
 * pack, and a suited card. A suited card is one whole picture unless the theme lists suit parts;
 * then it is put together from the lookups further down. The overloads that take a scene fetch its
 * theme through CardThemeOf and pass it on. No state is kept here, so a change of theme shows only
 * in faces built afterwards.
 */
#include "table_client/cards/card_face.h"

#include "foundation/utils/common_functions.h"

namespace rummy {
namespace {

// Above it, a card is a court card, drawn with a picture in place of its large suit.
constexpr int kHighestNumber = 10;

// The empty name for any other suit is what tells FaceOf that the card is not a suited one.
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

CardFace BackOf(const CardAssets& theme) {
  return {.theme = theme.pictures, .picture = theme.Picture("back")};
}

CardFace FaceOf(const CardData& card, int wild_rank, const CardAssets& theme) {
  // Tested before the suit's name, because the joker has none and would otherwise come out as a
  // back.
  if (card.suitCard == CardSuit::Joker) {
    return {.theme = theme.pictures, .picture = theme.Picture("joker"), .name = "Joker"};
  }
  const QString suit = SuitName(card.suitCard);
  if (suit.isEmpty() || card.rankCard < kAce || card.rankCard > kKing) return BackOf(theme);
  const bool wild = card.IsJokerCard(wild_rank);
  // With 7 as the wild rank, the 7 of hearts gets the picture "hearts_7", the name "7 of hearts,
  // wild" and a hidden suit; a wild queen is marked but her picture stays uncovered.
  CardFace face{.theme = theme.pictures,
                .picture = theme.Picture(QString("%1_%2").arg(suit).arg(card.rankCard)),
                .name = GetCardRanktext(card.rankCard) + " of " + suit + (wild ? ", wild" : ""),
                .marked = wild,
                .suitHidden = wild && card.rankCard <= kHighestNumber};
  if (theme.splitDesignSuits.empty()) return face;

  // An empty name stays empty instead of becoming a path in the theme's folder, so a missing part
  // can still be told from a present one.
  const auto part = [&theme](const QString& name) {
    return name.isEmpty() ? name : theme.Picture(name);
  };
  face.split = true;
  face.picture = theme.Picture("blank");
  face.suitPicture = part(GetCardSuitSplitDesign(theme, card.suitCard));
  face.courtPicture = part(GetCardRankSplitDesign(theme, card.rankCard));
  // The wild mark is stored among the suit parts, under the joker's suit.
  face.markPicture = part(GetCardSuitSplitDesign(theme, CardSuit::Joker));
  face.rankText = GetCardRankCustomText(theme, card.rankCard);
  face.rankColor = GetCardRankColor(theme, card.suitCard);
  face.suitTint = GetCardSuitColor(theme, card.suitCard);
  face.font = theme.GetFont();
  // Replaces the value set above: drawn from parts, a wild court card has its suit hidden too.
  face.suitHidden = wild;
  return face;
}

CardAssets CardThemeOf(const engine::Scene& scene) {
  const auto* settings = scene.Find<CommonFunctions>();
  return settings ? settings->currentPlayingCards : CardAssets();
}

CardFace BackOf(const engine::Scene& scene) {
  return BackOf(CardThemeOf(scene));
}

CardFace FaceOf(const engine::Scene& scene, const CardData& card, int wild_rank) {
  return FaceOf(card, wild_rank, CardThemeOf(scene));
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
  // Ranks without a letter, such as 2 to 10, fall through the switch to their number.
  return QString::number(rank);
}

QString GetCardRankVal(int rank) {
  return GetCardRanktext(rank);
}

QString GetCardSuitSplitDesign(const CardAssets& theme, CardSuit suit) {
  const auto found =
      std::ranges::find(theme.splitDesignSuits, static_cast<int>(suit), &SplitDesignSuit::cardSuit);
  return found == theme.splitDesignSuits.end() ? QString() : found->cardImage;
}

QString GetCardRankSplitDesign(const CardAssets& theme, int rank) {
  const auto found =
      std::ranges::find(theme.splitDesignRanks, rank, &SplitDesignRank::cardRankDesign);
  return found == theme.splitDesignRanks.end() ? QString() : found->cardImage;
}

QColor GetCardSuitColor(const CardAssets& theme, CardSuit suit) {
  const auto found =
      std::ranges::find(theme.splitDesignSuits, static_cast<int>(suit), &SplitDesignSuit::cardSuit);
  return found == theme.splitDesignSuits.end() ? QColor::fromRgbF(0, 0, 0, 0) : found->cardColor;
}

QString GetCardRankCustomText(const CardAssets& theme, int rank) {
  constexpr int kTen = 10;
  if (rank == kTen && !theme.charcTenAltValue.isEmpty()) return theme.charcTenAltValue;
  return GetCardRanktext(rank);
}

QColor GetCardRankColor(const CardAssets& theme, CardSuit suit) {
  // The joker's suit also gets the red colour, as does any value other than the two black suits.
  return suit == CardSuit::Clubs || suit == CardSuit::Spade ? theme.blackColor : theme.redColor;
}

QColor GetCardSuitFontColor(const CardAssets& theme, CardSuit suit) {
  return GetCardRankColor(theme, suit);
}

QColor GetCardSuitColorSuit(const CardAssets& theme, CardSuit suit) {
  return theme.isSuitColoredDesign ? QColor(Qt::white) : GetCardRankColor(theme, suit);
}

}  // namespace rummy
