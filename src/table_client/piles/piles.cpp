/*
 * Keeps the cards of the table's middle as plain lists and shows them with a handful of sprites.
 * The open pile's faces and tilts live in pile_ and the closed deck's cards in closed_; changes go
 * into these lists first, and the sprites are then set from them. The deal and the shuffle are
 * routines that slide sprites about and store the resulting cards on the way, with waits matched
 * to the motions. wild_rank_ is shared by the joker and the open faces, so it has to be set before
 * either is drawn.
 */
#include "table_client/piles/piles.h"

#include <cmath>
#include <numbers>

#include "table_client/table_layout.h"

namespace rummy {
namespace {

using engine::Seconds;

constexpr int kBacksWhileDealing = 3;
constexpr Motion kStep{0.5};
constexpr Motion kDeckReturns{1.0};
// The deck sets off this long after the first card. The same wait at the end of OpenFirstCard lets
// the deck arrive: it starts at 0.2 s, moves for 0.5 s, and the routine ends at 0.2 + 0.3 + 0.2 =
// 0.7 s.
constexpr double kDeckFollowsSeconds = 0.2;
constexpr int kWhirls = 5;
constexpr int kFullTurn = 359;
constexpr Motion kStraighten{0.2};

// The cut joker leaves the deck 164 units to the left, turns over, and after a pause goes 82 units
// further before it tilts. The tilt is counter-clockwise, which is negative on this screen.
constexpr double kJokerTilt = -11;
constexpr Motion kJokerTilts{0.1};
constexpr double kJokerPauseSeconds = 0.5;
constexpr QRectF kJokerOut = layout::kClosedDeck.translated(-164, 0);
// In all 246 units to the left of the closed deck.
constexpr QRectF kJokerAtRest = kJokerOut.translated(-82, 0);
// Laid again from the table's word, the cut joker lies half under the deck and tilts at once.
constexpr QRectF kJokerBesideDeck = layout::kClosedDeck.translated(-82, 0);
constexpr Motion kJokerTiltsAtOnce{0.01};

// The square root spreads the points evenly over the disc's area. A draw of 0.25 gives half the
// radius, and the inner half holds just a quarter of the area; without the root the points would
// crowd the centre.
QPointF PointInDisc(engine::RandomSource& random, double radius) {
  const double angle = random.Real(0, 2 * std::numbers::pi);
  return QPointF(std::cos(angle), std::sin(angle)) * radius * std::sqrt(random.Real(0, 1));
}

}  // namespace

Piles::Piles(engine::Scene& scene) : ViewModel(scene) {
  for (CardSprite* sprite : {&deck_, &joker_, &finish_}) sprite->DrawIn(scene, wild_rank_);
  for (CardSprite& sprite : open_) sprite.DrawIn(scene, wild_rank_);
}

// The glow sizes are constant properties without a change signal, so a binding that had read them
// earlier would keep the old size.
void Piles::OnAwake(int backs_drawn, QSizeF pile_glow, QSizeF finish_glow) {
  backs_drawn_ = backs_drawn;
  pile_glow_ = pile_glow;
  finish_glow_ = finish_glow;
}

// Brings the whole middle to a given state without playing the deal. The wild rank comes first
// because the faces set below depend on it.
void Piles::Lay(const PileCards& cards) {
  wild_rank_ = cards.joker.rankCard;
  Set(slots_shown_, true);
  joker_.SetCardModel(cards.joker, false);
  // A joker that is already out stays where it is, so laying the table again does not pull it back
  // beside the deck.
  if (!joker_.IsShown()) {
    joker_.UpdateParentHolder(kJokerBesideDeck, 0);
    joker_.MoveTo(kJokerBesideDeck, kJokerTiltsAtOnce, kJokerTilt);
  }
  SetClosedCount(cards.closed_count, layout::kClosedDeck);
  SetOpenCards(cards.open);
  if (cards.finish.IsBlank()) return finish_slot_.ResetGroup();
  Throw(cards.finish, SlotType::Finish);
}

void Piles::ResetGroup() {
  DisableHighlight(Place::OpenPile);
  // Stops routines such as SettleJoker before the cards go, so that none of them moves a sprite on
  // the cleared table.
  tasks().StopRoutines();
  wild_rank_ = kNoWildRank;
  Set(slots_shown_, false);
  joker_.DisableThisCard();
  SetOpenCards({});
  closed_deck_.ResetGroup();
  finish_slot_.ResetGroup();
}

void Piles::ClosedDeckBehaviour::AddCardToThisGroup(const CardData& pCards) {
  piles_.closed_.push_back(pCards);
  piles_.SetClosedCount(static_cast<int>(piles_.closed_.size()), layout::kClosedDeck);
}

void Piles::ClosedDeckBehaviour::ResetGroup() {
  DisableHighlight();
  piles_.SetClosedCount(0, {});
}

void Piles::FinishSlotBehaviour::AddCardToThisGroup(const CardData& pCards) {
  piles_.finish_card_ = pCards;
  piles_.finish_.SetCardModel(pCards, false);
  piles_.finish_.UpdateParentHolder(layout::kFinishSlot);
}

void Piles::FinishSlotBehaviour::ResetGroup() {
  DisableHighlight();
  // The glow is already down by now; with no card on the slot there is nothing more to take away.
  if (piles_.finish_card_.IsBlank()) return;
  piles_.finish_.DisableThisCard();
  piles_.finish_card_ = {};
}

// Removes the top card and gives the one below it the face `next`, keeping that card's tilt. A
// blank `next` means that nothing is left to see, so the whole pile goes. On an empty pile nothing
// is added.
void Piles::TakeOpenCard(const CardData& next) {
  if (!pile_.empty()) pile_.pop_back();
  if (next.IsBlank()) pile_.clear();
  if (!pile_.empty()) pile_.back().card = next;
  DrawOpenCards();
}

void Piles::TakeClosedCard() {
  // Held at zero, because SetClosedCount resizes a list and a negative count would become a huge
  // size.
  SetClosedCount(std::max(static_cast<int>(closed_.size()) - 1, 0), layout::kClosedDeck);
}

void Piles::Throw(const CardData& card, SlotType slot) {
  if (slot == SlotType::Finish) return finish_slot_.AddCardToThisGroup(card);
  AddCardToThisGroup(card, true);
}

void Piles::AddCardToThisGroup(const CardData& pCards, bool isThrowCard) {
  pile_.push_back({pCards, isThrowCard ? RandomTilt() : 0});
  DrawOpenCards();
}

CardList Piles::GetCardsInThisGroup() const {
  CardList cards;
  for (const Lying& lying : pile_) cards.push_back(lying.card);
  return cards;
}

void Piles::ShowCentreDeck() {
  // These are blank cards that only give the deck some thickness; a later call with the real count
  // replaces them.
  SetClosedCount(kBacksWhileDealing, layout::kCentreDeck);
}

engine::Routine Piles::OpenFirstCard(CardList open) {
  Set(slots_shown_, true);
  // With a single open card, DrawOpenCards uses this same front sprite, so the back that slides
  // over is the one that becomes the face.
  CardSprite& first = open_.front();
  first.ShowBackImage();
  first.UpdateParentHolder(layout::kCentreDeck);
  first.MoveTo(layout::kOpenPile, kStep);
  co_await Seconds(kDeckFollowsSeconds);
  deck_.MoveTo(layout::kClosedDeck, kStep);
  // Waits out the rest of the first card's slide, so that it turns over only on arrival.
  co_await Seconds(kStep.seconds - kDeckFollowsSeconds);
  Q_EMIT first.flipped();
  SetOpenCards(open);
  co_await Seconds(kDeckFollowsSeconds);
}

engine::Routine Piles::CutJoker(CardData joker) {
  joker_.ShowBackImage();
  joker_.UpdateParentHolder(layout::kClosedDeck);
  joker_.MoveTo(kJokerOut, kStep);
  co_await Seconds(kStep.seconds);
  // Set before the joker's face is made and the open pile is redrawn, since both show which cards
  // are wild.
  wild_rank_ = joker.rankCard;
  joker_.ToFront(FaceOf(scene(), joker, wild_rank_));
  DrawOpenCards();
  tasks().Start(SettleJoker());
}

engine::Routine Piles::SettleJoker() {
  co_await Seconds(kJokerPauseSeconds);
  joker_.MoveTo(kJokerAtRest, kStep);
  co_await Seconds(kStep.seconds);
  joker_.MoveTo(kJokerAtRest, kJokerTilts, kJokerTilt);
}

// Takes 4.5 s in all: a wait of 0.5 s, six passes of 0.5 s in Whirl, and 1 s for the new deck to
// slide over.
engine::Routine Piles::Shuffle(PileCards after) {
  co_await Seconds(kStep.seconds);
  engine::Routine whirl = Whirl();
  co_await whirl;
  // Emptied first, because SetOpenCards would otherwise keep the old tilt of any card whose face
  // matches.
  pile_.clear();
  SetOpenCards(after.open);
  // The new deck appears where the open pile lay, so that the move below seems to carry the pile
  // across.
  SetClosedCount(after.closed_count, layout::kOpenPile);
  deck_.MoveTo(layout::kClosedDeck, kDeckReturns);
  co_await Seconds(kDeckReturns.seconds);
}

engine::Routine Piles::Whirl() {
  engine::RandomSource& random = scene().random();
  // Runs kWhirls + 1 times: passes 0 to 4 scatter the cards, and pass 5 has a reach of 0, which
  // gathers them on the pile again.
  for (int pass = 0; pass <= kWhirls; ++pass) {
    const double reach = pass < kWhirls ? StaticStrings::CARD_SUFFELE_RANGE : 0;
    for (CardSprite& card : open_) {
      card.ShowBackImage();
      card.MoveTo(layout::kOpenPile.translated(PointInDisc(random, reach)), kStep,
                  random.Range(0, kFullTurn));
    }
    co_await Seconds(kStep.seconds);
  }
  // They straighten on the pile as the new one is laid, without holding it back.
  for (CardSprite& card : open_) card.MoveTo(layout::kOpenPile, kStraighten, 0);
}

int Piles::backs() const {
  return std::min(static_cast<int>(closed_.size()), backs_drawn_);
}

// Cards that already lie there keep their tilt. Of the others, only the top one lies straight.
void Piles::SetOpenCards(const CardList& cards) {
  // Counts the cards that match from the bottom up. If 5, 9 lie there and 5, 9, K are wanted, two
  // are kept and K is laid straight; if the first card differs, the whole pile is laid anew.
  std::size_t kept = 0;
  while (kept < std::min(pile_.size(), cards.size()) && pile_[kept].card.HasFaceOf(cards[kept])) {
    ++kept;
  }
  pile_.resize(kept);
  for (std::size_t i = kept; i < cards.size(); ++i) {
    pile_.push_back({cards[i], i + 1 < cards.size() ? RandomTilt() : 0});
  }
  DrawOpenCards();
}

void Piles::DrawOpenCards() {
  // Starts at the lowest card that still gets a sprite. With seven cards and five sprites that is
  // the third from the bottom; with two cards, the last three sprites are switched off.
  auto lying = pile_.end() - std::ptrdiff_t(std::min(pile_.size(), open_.size()));
  for (CardSprite& sprite : open_) {
    if (lying == pile_.end()) {
      sprite.DisableThisCard();
      continue;
    }
    sprite.SetCardModel(lying->card, false);
    sprite.UpdateParentHolder(layout::kOpenPile, lying->tilt);
    ++lying;
  }
}

// The deck's own cards stay as they lie, below any that a count adds.
void Piles::SetClosedCount(int count, QRectF place) {
  if (std::ssize(closed_) != count) {
    // Growing adds blank cards on top, and shrinking drops cards from the top.
    closed_.resize(count);
    Q_EMIT Changed();
  }
  // An empty deck has no sprite to place, so `place` is not used and callers may pass an empty
  // rectangle.
  if (count == 0) return deck_.DisableThisCard();
  deck_.ShowBackImage();
  deck_.UpdateParentHolder(place);
}

void Piles::SetHighlight(Place place, bool on) {
  // The place's enum value is the index, so highlighted_ needs an entry for every Place.
  Set(highlighted_[int(place)], on);
}

int Piles::RandomTilt() {
  constexpr int kBound = StaticStrings::OpenSlotOffsetAngle;
  return scene().random().Range(-kBound, kBound);
}

}  // namespace rummy
