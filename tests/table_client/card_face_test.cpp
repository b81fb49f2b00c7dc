// Cards drawn from a theme: whole pictures, or parts laid on the theme's blank front.
#include "table_client/cards/card_face.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

#include "support/cards.h"
#include "support/test_scene.h"
#include "table_client/cards/card_sprite.h"

namespace rummy::test {
namespace {

// The shipped pictures, with the suits that a card can be drawn from.
CardAssets SplitTheme() {
  CardAssets theme;
  // The Joker entry gives the picture of the wild mark, not a suit of its own.
  theme.splitDesignSuits = {{int(CardSuit::Clubs), "suit_clubs", Qt::darkGreen},
                            {int(CardSuit::Diamonds), "suit_diamonds", Qt::blue},
                            {int(CardSuit::Hearts), "suit_hearts", Qt::red},
                            {int(CardSuit::Spade), "suit_spades", Qt::black},
                            {int(CardSuit::Joker), "wild_mark", Qt::white}};
  // Only the jack has a court picture, so a queen from this theme has an empty one.
  theme.splitDesignRanks = {{int(CardRankDesignEnum::JACK), "court_jack"}};
  return theme;
}

TEST(CardFaceTest, ACardDrawnFromPartsTakesEachFromTheTheme) {
  const CardAssets theme = SplitTheme();
  CardAssets no_ten_sign = theme;
  // SplitTheme leaves this sign at its default, which writes a ten as "=". Without it the rank is
  // spelled out as "10".
  no_ten_sign.charcTenAltValue.clear();
  const struct {
    const char* card;
    // A reference, so both themes have to outlive the table of cases.
    const CardAssets& theme;
    const char* rank;
    const char* suit;
    const char* court;
    QColor colour;
  } cases[] = {
      {"10H", theme, "=", "cards/suit_hearts", "", Qt::red},
      {"10H", no_ten_sign, "10", "cards/suit_hearts", "", Qt::red},
      {"JC", theme, "J", "cards/suit_clubs", "cards/court_jack", Qt::black},
      {"QS", theme, "Q", "cards/suit_spades", "", Qt::black},
      {"AD", theme, "A", "cards/suit_diamonds", "", Qt::red},
  };
  for (const auto& [card, from, rank, suit, court, colour] : cases) {
    const CardFace face = FaceOf(Card(card), kNoWildRank, from);
    EXPECT_TRUE(face.split) << card;
    EXPECT_EQ(face.picture, "cards/blank") << card;
    EXPECT_EQ(face.rankText, rank) << card;
    EXPECT_EQ(face.suitPicture, suit) << card;
    EXPECT_EQ(face.courtPicture, court) << card;
    // The mark's picture is named even for a card that is not wild; whether it shows is a separate
    // matter.
    EXPECT_EQ(face.markPicture, "cards/wild_mark") << card;
    // The theme has blue diamonds and dark green clubs, yet the ranks are expected in red and
    // black. A rank's colour therefore does not come from its suit's entry.
    EXPECT_EQ(face.rankColor, colour) << card;
  }
  EXPECT_EQ(FaceOf(Card("10H"), kNoWildRank, theme).suitTint, QColor(Qt::red));
  // The second argument is the wild rank, so 5 makes the five of clubs wild.
  EXPECT_TRUE(FaceOf(Card("5C"), 5, theme).suitHidden) << "a wild card shows its mark instead";
}

TEST(CardFaceTest, AThemeWithoutSuitsDrawsEachCardAsAPictureOfItsOwn) {
  // Default assets list no split suits, and that alone turns `split` off. The picture is then
  // named after suit and rank.
  const CardFace ten = FaceOf(Card("10H"), kNoWildRank, CardAssets());
  EXPECT_FALSE(ten.split);
  EXPECT_EQ(ten.picture, "cards/hearts_10");
}

TEST(CardFaceTest, ASuitColouredThemeHasWhiteSuitsAndAMissingSuitNoTint) {
  CardAssets theme = SplitTheme();
  EXPECT_EQ(GetCardSuitColorSuit(theme, CardSuit::Hearts), QColor(Qt::red));
  EXPECT_EQ(GetCardSuitColorSuit(theme, CardSuit::Spade), QColor(Qt::black));
  // The flag overrides the entry's colour: spades were black a line ago and are now white.
  theme.isSuitColoredDesign = true;
  EXPECT_EQ(GetCardSuitColorSuit(theme, CardSuit::Spade), QColor(Qt::white));
  theme.splitDesignSuits.clear();
  // With no entry for the suit the colour is fully transparent and the design's name empty, so a
  // caller gets a usable value and not a failure.
  EXPECT_EQ(GetCardSuitColor(theme, CardSuit::Spade).alpha(), 0);
  EXPECT_EQ(GetCardSuitSplitDesign(theme, CardSuit::Spade), "");
}

TEST(CardFaceTest, AFlipRunsOneAtATimeAndATurnDownShowsTheFrontUntilItIsEdgeOn) {
  CardSprite sprite;
  const CardFace king = FaceOf(Card("KD"), kNoWildRank, CardAssets());
  const CardFace queen = FaceOf(Card("QD"), kNoWildRank, CardAssets());
  sprite.Show(BackOf(CardAssets()), {});
  // One spy counts flips to the front, the other turns to the back.
  QSignalSpy ups(&sprite, &CardSprite::flipped);
  QSignalSpy downs(&sprite, &CardSprite::turnedDown);

  sprite.ToFront(king);
  // The flip to the king is still running, so this call changes the face but starts nothing. The
  // ToBack after it is dropped altogether.
  sprite.ToFront(queen);
  sprite.ToBack(BackOf(CardAssets()));
  EXPECT_EQ(ups.count(), 1) << "no second flip while one runs";
  EXPECT_EQ(downs.count(), 0);
  EXPECT_EQ(sprite.face(), queen) << "the new card is drawn at once";

  // The sprite stays in its flip until it is told that the flip ended, so the test has to say so
  // before the next turn can start.
  sprite.FlipEnded();
  sprite.ToBack(BackOf(CardAssets()));
  // A second turn down during the first is ignored, which keeps the count at one.
  sprite.ToBack(BackOf(CardAssets()));
  EXPECT_EQ(downs.count(), 1);
  EXPECT_TRUE(sprite.isFlipActive());
  EXPECT_EQ(sprite.face(), queen) << "the front turns away first";
  // This one call both swaps in the back and ends the flip; no FlipEnded is needed after it.
  sprite.FrontTurnedAway();
  EXPECT_FALSE(sprite.isFlipActive());
  EXPECT_EQ(sprite.face(), BackOf(CardAssets()));

  // The second flip up. It is never ended, so the third would be swallowed if hiding and showing
  // the sprite did not release it.
  sprite.ToFront(king);
  sprite.Hide();
  sprite.Show(queen, {});
  sprite.ToFront(king);
  EXPECT_EQ(ups.count(), 3) << "a card shown again starts without a flip held over";
}

TEST(CardFaceTest, ACardPutAwayShowsABlankBackAndTakesItsNextFlip) {
  CardSprite sprite;
  const CardFace king = FaceOf(Card("KD"), kNoWildRank, CardAssets());
  sprite.Show(king, {10, 20, 30, 40}, 5);
  // Only the size changes, from 30 by 40 to 60 by 80; the corner at 10, 20 and the tilt stay.
  sprite.SetCardSize(60, 80);
  EXPECT_EQ(sprite.GetFrontCardRect(), QRectF(10, 20, 60, 80));
  EXPECT_EQ(sprite.tilt(), 5);

  QSignalSpy ups(&sprite, &CardSprite::flipped);
  sprite.ToFront(king);
  // Called in the middle of a flip on purpose: it has to hide the card, empty its face and drop
  // the flip, or the next ToFront would not be counted.
  sprite.DisableThisCard();
  EXPECT_FALSE(sprite.IsShown());
  EXPECT_FALSE(sprite.isFlipActive());
  EXPECT_EQ(sprite.face(), CardFace());
  sprite.ToFront(king);
  EXPECT_EQ(ups.count(), 2);
}

// A card is drawn with its owner's wild rank: marked at once, or plain under a flip until the mark
// is asked for; a blank card only ever shows the back.
TEST(CardFaceTest, ACardGivenToASpriteIsDrawnWithItsOwnersWildRank) {
  TestScene world;
  int wild_rank = 5;
  CardSprite sprite;
  // The sprite follows `wild_rank` itself and not its value at this moment, as the change to 7
  // further down shows. The variable must therefore outlive the sprite's use of it.
  sprite.DrawIn(world.scene, wild_rank);
  QSignalSpy glows(&sprite, &CardSprite::highlighted);
  QSignalSpy ups(&sprite, &CardSprite::flipped);
  const auto plain = [](const char* card) { return FaceOf(Card(card), kNoWildRank, CardAssets()); };

  // The second argument asks for a flip, the third for the mark during that flip, and the fourth
  // for a glow.
  sprite.SetCardModel(Card("5H"), false);
  EXPECT_EQ(sprite.GetCardData(), Card("5H"));
  EXPECT_TRUE(sprite.face().marked);
  EXPECT_TRUE(sprite.face().suitHidden);
  sprite.SetCardModel(Card("JK"), false, false, true);
  EXPECT_FALSE(sprite.face().marked) << "a printed joker needs no mark";
  EXPECT_EQ(glows.count(), 1) << "but glows when asked to";
  // A glow is asked for here too, but a six is neither wild nor a joker, so the count stays at
  // one.
  sprite.SetCardModel(Card("6H"), false, false, true);
  EXPECT_EQ(glows.count(), 1);
  EXPECT_EQ(ups.count(), 0);

  sprite.SetCardModel(Card("5D"), true);
  EXPECT_EQ(sprite.face(), plain("5D")) << "turned up plain";
  sprite.ShowCutJoker(false);
  EXPECT_TRUE(sprite.face().marked);
  sprite.FlipEnded();
  // The third argument puts the mark on from the start of the flip, where the five of diamonds
  // above had to wait for ShowCutJoker.
  sprite.SetCardModel(Card("5C"), true, true);
  EXPECT_TRUE(sprite.face().marked);
  EXPECT_EQ(glows.count(), 2);
  sprite.SetCardModel(Card("7C"), true);
  EXPECT_EQ(sprite.face(), plain("7C")) << "drawn at once while a flip runs";
  // The fives of diamonds and clubs made the two flips; the seven came while the second was
  // running and added none.
  EXPECT_EQ(ups.count(), 2);

  sprite.FlipEnded();
  // Flip, mark and glow are all asked for, and a blank card takes none of them: both counts stay
  // at two.
  sprite.SetCardModel(CardData{}, true, true, true);
  EXPECT_EQ(sprite.face(), BackOf(CardAssets()));
  EXPECT_EQ(ups.count(), 2);
  EXPECT_EQ(glows.count(), 2);

  wild_rank = 7;
  // The same seven was drawn plain above, while the wild rank was 5.
  sprite.SetCardModel(Card("7C"), false);
  EXPECT_TRUE(sprite.face().marked) << "the owner's wild rank as it is now";
  sprite.ShowBackImage();
  EXPECT_EQ(sprite.face(), BackOf(CardAssets()));
  // Placing the sprite also shows it, with the whole rectangle taken over as its place.
  sprite.UpdateParentHolder({10, 20, 164, 232}, 4);
  EXPECT_TRUE(sprite.IsShown());
  EXPECT_EQ(sprite.place(), QRectF(10, 20, 164, 232));
  sprite.DisableThisCard();
  // Putting the card away clears its data as well as its picture, so no old card can be read from
  // a hidden sprite.
  EXPECT_EQ(sprite.GetCardData(), CardData{});
  EXPECT_FALSE(sprite.IsShown());
}

}  // namespace
}  // namespace rummy::test
