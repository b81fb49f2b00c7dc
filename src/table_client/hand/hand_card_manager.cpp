/*
 * Keeps the player's cards as a fixed pool of sprites indexed by CardId, beside an Arrangement
 * that says which ids are in the hand and in which group. Hold binds a face to a free pool entry,
 * and changes to the groups generally end in Settle, which judges them, closes empty ones, slides
 * the sprites through Place and rebuilds the labels. Selecting a card takes a shorter way,
 * ShowSelection, which does not judge again. Grouping, turning cards up and bringing the labels
 * back run as delayed tasks, so the hand may have changed by the time one fires.
 */
#include "table_client/hand/hand_card_manager.h"

#include "foundation/log/logger_utils.h"
#include "foundation/sound_player.h"
#include "session/game_controller.h"
#include "table_client/hand/row_layout.h"
#include "table_client/table_layout.h"

namespace rummy {
namespace {

using engine::Seconds;

constexpr Motion kSlide{0.18, QEasingCurve::OutCubic};
constexpr Motion kTake{0.25, QEasingCurve::OutCubic};
constexpr Motion kDeal{1.0, QEasingCurve::OutCubic};
constexpr double kBeforeDealSeconds = 0.4;
constexpr double kBetweenDealtSeconds = 0.1;
// Counted from 0.1 s after the last card sets off. Its flight takes 1 s, so it lies face down for
// about 2.15 s before the turning starts.
constexpr double kFaceDownSeconds = 3.05;
constexpr double kBetweenTurnedSeconds = 0.08;
constexpr double kAfterDealSeconds = 0.5;
constexpr double kGroupingSeconds = 0.2;
constexpr double kLabelDelaySeconds = 2;
constexpr double kRepositionSeconds = 0.5;

bool Contains(const std::vector<CardId>& ids, CardId id) {
  return std::ranges::find(ids, id) != ids.end();
}

// A scene without the application, as the practice table's, deals the usual hand.
int DealtHandSize(engine::Scene& scene) {
  const auto* app = scene.Find<GameController>();
  return app ? app->cardCount : kCardCount;
}

}  // namespace

// The pool gets its size here and keeps it. The selection's own bookkeeping hangs on the two
// signals, so ToggleSelection merely emits them.
HandCardManager::HandCardManager(engine::Scene& scene)
    : ViewModel(scene), cards_(DealtHandSize(scene) + 1) {
  connect(this, &HandCardManager::OnItemSelectEvent, this, &HandCardManager::OnAnyItemSelected);
  connect(this, &HandCardManager::OnItemDeselectEvent, this, &HandCardManager::OnAnyItemDeselected);
}

void HandCardManager::Lay(const std::vector<CardList>& groups) {
  // Comes before any change, so that listeners can let go of their ids while these still mean the
  // old cards.
  Q_EMIT Replacing();
  // Delayed calls carry ids and indexes of the old hand, and would turn or move cards of the new
  // one.
  tasks().CancelInvokes();
  deal_placeholders_shown_ = false;
  selection_.clear();
  can_group_ = false;
  last_taken_.reset();

  // A card that stays keeps its sprite, and so slides to its new place.
  const std::vector<CardId> before = arrangement_.Cards();
  std::vector<CardId> used;
  Arrangement laid;
  for (const CardList& cards : groups) {
    Arrangement::Group group;
    for (const CardData& card : WithoutBlanks(cards)) {
      // `used` keeps two cards of the same face from sharing one sprite. CardAt reads the present
      // data, so a sprite that Hold has already bound to a new face no longer matches its old one.
      const auto same = std::ranges::find_if(
          before, [&](CardId id) { return !Contains(used, id) && CardAt(id).HasFaceOf(card); });
      const auto id = same != before.end() ? std::optional(*same) : Hold(card, used);
      // Hold fails only when every sprite is used, so the rest of the cards are left out.
      if (!id) break;
      // A sprite that is kept may still be face down from a deal or a taken card.
      cards_[*id].face_down = false;
      used.push_back(*id);
      group.push_back(*id);
    }
    laid.AddToNewOrLastGroup(group);
  }
  grp_info_show_option_ =
      laid.GroupCount() > 0 ? GrpInfoShowEnum::SHOW_INFO_ONLY : GrpInfoShowEnum::HIDE_ALL;
  Settle(std::move(laid));
}

void HandCardManager::LayBySuit(const CardList& cards) {
  const auto suits = RummyRules::SortCardDataForGrps(WithoutBlanks(cards));
  Lay({suits.begin(), suits.end()});
}

// `cards` is taken by value because the routine goes on after the caller's statement has ended.
engine::Routine HandCardManager::ShowCardDealAnimation(CardList cards) {
  ClearHandCards();
  co_await Seconds(kBeforeDealSeconds);

  Arrangement::Group dealt;
  for (const CardData& card : WithoutBlanks(cards)) {
    if (const auto id = Hold(card, dealt)) dealt.push_back(*id);
  }
  // The cards enter the arrangement without Settle, which would slide them to the row at once and
  // judge the hand. Here the sprites are shown and moved one by one instead.
  arrangement_.AddAllCardsToThisGroup(dealt, arrangement_.GetGroupForDealing());
  const RowLayout row(arrangement_);
  cards_for_anim_.clear();
  for (int index = 0; index < std::ssize(dealt); ++index) {
    cards_for_anim_.push_back(row.CardRect({0, index}));
  }
  ToggleCardsForDealAnimation(true);
  for (int index = 0; const CardId id : dealt) {
    cards_[id].face_down = true;
    SpriteOf(id).SetLayer(index);
    SpriteOf(id).Show(BackOf(scene()), layout::kCentreDeck);
    SpriteOf(id).MoveTo(row.CardRect({0, index}), kDeal);
    tasks().Invoke(kDeal.seconds, [this, index] {
      // The placeholder empties as its card lands. The bounds check covers a list that has become
      // shorter since the card set off.
      if (index < std::ssize(cards_for_anim_)) cards_for_anim_[index] = {};
      Q_EMIT Changed();
    });
    ++index;
    PlayAudio(scene(), Audio::DEALINGCARD);
    co_await Seconds(kBetweenDealtSeconds);
  }
  co_await Seconds(kFaceDownSeconds);
  ToggleCardsForDealAnimation(false);
  for (const CardId id : dealt) {
    // Turned up without marks; HighlightAllJokerCardsInHand sets the jokers' faces anew with them.
    TurnUp(id, false);
    PlayAudio(scene(), Audio::NORMALCLICK);
    co_await Seconds(kBetweenTurnedSeconds);
  }
  co_await Seconds(kAfterDealSeconds);
}

std::optional<CardId> HandCardManager::GetCardBehaviour(const CardData& card, bool showFlipAnim,
                                                        bool canShowCutJokerAtFlip) {
  // The new id is not in the arrangement yet. The caller must add it before asking for another
  // card, or Hold would hand out the same sprite again.
  const std::optional<CardId> id = Hold(card, arrangement_.Cards());
  if (!id) return id;
  cards_[*id].face_down = showFlipAnim;
  if (showFlipAnim) {
    // Waits as long as the flight in AddTakenCard lasts, so the card turns up as it arrives.
    tasks().Invoke(kTake.seconds,
                   [this, id = *id, canShowCutJokerAtFlip] { TurnUp(id, canShowCutJokerAtFlip); });
  }
  return id;
}

QPointF HandCardManager::GetNextPosForGrp(int group) const {
  const RowLayout row(arrangement_);
  const int size = arrangement_.SizeOf(group);
  // Keeps the index -1 of an empty group from reaching CardRect.
  if (size == 0) return row.GroupRect(group).topLeft();
  return row.CardRect({group, size - 1}).topLeft() + QPointF(StaticStrings::CARD_WIDTH, 0);
}

void HandCardManager::AddTakenCard(const CardData& card, QRectF from, bool face_down) {
  // With every sprite held this clears the last taken card, and the hand stays as it was.
  last_taken_ = GetCardBehaviour(card, face_down, true);
  if (!last_taken_) return;
  const CardId id = *last_taken_;
  arrangement_.AddCardToThisGroup(id, arrangement_.GetNewOrLastGroup());

  // The sprite is shown at the pile before Settle runs. Otherwise Place would find it hidden and
  // show it straight at its place in the row. It starts with its back up in either case; Place
  // turns the face up when `face_down` is false.
  SpriteOf(id).Show(BackOf(scene()), from);
  SpriteOf(id).MoveTo(RowLayout(arrangement_).CardRect(*arrangement_.Find(id)), kTake);
  Settle(arrangement_);
}

void HandCardManager::AddCardDataToNewOrLastGrp(const CardData& card) {
  const std::optional<CardId> id = GetCardBehaviour(card, false, false);
  if (!id) return;
  arrangement_.AddCardToThisGroup(*id, arrangement_.GetNewOrLastGroup());
  Settle(arrangement_);
}

void HandCardManager::Remove(CardId id) {
  // Place hides the sprite of a card that has no place in the arrangement, and Hold may then bind
  // it to another card.
  arrangement_.Remove(id);
  last_taken_.reset();
  selection_.clear();
  can_group_ = false;
  Settle(arrangement_);
}

void HandCardManager::SetWildRank(int rank) {
  // The same rank again changes nothing, so the faces and the judging are left alone.
  if (std::exchange(wild_rank_, rank) == rank) return;
  Place(arrangement_);
  // The wild rank bears on combinations and points, so the hand is judged again. This must come
  // before UpdateLabels, which reads the result.
  ValidateCardGroups();
  UpdateLabels();
  Q_EMIT Changed();
}

void HandCardManager::ToggleCardsForDealAnimation(bool shown) {
  if (std::exchange(deal_placeholders_shown_, shown) != shown) Q_EMIT Changed();
}

QVariantList HandCardManager::dealPlaceholders() const {
  QVariantList places;
  if (!deal_placeholders_shown_) return places;
  for (const QRectF& place : cards_for_anim_) places.append(place);
  return places;
}

void HandCardManager::HighlightAllJokerCardsInHand() {
  for (const CardId id : arrangement_.Cards()) {
    if (!CardAt(id).IsJokerCard(wild_rank_)) continue;
    SpriteOf(id).SetFace(FaceOf(scene(), CardAt(id), wild_rank_));
    SpriteOf(id).SetAsHighlighCard();
  }
}

std::optional<CardId> HandCardManager::FindCard(const CardData& face) const {
  // `last_taken_` needs no check against the arrangement, because Remove and Lay both clear it.
  if (last_taken_ && CardAt(*last_taken_).HasFaceOf(face)) return last_taken_;
  for (const CardId id : arrangement_.Cards()) {
    if (CardAt(id).HasFaceOf(face)) return id;
  }
  return std::nullopt;
}

std::optional<CardId> HandCardManager::FindRummyCardFromCardData(const CardData& face) const {
  std::optional<std::pair<int, CardId>> found;
  for (int group = 0; group < arrangement_.GroupCount(); ++group) {
    const int number = arrangement_.OpenedAs(group);
    // Groups are walked from left to right. If they were opened as 3 and 1 and both hold the face,
    // the find in 3 is replaced by the one in 1.
    if (found && found->first <= number) continue;
    for (const CardId id : arrangement_.groups()[group]) {
      if (!CardAt(id).HasFaceOf(face)) continue;
      found = {number, id};
      break;
    }
  }
  if (!found) return std::nullopt;
  return found->second;
}

CardList HandCardManager::ConvertRummyCardToCardData(const std::vector<CardId>& ids) const {
  CardList cards;
  for (const CardId id : ids) cards.push_back(CardAt(id));
  return cards;
}

GroupList HandCardManager::GroupsOnScreen() const {
  GroupList groups;
  for (const Arrangement::Group& ids : arrangement_.groups()) {
    const CardList cards = ConvertRummyCardToCardData(ids);
    // The id here is the place in the row, unlike in GetDeclareDeckCards, where it is the number
    // the group was opened under.
    groups.push_back({static_cast<int>(groups.size()),
                      RummyRules::findGroupCombination(cards, wild_rank_), cards});
  }
  return groups;
}

GroupList HandCardManager::GetDeclareDeckCards() const {
  GroupList groups;
  // Pads the list so that an entry's index equals its group's number. With groups opened as 0 and
  // 2, entry 1 stays empty with NONE.
  const auto reach = [&groups](int number) {
    while (std::ssize(groups) <= number) {
      groups.push_back({static_cast<int>(groups.size()), CardsCombination::NONE, {}});
    }
  };
  reach(StaticStrings::MAX_CARD_GROUPS - 1);
  for (int group = 0; group < arrangement_.GroupCount(); ++group) {
    const int number = arrangement_.OpenedAs(group);
    // Must run before the reference below is taken, since growing the list may move its entries.
    reach(number);
    CardList& cards = groups[number].cardDataArray;
    cards = ConvertRummyCardToCardData(arrangement_.GetCardsInThisGroup(group));
    groups[number].cardsCombination = RummyRules::findGroupCombination(cards, wild_rank_);
  }
  return groups;
}

void HandCardManager::ToggleSelection(int id) {
  // Find comes first, so CanCardSelectOrDrag indexes the pool only with an id that is in the hand.
  if (!arrangement_.Find(id) || !CanCardSelectOrDrag(id)) return;
  if (Contains(selection_, id)) {
    Q_EMIT OnItemDeselectEvent(id);
    return PlayAudio(scene(), Audio::DESELECT);
  }
  Q_EMIT OnItemSelectEvent(id);
  PlayAudio(scene(), Audio::SELECT);
}

void HandCardManager::OnAnyItemSelected(int id) {
  if (!Contains(selection_, id)) selection_.push_back(id);
  can_group_ = selection_.size() > 1;
  ShowSelection();
}

void HandCardManager::OnAnyItemDeselected(int id) {
  std::erase(selection_, id);
  can_group_ = selection_.size() > 1 && arrangement_.CanCreateGroup();
  // With nothing selected any more the hand is judged and labelled as usual, and listeners get
  // Rearranged instead of SelectionChanged.
  if (selection_.empty()) return UpdateGrpsHolder();
  ShowSelection();
}

// The selected cards stand raised, and the labels answer the selection; the groups stay as judged.
void HandCardManager::ShowSelection() {
  Place(arrangement_);
  UpdateLabels();
  Q_EMIT SelectionChanged();
  Q_EMIT Changed();
}

void HandCardManager::ResetSelection() {
  if (selection_.empty()) return;
  selection_.clear();
  can_group_ = false;
  Settle(arrangement_);
}

void HandCardManager::OnGroupBtnClicked() {
  // The flag falls with the first click, so a second one during the wait does not group again.
  if (!std::exchange(can_group_, false)) return;
  AddSelectedItemToGrp(std::nullopt, true);
}

void HandCardManager::AddSelectedItemToGrp(std::optional<int> group, bool toMoveFirst) {
  if (selection_.empty()) return;
  can_group_ = false;
  // The target is known by its number, which it keeps while the row changes under the wait.
  std::optional<int> target;
  if (group && *group >= 0 && *group < arrangement_.GroupCount()) {
    target = arrangement_.OpenedAs(*group);
  }
  // Makes a number free for the new group. The row may shift by this, which is why the target was
  // noted by its number first.
  if (!arrangement_.CanCreateGroup()) arrangement_.MergeLastTwoGroups();
  Settle(arrangement_);

  tasks().Invoke(kGroupingSeconds, [this, target, toMoveFirst] {
    // The selection may have been cleared during the wait, as by Remove or OnSortBtnClicked.
    if (selection_.empty()) return;
    // Turns the number back into a present place in the row. A target that has closed meanwhile
    // gives none, and a new group is tried instead.
    std::optional<int> place = target ? arrangement_.PlaceOpenedAs(*target) : std::nullopt;
    if (!place) place = arrangement_.GetNewGroup();
    if (place) {
      for (const CardId id : selection_) arrangement_.AddCardToThisGroup(id, *place);
      if (toMoveFirst) arrangement_.MoveGroup(*place, 0);
    }
    // Also settles the hand, which puts the moved cards on screen. The selection is not empty
    // here, so this does not return early.
    ResetSelection();
  });
}

void HandCardManager::OnSortBtnClicked() {
  if (!arrangeable_) return;
  std::vector<CardId> held = arrangement_.Cards();
  std::vector<Arrangement::Group> groups;
  for (const CardList& suit : RummyRules::SortCardDataForGrps(ConvertRummyCardToCardData(held))) {
    Arrangement::Group group;
    for (const CardData& card : suit) {
      // Two decks hold every face twice: each face takes one card of the hand.
      const auto same = std::ranges::find_if(held, [&](CardId id) { return CardAt(id) == card; });
      // Relies on the sort giving back just the cards it was given, so that a match is always
      // found.
      group.push_back(*same);
      held.erase(same);
    }
    if (!group.empty()) groups.push_back(std::move(group));
  }
  // Cleared by hand, because ResetSelection would settle the old arrangement first.
  selection_.clear();
  can_group_ = false;
  Settle(Arrangement(std::move(groups)));
}

void HandCardManager::Lift(CardId id, const Arrangement& preview) {
  // Nothing here starts the wait for the labels again, so they stay hidden until UpdateGrpsHolder
  // next runs on a hand with cards.
  HideLabels();
  Place(preview, id);
  Q_EMIT Changed();
}

// Taken by value, so callers may pass `arrangement_` itself after changing it in place.
void HandCardManager::Settle(Arrangement arrangement, bool updateGroups) {
  arrangement_ = std::move(arrangement);
  if (updateGroups) return UpdateGrpsHolder();
  // Needed on this path alone, since UpdateGrpsHolder closes empty groups through UpdateHolder.
  arrangement_.CloseEmptyGroups();
  Place(arrangement_);
  Q_EMIT Changed();
}

void HandCardManager::UpdateGrpsHolder() {
  ValidateCardGroups();
  // Goes from right to left, so that closing a group does not shift those still to be visited.
  for (int group = arrangement_.GroupCount() - 1; group >= 0; --group) UpdateHolder(group);
  Place(arrangement_);
  UpdateLabels();
  Q_EMIT Rearranged();
  Q_EMIT Changed();
}

void HandCardManager::UpdateHolder(int group) {
  if (arrangement_.GetCardsInThisGroup(group).empty()) return arrangement_.DisableGrp(group);
  // Every group's label waits for the same quiet spell, so one wait serves them all.
  HideLabels();
  label_delay_ = tasks().Invoke(kLabelDelaySeconds, [this] { Set(labels_shown_, true); });
}

void HandCardManager::ResetHandCardPositions() {
  // The callback works on the arrangement as it is then, not as it was when the card was let go.
  repositioning_ = tasks().Invoke(kRepositionSeconds, [this] { UpdateGrpsHolder(); });
}

QVariantList HandCardManager::cardModel() {
  QVariantList model;
  // Hands out pointers into `cards_`, so the vector must not be resized while the model is in use.
  for (Card& card : cards_) model.append(QVariant::fromValue(&card.sprite));
  return model;
}

// Binds the card to a sprite that is not among `held`. Gives nothing when the hand is full.
std::optional<CardId> HandCardManager::Hold(const CardData& card, const Arrangement::Group& held) {
  // Takes the lowest free id: with 0, 1 and 3 held, the card gets 2. `face_down` is left as it
  // was, so callers set it themselves.
  for (CardId id = 0; id < std::ssize(cards_); ++id) {
    if (Contains(held, id)) continue;
    cards_[id].data = card;
    cards_[id].can_select_or_drag = true;
    // Hidden, so that the new card does not slide in from where the sprite's former card lay.
    cards_[id].sprite.Hide();
    return id;
  }
  return std::nullopt;
}

void HandCardManager::TurnUp(CardId id, bool marked) {
  // Set before the turn, so that a Place during it draws the face and not the back.
  cards_[id].face_down = false;
  CardFace face = FaceOf(scene(), CardAt(id), wild_rank_);
  if (!marked) {
    // Dealt cards turn up plain; the jokers of the hand are pointed out once all are up.
    face.marked = face.suitHidden = false;
    return SpriteOf(id).ToFront(face);
  }
  SpriteOf(id).ToFront(face);
  if (CardAt(id).IsJokerCard(wild_rank_)) SpriteOf(id).SetAsHighlighCard();
}

void HandCardManager::ValidateCardGroups() {
  // Judged by opening number, so the result still fits its groups after they trade places in the
  // row.
  judged_ = RummyRules::IsValidDeclaredGroup(GetDeclareDeckCards(), wild_rank_,
                                             LoggerUtils::Listener(scene()));
  Q_EMIT Validated(judged_.points);
}

void HandCardManager::UpdateLabels() {
  const RowLayout row(arrangement_);
  const int shown = arrangement_.GroupCount();
  labels_.assign(shown, {});
  // Each label gets a place first, as a group that has no judged entry keeps an otherwise blank
  // label.
  for (int index = 0; index < shown; ++index) labels_[index].place = row.GroupRect(index);
  // The judged groups go by the number each was opened under.
  for (int index = 0; index < shown; ++index) {
    const int number = arrangement_.OpenedAs(index);
    const auto judged = std::ranges::find(judged_.groups, number, &GroupCardData::groupId);
    const bool info = IsInfoEnabled(grp_info_show_option_);
    if (info && judged != judged_.groups.end()) {
      labels_[index] = LabelOf(*judged, row.GroupRect(index));
    }
    labels_[index].ToggleInfoOption(GrpInfoOptionEnum::SHOW_INFO_OPTION, grp_info_show_option_,
                                    row.GroupRect(index));
  }
  // With cards selected, their own groups' labels go and the other groups offer to take them.
  std::vector<bool> holds_selected(shown, false);
  for (const CardId id : selection_) {
    if (const auto place = arrangement_.Find(id)) holds_selected[place->group] = true;
  }
  for (int index = 0; index < shown; ++index) {
    if (!selection_.empty()) {
      const GrpInfoOptionEnum option =
          holds_selected[index] ? GrpInfoOptionEnum::HIDE_ALL : GrpInfoOptionEnum::SHOW_ADD_HERE;
      // Under SHOW_ALL, with three groups and a card of the middle one selected, the middle label
      // is hidden and the outer two swap their text for the button.
      labels_[index].ToggleInfoOption(option, grp_info_show_option_, row.GroupRect(index));
    }
  }
  UpdateGrpsMoveOption();
}

void HandCardManager::UpdateGrpsMoveOption() {
  // Goes by the number of labels, so UpdateLabels must have filled the list before this runs.
  const int shown = static_cast<int>(labels_.size());
  for (int index = 0; index < shown; ++index) {
    using enum GrpMoveOptionEnum;
    const GrpMoveOptionEnum moves =
        ToggleMoveOption(UpdateMoveOptions(index, shown), grp_info_show_option_);
    labels_[index].moveLeft = moves == SHOW_BOTH || moves == SHOW_LEFT;
    labels_[index].moveRight = moves == SHOW_BOTH || moves == SHOW_RIGHT;
  }
}

void HandCardManager::Place(const Arrangement& arrangement, std::optional<CardId> lifted) {
  const RowLayout row(arrangement);
  for (CardId id = 0; id < std::ssize(cards_); ++id) {
    Card& card = cards_[id];
    const std::optional<RowPlace> place = arrangement.Find(id);
    if (!place) card.sprite.Hide();
    // A lifted card keeps the position, face and layer that its holder gave it.
    if (!place || id == lifted) continue;

    const double raise = Contains(selection_, id) ? StaticStrings::CARD_SELECTION_YOFFSET : 0;
    const QRectF rect = row.CardRect(*place).translated(0, -raise);
    const CardFace face = card.face_down ? BackOf(scene()) : FaceOf(scene(), card.data, wild_rank_);
    if (!card.sprite.IsShown()) card.sprite.Show(face, rect);
    card.sprite.SetFace(face);
    // Groups get separate ranges of layers. With 14 sprites, the card at index 2 of group 1 has
    // layer 16, above the 13 that group 0 can reach at most.
    card.sprite.SetLayer(place->group * static_cast<int>(cards_.size()) + place->index);
    card.sprite.MoveTo(rect, kSlide);
  }
}

void HandCardManager::SetGroInfoAs(GrpInfoShowEnum option) {
  // Holds until the next Lay, which sets the option anew.
  grp_info_show_option_ = option;
  Settle(arrangement_);
}

void HandCardManager::DoMoveGroup(int group, int place) {
  // Stops the leftmost group from moving left, to place -1, and the rightmost from moving right.
  if (place < 0 || place >= arrangement_.GroupCount()) return;
  arrangement_.MoveGroup(group, place);
  Settle(arrangement_);
}

void HandCardManager::HideLabels() {
  // An earlier wait must not bring the labels back too soon. Changed is left to the callers, which
  // emit it once the cards are placed.
  label_delay_.Stop();
  labels_shown_ = false;
}

}  // namespace rummy
