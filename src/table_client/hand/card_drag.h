// Dragging a card of the hand: along the row, onto a pile, or out onto the table. The card stays
// in the arrangement until it is let go, so nothing that happens meanwhile can lose or double it.
#pragma once

#include "table_client/hand/hand_controls.h"

namespace rummy {

class CardDrag : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The dragged card, or -1.
  Q_PROPERTY(int card READ card NOTIFY Changed)
  // Each is empty while there is none.
  Q_PROPERTY(QRectF placeholder READ placeholder NOTIFY Changed)
  Q_PROPERTY(QRectF newGroup READ newGroup NOTIFY Changed)
  Q_PROPERTY(bool aimsAtOpenPile READ AimsAtOpenPile NOTIFY Changed)
  Q_PROPERTY(bool aimsAtFinishSlot READ AimsAtFinishSlot NOTIFY Changed)

 public:
  CardDrag(engine::Scene& scene, HandCardManager& hand, HandControls& controls);

  // Points are the pointer's, on the table.
  // Whether the finish slot, like the open pile, shrinks a card over it only while a put is due.
  void SetShrinksOnlyWhenDue(bool only) { shrinks_only_when_due_ = only; }

  Q_INVOKABLE void Begin(int id, QPointF pointer);
  Q_INVOKABLE void MoveTo(QPointF pointer);
  Q_INVOKABLE void Release();
  Q_INVOKABLE void Cancel();
  // Shows the placeholder at that place in the row, or with `isPointerOnDrop` false hides it: the
  // card then aims at the slot under it, or at the bare table.
  void UpdateRefHolder(RowPlace group, bool isPointerOnDrop);
  // The placeholder is hidden, and the row lies as it did before the drag.
  void ResetDummyCards();
  // The dragged card comes over the row at that place, or leaves it.
  void OnPointerEnter(RowPlace place) { UpdateRefHolder(place, true); }
  void OnPointerExit() { UpdateRefHolder({}, false); }

  int card() const { return held_ ? held_->id : -1; }
  QRectF placeholder() const;
  QRectF newGroup() const;
  bool AimsAtOpenPile() const { return AimsAt(SlotType::OpenPile); }
  bool AimsAtFinishSlot() const { return AimsAt(SlotType::Finish); }

 Q_SIGNALS:
  void OnItemDragStartEvent(int id);
  void OnItemDragEndEvent(int id);

 private:
  // A place in the row, or the slot that would get the card.
  using Target = std::variant<RowPlace, SlotType>;

  struct Held {
    CardId id;
    QPointF grip;  // From the pointer to the middle of the card.
    QPointF pointer;
    std::optional<Target> target{};
  };

  // A card needs nothing more at the start of its drag.
  void OnItemDragBegin() {}
  // The card let go: discarded on a pile or the bare table when that is due, else back in the row.
  void OnItemDragEnd(const Held& held, const Arrangement& preview);
  // The card let go over the row takes the placeholder's place.
  void OnDrop(const Arrangement& preview);
  void Aim(Target target);
  bool AimsAt(SlotType slot) const;
  const RowPlace* PlaceInRow() const;
  Arrangement Preview() const;
  void Resume();

  HandCardManager& hand_;
  HandControls& controls_;
  std::optional<Held> held_;
  bool shrinks_only_when_due_ = false;
};

}  // namespace rummy
