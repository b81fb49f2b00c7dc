/*
 * Turns the move on offer into the state of the buttons, the piles and the hand, and carries the
 * player's presses to the table. `Offer` keeps the move, `ApplyOffer` sets the flags that follow
 * from it, and the getters read by QML combine the two. A press is checked against those getters
 * before it reaches the table. What needs the table's consent, such as a card leaving the hand,
 * waits in a callback.
 */
#include "table_client/hand/hand_controls.h"

#include <cmath>

namespace rummy {
namespace {

constexpr double kPulseSeconds = 2;
// Ten steps a second read as a fade, and the screen draws only those, not a frame for each that it
// could draw.
constexpr double kPulseStepSeconds = 0.1;

}  // namespace

HandControls::HandControls(engine::Scene& scene, HandCardManager& hand, HandTable& table)
    : ViewModel(scene), hand_(hand), table_(table) {
  connect(&hand, &HandCardManager::Rearranged, this, &HandControls::ReSetDiscardBut);
  connect(&hand, &HandCardManager::SelectionChanged, this, &HandControls::ReSetDiscardBut);
}

void HandControls::ReSetDiscardBut() {
  ToggleFinishNDiscard(hand_.selection().size() == 1);
  // Emitted even if the flag stays as it was: with the flag already true, selecting a first card
  // still turns `CanPutSelected` from false to true.
  Q_EMIT Changed();
}

void HandControls::Offer(MoveOffer offer) {
  // Compared before the offer is moved from. The same offer sent twice does not switch Discard and
  // Finish back on after a press.
  const bool changed = offer != offer_;
  if (changed) finish_n_discard_ = true;
  if (offer.move == Move::None) buttons_hidden_ = false;
  offer_ = std::move(offer);
  ApplyOffer();
  if (changed) Q_EMIT Changed();
  if (!CanPick()) {
    pulsing_.Stop();
    SetPulse(0);
  } else if (!pulsing_.IsRunning()) {
    tasks().Restart(pulsing_, Pulse());
  }
}

void HandControls::ApplyOffer() {
  if (move() == Move::Out) {
    DullCards();
  } else {
    ToggleHandCardDisable(true, false);
    ToggleCardPicked(move() == Move::Pick);
  }
  ToggleDeclareButton(move() == Move::Declare);
}

void HandControls::HideAllBtns() {
  if (std::exchange(buttons_hidden_, true)) return;
  ToggleCardPicked(false);
  ToggleFinishNDiscard(false);
  ToggleDeclareButton(false);
  Arrangeable();
  Q_EMIT Changed();
}

void HandControls::EnableCardBtns() {
  ApplyOffer();
  if (!std::exchange(buttons_hidden_, false)) return;
  ToggleFinishNDiscard(true);
  Q_EMIT Changed();
}

void HandControls::ToggleCardPicked(bool value) {
  Set(card_picked_, value);
  ToggleDrop(value);
}

void HandControls::ToggleHandCardDisable(bool active, bool showBlock) {
  Set(active_, active);
  Set(blocked_, showBlock);
  Arrangeable();
}

void HandControls::OnRemoveExtraCard(CardId id) {
  ToggleFinishNDiscard(false);
  hand_.Remove(id);
}

void HandControls::DullCards() {
  ToggleCardPicked(false);
  ToggleHandCardDisable(false, true);
}

void HandControls::Arrangeable() {
  hand_.SetArrangeable(CanArrange());
  if (!CanArrange()) hand_.ResetSelection();
}

engine::Routine HandControls::Pulse() {
  const double start = scene().Now();
  for (;; co_await engine::Seconds(kPulseStepSeconds)) {
    // A triangle wave taken from the clock, so late steps do not add up: 3 s after the start, the
    // phase is 1.5 and the strength 0.5.
    const double phase = std::fmod(scene().Now() - start, 2 * kPulseSeconds) / kPulseSeconds;
    SetPulse(phase <= 1 ? phase : 2 - phase);
  }
}

void HandControls::SetPulse(double strength) {
  if (pulse_ == strength) return;
  pulse_ = strength;
  Q_EMIT PulseChanged();
}

void HandControls::GetCardFromOpenDeck() {
  if (CanPick()) table_.GetCardFromOpenDeck();
}

void HandControls::GetCardFromClosedDeck() {
  if (CanPick()) table_.GetCardFromClosedDeck();
}

void HandControls::OnDropBtnClicked() {
  if (CanDrop()) table_.AskToDrop(tasks().Guard([this] { DropConfirm(); }));
}

void HandControls::DropConfirm() {
  // The answer may come after the offer has changed. Drop goes off before the table is asked, so a
  // second yes ends here.
  if (!CanDrop()) return;
  ToggleDrop(false);
  table_.SetPlayerAsDrop(tasks().Guard([this] { DullCards(); }));
}

void HandControls::OnAutoDropBtnClicked() {
  if (CanDeclare()) table_.Declare();
}

void HandControls::OnDiscardBtnClicked() {
  if (PressPut()) OnDiscardBtnOrDroppedCard(hand_.selection().front(), false);
}

void HandControls::OnFinishBtnClicked() {
  if (PressPut()) OnFinishBtnOrDroppedCard(hand_.selection().front());
}

bool HandControls::PressPut() {
  // This also ensures exactly one selected card, which the callers then read with `front()`.
  if (!CanPutSelected()) return false;
  ToggleFinishNDiscard(false);
  return true;
}

void HandControls::Put(CardId id, SlotType slot) {
  if (!CanPut()) return;
  ToggleFinishNDiscard(false);
  const CardData card = hand_.CardAt(id);
  const QRectF from = hand_.SpriteOf(id).place();
  const engine::Action leave = tasks().Guard([this, id, card, slot, from] {
    // The table may take a while to accept, and the hand may have been laid out again since.
    const bool unmoved = hand_.arrangement().Find(id) && hand_.CardAt(id).HasFaceOf(card);
    // If the id is gone or now names another card, the same face is looked up instead; if that is
    // gone too, nothing leaves the hand.
    const std::optional<CardId> leaving = unmoved ? id : hand_.FindCard(card);
    if (!leaving) return;
    hand_.Remove(*leaving);
    Q_EMIT CardPut(card, slot, from);
  });
  if (slot == SlotType::Finish) return table_.SetAsFinishCard(card, leave);
  table_.SetAsDiscardCard(card, leave);
}

}  // namespace rummy
