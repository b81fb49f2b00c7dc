// The local player's cards: their groups, the selection, and what the arrangement is worth.
#pragma once

#include "table_client/cards/card_sprite.h"
#include "table_client/hand/arrangement.h"
#include "table_client/hand/group_label.h"
#include "table_client/view_model.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {

class HandCardManager : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // A card's position in this list is its `CardId`.
  Q_PROPERTY(QVariantList cards READ cardModel CONSTANT)
  Q_PROPERTY(QVariantList labels READ labelModel NOTIFY Changed)
  Q_PROPERTY(bool labelsShown READ AreLabelsShown NOTIFY Changed)
  Q_PROPERTY(int points READ myPlayerPoint NOTIFY Changed)
  Q_PROPERTY(bool canGroup READ CanGroup NOTIFY Changed)
  // Faded places that the dealt cards fly to, one per card; a place that its card has reached
  // is empty.
  Q_PROPERTY(QVariantList dealPlaceholders READ dealPlaceholders NOTIFY Changed)

 public:
  // With room for a dealt hand of the application's size and the card taken on top of it.
  explicit HandCardManager(engine::Scene& scene);

  // The cards of a dealt hand.
  int cardCount() const { return static_cast<int>(cards_.size()) - 1; }

  // Replaces the hand. Groups past the fifth join it.
  void Lay(const std::vector<CardList>& groups);
  void LayBySuit(const CardList& cards);
  void ClearHandCards() { Lay({}); }
  // Flies the cards in from the centre of the table as one group, and turns them up.
  engine::Routine ShowCardDealAnimation(CardList cards);
  // The card flies in from a pile, to a group of its own when one is free.
  void AddTakenCard(const CardData& card, QRectF from, bool face_down);
  // The card joins the hand face up, in a group of its own when one is free, else in the last; it
  // is not a taken card.
  void AddCardDataToNewOrLastGrp(const CardData& card);
  void Remove(CardId id);
  // Binds the card to a sprite that the hand does not hold, face down where it is to turn up
  // later. Gives nothing when every sprite is held.
  std::optional<CardId> GetCardBehaviour(const CardData& card, bool showFlipAnim,
                                         bool canShowCutJokerAtFlip);
  // Where a card that joins the group at that place in the row sets off to: the group's place,
  // or one card's width to the right of its last card.
  QPointF GetNextPosForGrp(int group) const;
  void SetWildRank(int rank);
  // Shows or hides the places of the dealt cards.
  void ToggleCardsForDealAnimation(bool shown);
  QVariantList dealPlaceholders() const;
  void HighlightAllJokerCardsInHand();

  int GetCardCountInHandCards() const { return static_cast<int>(arrangement_.Cards().size()); }
  const Arrangement& arrangement() const { return arrangement_; }
  const CardData& CardAt(CardId id) const { return cards_[id].data; }
  // The cards' faces, in the same order.
  CardList ConvertRummyCardToCardData(const std::vector<CardId>& ids) const;
  CardSprite& SpriteOf(CardId id) { return cards_[id].sprite; }
  // Of two cards with that face, the one taken last.
  std::optional<CardId> FindCard(const CardData& face) const;
  // Of two cards with that face, the one in the group opened under the lower number, else the
  // left one.
  std::optional<CardId> FindRummyCardFromCardData(const CardData& face) const;
  // What the hand is judged by: one entry for each group that the hand can open, by the number
  // it was opened under, each labelled by itself; NONE, without cards, for a group that is not
  // open.
  GroupList GetDeclareDeckCards() const;
  // As on the screen, each labelled by itself.
  GroupList GroupsOnScreen() const;
  const JudgedHand& judged() const { return judged_; }
  int myPlayerPoint() const { return judged_.points; }
  const std::vector<GroupLabel>& labels() const { return labels_; }
  bool AreLabelsShown() const { return labels_shown_; }
  // What the labels may show. A laid-out hand shows the combinations alone, an empty one nothing.
  GrpInfoShowEnum grpInfoShowOption() const { return grp_info_show_option_; }
  void SetGroInfoAs(GrpInfoShowEnum option);
  // The label's buttons: its group changes places with the one beside it. Adding here does
  // nothing yet.
  Q_INVOKABLE void OnMoveLeftBtnClicked(int group) { DoMoveGroup(group, group - 1); }
  Q_INVOKABLE void OnMoveRightBtnClicked(int group) { DoMoveGroup(group, group + 1); }
  Q_INVOKABLE void OnAddHereBtnClicked(int /*group*/) {}

  // A tap on a card of the hand: an unselected card is selected, a selected one deselected.
  Q_INVOKABLE void ToggleSelection(int id);
  // Every card answers taps and drags unless the hand takes that from it.
  bool CanCardSelectOrDrag(CardId id) const { return cards_[id].can_select_or_drag; }
  void OnAnyItemSelected(int id);
  void OnAnyItemDeselected(int id);
  // A card of the hand is being dragged: nothing stays selected.
  void OnAnyItemDragStart(int /*id*/) { ResetSelection(); }
  void ResetSelection();
  const std::vector<CardId>& selection() const { return selection_; }
  bool CanGroup() const { return can_group_; }
  // Groups the selected cards anew.
  Q_INVOKABLE void OnGroupBtnClicked();
  // After a short wait the selected cards, in the order they were selected, go to the end of the
  // group at that place in the row, or else of a new group at the right end; with `toMoveFirst`
  // that group then goes to the left end. With no group free, the last group first joins the one
  // before it; with none free after the wait, the cards stay where they are.
  void AddSelectedItemToGrp(std::optional<int> group, bool toMoveFirst);
  // Lays the cards out in one group per suit, each from low to high, with the printed jokers
  // last. Every card keeps its place in `cards`. A hand that may not be arranged, as one that is
  // dulled, stays as it is.
  Q_INVOKABLE void OnSortBtnClicked();
  void SetArrangeable(bool arrangeable) { arrangeable_ = arrangeable; }

  // While a card is lifted, its sprite is left to whoever holds it, and the others lie as in
  // `preview`. The arrangement itself does not change until `Settle`.
  void Lift(CardId id, const Arrangement& preview);
  // Without `updateGroups` the cards only take their places: the groups are neither judged nor
  // labelled again, as in an edition whose hand keeps its groups by itself.
  void Settle(Arrangement arrangement, bool updateGroups = true);
  // Judges the hand again, closes its empty groups and lays the cards out; the labels show again
  // once the hand has been still for a while.
  void UpdateGrpsHolder();
  // Judges the groups by the number each was opened under, and counts the hand's points.
  void ValidateCardGroups();
  // Each label offers the moves that its place in the row allows.
  void UpdateGrpsMoveOption();
  // After a card was let go on a pile: a little later every card takes its place and the groups
  // are judged again.
  void ResetHandCardPositions();

  QVariantList cardModel();
  QVariantList labelModel() const { return AsModel(labels_); }

 Q_SIGNALS:
  void Rearranged();
  // The groups were judged again, and the hand counts `points`.
  void Validated(int points);
  void OnItemSelectEvent(int id);
  void OnItemDeselectEvent(int id);
  // The selection has changed, and the arrangement has not.
  void SelectionChanged();
  // The hand is about to be replaced, and every `CardId` may come to mean another card.
  void Replacing();

 private:
  struct Card {
    CardData data;
    CardSprite sprite;
    bool face_down = false;
    bool can_select_or_drag = true;
  };

  std::optional<CardId> Hold(const CardData& card, const Arrangement::Group& held);
  // With the wild card's mark and glow, or plain.
  void TurnUp(CardId id, bool marked);
  // Hides the group's label until the hand has been still for a while; an empty group closes.
  void UpdateHolder(int group);
  void UpdateLabels();
  void ShowSelection();
  void Place(const Arrangement& arrangement, std::optional<CardId> lifted = {});
  void HideLabels();
  void DoMoveGroup(int group, int place);

  std::vector<Card> cards_;
  bool arrangeable_ = false;
  Arrangement arrangement_;
  std::vector<CardId> selection_;
  std::vector<QRectF> cards_for_anim_;  // Empty where a dealt card has arrived.
  bool deal_placeholders_shown_ = false;
  std::optional<CardId> last_taken_;
  JudgedHand judged_;
  std::vector<GroupLabel> labels_;
  engine::TaskHandle label_delay_;
  engine::TaskHandle repositioning_;
  int wild_rank_ = kNoWildRank;
  GrpInfoShowEnum grp_info_show_option_ = GrpInfoShowEnum::SHOW_ALL;
  bool labels_shown_ = false;
  bool can_group_ = false;
};

}  // namespace rummy
