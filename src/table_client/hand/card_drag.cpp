/*
 * Runs the drag of one hand card, from Begin through MoveTo to Release or Cancel. While it lasts,
 * held_ keeps the card, the grip, the last pointer and the target, which is a place in the row, a
 * slot or nothing. The hand's own arrangement stays untouched: Preview works out the row as it
 * would be, and the hand is laid out from that. Only on release does the preview become the hand's
 * order, or the card go to the controls as a discard or finish.
 */
#include "table_client/hand/card_drag.h"

#include "foundation/utils/common_functions.h"
#include "table_client/hand/row_layout.h"
#include "table_client/table_layout.h"

namespace rummy {
namespace {

constexpr int kAboveEveryCard = 1000;
constexpr double kRowMiddle = layout::kHandTop + layout::kHandCard.height() / 2;

// Goes by the pointer, not by the card's middle; where the two targets overlap, the open pile
// wins.
std::optional<SlotType> SlotUnder(QPointF pointer) {
  const auto hits = [&](QRectF slot) {
    return layout::Around(slot.center(), layout::kPileTarget).contains(pointer);
  };
  if (hits(layout::kOpenPile)) return SlotType::OpenPile;
  if (hits(layout::kFinishSlot)) return SlotType::Finish;
  return std::nullopt;
}

}  // namespace

CardDrag::CardDrag(engine::Scene& scene, HandCardManager& hand, HandControls& controls)
    : ViewModel(scene), hand_(hand), controls_(controls) {
  // A hand about to be replaced ends the drag, while a change in the controls only has it checked
  // and aimed again.
  connect(&hand, &HandCardManager::Replacing, this, &CardDrag::Cancel);
  connect(&controls, &HandControls::Changed, this, &CardDrag::Resume);
  connect(this, &CardDrag::OnItemDragStartEvent, &hand, &HandCardManager::OnAnyItemDragStart);
  connect(this, &CardDrag::OnItemDragEndEvent, &controls, &HandControls::OnAnyItemDragEnd);
}

void CardDrag::Begin(int id, QPointF pointer) {
  if (held_ || !controls_.CanArrange() || !hand_.arrangement().Find(id)) return;
  if (!hand_.CanCardSelectOrDrag(id)) return;
  // The offset from pointer to card centre, added back on each move so the card does not jump: a
  // centre at 500, 600 gripped at 480, 590 gives 20, 10.
  const QPointF grip = hand_.SpriteOf(id).place().center() - pointer;
  held_ = Held{id, grip, pointer};
  OnItemDragBegin();
  Q_EMIT OnItemDragStartEvent(id);
  MoveTo(pointer);
}

void CardDrag::MoveTo(QPointF pointer) {
  if (!held_) return;
  held_->pointer = pointer;
  const QPointF middle = pointer + held_->grip;
  const std::optional<SlotType> slot = SlotUnder(pointer);
  const bool near_row = std::abs(middle.y() - kRowMiddle) < StaticStrings::DRAG_YMIN_OFFSET_OVERLAY;

  CardSprite& sprite = hand_.SpriteOf(held_->id);
  // The open pile takes a card at its own size when a discard is due, the finish slot always or,
  // where the table says so, likewise only then.
  const bool shrunk =
      slot && (controls_.CanPut() || (slot == SlotType::Finish && !shrinks_only_when_due_));
  sprite.SetLayer(kAboveEveryCard);
  sprite.MoveTo(layout::Around(middle, shrunk ? layout::kPileCard : layout::kHandCard));

  // A slot takes precedence over the row, even when the card's middle is near enough to the row to
  // count.
  if (slot || !near_row) return OnPointerExit();
  OnPointerEnter(NearestPlace(hand_.arrangement(), held_->id, middle.x()));
}

void CardDrag::UpdateRefHolder(RowPlace group, bool isPointerOnDrop) {
  if (!held_) return;
  // A card let go on the bare table is a discard too.
  if (!isPointerOnDrop) return Aim(SlotUnder(held_->pointer).value_or(SlotType::OpenPile));
  Aim(group);
}

void CardDrag::ResetDummyCards() {
  if (!held_ || !PlaceInRow()) return;
  held_->target.reset();
  hand_.Lift(held_->id, hand_.arrangement());
  Q_EMIT Changed();
}

void CardDrag::Aim(Target target) {
  // Pointer moves that keep the same target stop here, so the row is laid out again only when the
  // gap moves.
  if (std::exchange(held_->target, target) == target) return;
  hand_.Lift(held_->id, Preview());
  Q_EMIT Changed();
}

void CardDrag::Release() {
  if (!held_) return;
  // Taken while the card is still held, because Preview reads the target from held_.
  const Arrangement preview = Preview();
  // The drag is over before any signal goes out, so a Cancel or Resume set off by the release
  // finds nothing held and returns.
  const Held held = *std::exchange(held_, std::nullopt);
  Q_EMIT Changed();
  Q_EMIT OnItemDragEndEvent(held.id);
  OnItemDragEnd(held, preview);
}

void CardDrag::OnItemDragEnd(const Held& held, const Arrangement& preview) {
  const auto* slot = held.target ? std::get_if<SlotType>(&*held.target) : nullptr;
  if (slot) {
    *slot == SlotType::Finish ? controls_.OnFinishBtnOrDroppedCard(held.id)
                              : controls_.OnDiscardBtnOrDroppedCard(held.id, false);
    ResetDummyCards();
    return hand_.ResetHandCardPositions();
  }
  // With no target the preview is the hand's unchanged order, so the card goes back where it was.
  OnDrop(preview);
}

void CardDrag::OnDrop(const Arrangement& preview) {
  // Only the networked edition's hand takes up its groups again after a card is let go in it.
  const auto* common = scene().Find<CommonFunctions>();
  // A scene without the settings object counts as the networked edition.
  hand_.Settle(preview, !common || common->currentGame == GameName::ORLENTA);
}

void CardDrag::Cancel() {
  const std::optional<Held> held = std::exchange(held_, std::nullopt);
  if (!held) return;
  Q_EMIT Changed();
  Q_EMIT OnItemDragEndEvent(held->id);
  // Settles on the hand's own order, not the preview, so the card returns to the place it was
  // lifted from.
  hand_.Settle(hand_.arrangement());
}

QRectF CardDrag::placeholder() const {
  const RowPlace* place = PlaceInRow();
  return place ? RowLayout(Preview()).CardRect(*place) : QRectF();
}

QRectF CardDrag::newGroup() const {
  if (!held_ || !OffersNewGroup(hand_.arrangement(), held_->id)) return {};
  const Arrangement preview = Preview();
  // One group more than the hand means the card already aims at the spare place, where the
  // placeholder is drawn instead.
  const bool opened = preview.GroupCount() > hand_.arrangement().GroupCount();
  return opened ? QRectF() : RowLayout(preview).SpareRect();
}

bool CardDrag::AimsAt(SlotType slot) const {
  // Over the bare table the target can be the open pile as well, so this can hold away from the
  // pile itself.
  return held_ && held_->target == Target(slot) && controls_.CanPut();
}

const RowPlace* CardDrag::PlaceInRow() const {
  return held_ && held_->target ? std::get_if<RowPlace>(&*held_->target) : nullptr;
}

Arrangement CardDrag::Preview() const {
  const RowPlace* place = PlaceInRow();
  return place ? hand_.arrangement().WithCardAt(held_->id, *place) : hand_.arrangement();
}

// The hand or the turn has changed under the drag.
void CardDrag::Resume() {
  if (!held_) return;
  if (!controls_.CanArrange() || !hand_.arrangement().Find(held_->id)) return Cancel();
  // Forgets the old target so that the move below aims afresh; an equal target would make Aim
  // return without laying out the changed hand.
  held_->target.reset();
  MoveTo(held_->pointer);
}

}  // namespace rummy
