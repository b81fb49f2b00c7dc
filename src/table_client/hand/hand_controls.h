// The moves that the hand offers, by button or on the piles, and their way to the table.
#pragma once

#include "table_client/hand/hand_card_manager.h"
#include "table_client/hand/hand_table.h"
#include "table_core/state/payloads.h"

namespace rummy {

struct MoveOffer {
  Move move = Move::None;
  bool open_card_allowed = true;  // False under a wild card that may not be picked.
  bool drop_allowed = true;       // False at a table that knows no drop.
  QString drop_value{};

  bool operator==(const MoveOffer&) const = default;
};

class HandControls : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
  Q_PROPERTY(bool canArrange READ CanArrange NOTIFY Changed)
  Q_PROPERTY(bool dulled READ IsDulled NOTIFY Changed)
  Q_PROPERTY(bool canPick READ CanPick NOTIFY Changed)
  Q_PROPERTY(bool canPickOpen READ CanPickOpen NOTIFY Changed)
  Q_PROPERTY(bool canPut READ CanPut NOTIFY Changed)
  Q_PROPERTY(bool canPutSelected READ CanPutSelected NOTIFY Changed)
  Q_PROPERTY(bool canDeclare READ CanDeclare NOTIFY Changed)
  Q_PROPERTY(bool canDrop READ CanDrop NOTIFY Changed)
  Q_PROPERTY(QString dropValue READ dropValue NOTIFY Changed)
  // The strength of the glow that invites a pick from the piles: 0 to 1 and back, in 2 s each way.
  Q_PROPERTY(double pulse READ pulse NOTIFY PulseChanged)

 public:
  HandControls(engine::Scene& scene, HandCardManager& hand, HandTable& table);

  // The buttons, the piles and the hand take the state of the move offered.
  void Offer(MoveOffer offer);
  // Hides the buttons and the labels, and the hand may no longer be arranged, until the next hand.
  void HideAllBtns();
  // The buttons show again for the moves offered.
  void EnableCardBtns();
  // The hand has changed: Discard and Finish answer its selection again.
  void ReSetDiscardBut();
  Move move() const { return offer_.move; }

  // The piles may be picked from, and Drop pressed where the table knows a drop.
  void ToggleCardPicked(bool value);
  void ToggleDrop(bool value) { Set(drop_, value); }
  // Discard and Finish, which besides want a card taken and one selected. Once off, they wait
  // for the selection or the move to change.
  void ToggleFinishNDiscard(bool value) { Set(finish_n_discard_, value); }
  // Declare in place of Finish.
  void ToggleDeclareButton(bool value) { Set(declare_, value); }
  // Whether the cards answer taps and drags, and whether they lie dulled.
  void ToggleHandCardDisable(bool active, bool showBlock);
  // A hand that is out of the round: nothing to pick, and dulled.
  void DullCards();
  // A card that the hand holds beyond its size leaves it, and Discard and Finish go off.
  void OnRemoveExtraCard(CardId id);
  // Once a drag ends, the piles may be picked from again where a pick is due.
  void OnAnyItemDragEnd(int /*id*/) { ToggleCardPicked(move() == Move::Pick && !IsDulled()); }
  // There is nothing to point out where a taken card may go: the piles show it as the card comes.
  void HighlightSlotToPutCards() {}

  bool IsShown() const { return move() != Move::None && !buttons_hidden_; }
  bool IsDulled() const { return blocked_; }
  bool CanArrange() const { return IsShown() && active_; }
  bool CanPick() const { return card_picked_; }
  bool CanPickOpen() const { return CanPick() && offer_.open_card_allowed; }
  bool CanPut() const { return move() == Move::Put; }
  bool CanPutSelected() const {
    return CanPut() && hand_.selection().size() == 1 && finish_n_discard_;
  }
  bool CanDeclare() const { return declare_; }
  bool CanDrop() const { return drop_ && offer_.drop_allowed; }
  const QString& dropValue() const { return offer_.drop_value; }
  double pulse() const { return pulse_; }

  Q_INVOKABLE void GetCardFromOpenDeck();
  Q_INVOKABLE void GetCardFromClosedDeck();
  Q_INVOKABLE void OnDiscardBtnClicked();
  Q_INVOKABLE void OnFinishBtnClicked();
  // Asks first, and drops on yes.
  Q_INVOKABLE void OnDropBtnClicked();
  // Drop goes off, and the hand is dulled once the table takes the drop.
  void DropConfirm();
  Q_INVOKABLE void OnAutoDropBtnClicked();
  // The card stays in the hand unless the table accepts it.
  void Put(CardId id, SlotType slot);
  // A discard is never held back: the table sends it at once.
  void OnDiscardBtnOrDroppedCard(CardId id, bool /*delay*/) { Put(id, SlotType::OpenPile); }
  void OnFinishBtnOrDroppedCard(CardId id) { Put(id, SlotType::Finish); }

 Q_SIGNALS:
  // The card has left the hand, from where the player held it.
  void CardPut(const rummy::CardData& card, rummy::SlotType slot, QRectF from);
  void PulseChanged();

 private:
  // Whether a press of Discard or Finish goes on with the one selected card.
  bool PressPut();
  void ApplyOffer();
  void Arrangeable();
  engine::Routine Pulse();
  void SetPulse(double strength);

  HandCardManager& hand_;
  HandTable& table_;
  MoveOffer offer_;
  bool card_picked_ = false;
  bool drop_ = false;
  bool finish_n_discard_ = true;
  bool declare_ = false;
  bool active_ = true;
  bool blocked_ = false;
  bool buttons_hidden_ = false;
  engine::TaskHandle pulsing_;
  double pulse_ = 0;
};

}  // namespace rummy
