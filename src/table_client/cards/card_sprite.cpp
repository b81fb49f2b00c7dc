/*
 * Keeps the state of one card (face, place, tilt, layer, shown or not) and signals each change for
 * the drawing to animate. The stored place is the target, set at once, while the signal carries
 * the time to get there. A single flag guards flips: ToFront and ToBack raise it, and the
 * drawing's callbacks or ResetCard lower it. If it were never lowered, later flips would not be
 * signalled.
 */
#include "table_client/cards/card_sprite.h"

namespace rummy {

void CardSprite::DrawIn(const engine::Scene& scene, const int& wild_rank) {
  scene_ = &scene;
  wild_rank_ = &wild_rank;
}

void CardSprite::Show(const CardFace& face, QRectF place, double tilt) {
  SetFace(face);
  UpdateParentHolder(place, tilt);
}

void CardSprite::UpdateParentHolder(QRectF place, double tilt) {
  // Comes before the card is marked shown, so that MoveTo signals even when the place is the one
  // it last had.
  MoveTo(place, {}, tilt);
  if (std::exchange(shown_, true)) return;
  ResetCard();
  Q_EMIT ShownChanged();
}

void CardSprite::Hide() {
  if (std::exchange(shown_, false)) Q_EMIT ShownChanged();
}

void CardSprite::MoveTo(QRectF place, Motion motion, double tilt) {
  // A repeated target is dropped, so laying out the same row again does not restart a motion under
  // way.
  if (shown_ && place == place_ && tilt == tilt_) return;
  place_ = place;
  tilt_ = tilt;
  // A motion of 0.5 seconds with no resize time of its own gives 500 and 400 milliseconds.
  Q_EMIT moved(qRound(motion.seconds * 1000), motion.easing, qRound(motion.ResizeSeconds() * 1000));
}

void CardSprite::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) Q_EMIT LayerChanged();
}

void CardSprite::SetFace(const CardFace& face) {
  if (std::exchange(face_, face) != face) Q_EMIT FaceChanged();
}

CardFace CardSprite::Drawn(const CardData& card, int wild_rank) const {
  return scene_ ? FaceOf(*scene_, card, wild_rank) : FaceOf(card, wild_rank, CardAssets());
}

void CardSprite::ShowBackImage() {
  SetFace(scene_ ? BackOf(*scene_) : BackOf(CardAssets()));
}

void CardSprite::SetCardModel(const CardData& card, bool canFlipAnimate, bool canShowCutJokerAtFlip,
                              bool canHighlightCutJoker) {
  card_ = card;
  if (card.rankCard == 0) return ShowBackImage();
  if (!canFlipAnimate) {
    SetFace(Drawn(card, kNoWildRank));
    return ShowCutJoker(canHighlightCutJoker);
  }
  ToFront(Drawn(card, kNoWildRank));
  if (canShowCutJokerAtFlip) ShowCutJoker(true);
}

void CardSprite::ShowCutJoker(bool canHighlightCutJoker) {
  if (card_.rankCard == 0) return;
  // The wild rank is read through the owner's pointer at this moment; a later change shows only
  // when the card is drawn again.
  SetFace(Drawn(card_, WildRank()));
  if (canHighlightCutJoker && card_.IsJokerCard(WildRank())) SetAsHighlighCard();
}

void CardSprite::ToFront(const CardFace& face) {
  if (!std::exchange(flip_active_, true)) Q_EMIT flipped();
  SetFace(face);
}

void CardSprite::ToBack(const CardFace& back) {
  // While a flip runs the new back is dropped, not kept for later.
  if (std::exchange(flip_active_, true)) return;
  back_ = back;
  Q_EMIT turnedDown();
}

void CardSprite::ResetCard() {
  flip_active_ = false;
}

void CardSprite::DisableThisCard() {
  ResetCard();
  SetCardModel(CardData{}, false);
  Hide();
}

void CardSprite::SetCardSize(int width, int height) {
  MoveTo(QRectF(place_.topLeft(), QSizeF(width, height)), {}, tilt_);
}

void CardSprite::FlipEnded() {
  flip_active_ = false;
}

void CardSprite::FrontTurnedAway() {
  // The back turns open from here with nothing holding the next flip back.
  flip_active_ = false;
  SetFace(back_);
}

}  // namespace rummy
