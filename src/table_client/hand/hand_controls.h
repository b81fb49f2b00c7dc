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

  void Offer(MoveOffer offer);
  // Hides the buttons and the labels, and the hand may no longer be arranged, until the next hand.
  void HideAllBtns();
  // The buttons show again for the moves offered.
  void EnableCardBtns();
  // The hand has changed: Discard and Finish answer its selection again.
  void ReSetDiscardBut();
  Move move() const { return offer_.move; }

  bool IsShown() const { return move() != Move::None && !buttons_hidden_; }
  bool IsDulled() const { return move() == Move::Out; }
  bool CanArrange() const { return IsShown() && !IsDulled(); }
  bool CanPick() const { return move() == Move::Pick; }
  bool CanPickOpen() const { return CanPick() && offer_.open_card_allowed; }
  bool CanPut() const { return move() == Move::Put; }
  // Once pressed, Discard and Finish wait for the selection or the move to change.
  bool CanPutSelected() const { return CanPut() && hand_.selection().size() == 1 && !put_pressed_; }
  bool CanDeclare() const { return move() == Move::Declare; }
  bool CanDrop() const { return CanPick() && offer_.drop_allowed; }
  const QString& dropValue() const { return offer_.drop_value; }
  double pulse() const { return pulse_; }

  Q_INVOKABLE void GetCardFromOpenDeck();
  Q_INVOKABLE void GetCardFromClosedDeck();
  Q_INVOKABLE void OnDiscardBtnClicked();
  Q_INVOKABLE void OnFinishBtnClicked();
  Q_INVOKABLE void OnDropBtnClicked();
  Q_INVOKABLE void OnDeclareBtnClicked();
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
  void Arrangeable();
  engine::Routine Pulse();
  void SetPulse(double strength);

  HandCardManager& hand_;
  HandTable& table_;
  MoveOffer offer_;
  bool put_pressed_ = false;
  bool buttons_hidden_ = false;
  engine::TaskHandle pulsing_;
  double pulse_ = 0;
};

}  // namespace rummy
