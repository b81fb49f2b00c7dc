/*
 * Stages the table on the phone and reconciles its animations with the published table state.
 * ShowPiles stores the newest piles in awaited_piles_, and CatchUpPiles lays them once no deal,
 * shuffle or flight is running and the centre deck is put away. Deals, shuffles and flights each
 * finish by calling CatchUpPiles, so a state that arrives in mid-movement is laid afterwards.
 * Thrown and picked cards travel through Fly on sprites borrowed from flights_.
 */
#include "table_client/board/table_board.h"

#include "foundation/sound_player.h"
#include "foundation/utils/formatting.h"
#include "table_client/table_layout.h"

namespace rummy {
namespace {

using engine::Routine;
using engine::Seconds;

constexpr Motion kPickOpen{0.25, QEasingCurve::OutCubic};
constexpr Motion kPickClosed{0.25};
constexpr Motion kOwnThrow{0.25, QEasingCurve::OutCubic};
constexpr double kOwnThrowSpin = 358;
constexpr double kDealPauseSeconds = 0.5;
constexpr double kJokerOnShowSeconds = 3;
constexpr double kSortSeconds = 0.25;
constexpr double kAfterDealSeconds = 1;

QRectF PlaceOf(SlotType slot) {
  return slot == SlotType::Finish ? layout::kFinishSlot : layout::kOpenPile;
}

}  // namespace

TableBoard::TableBoard(engine::Scene& scene, HandTable& table, BoardStyle style)
    : ViewModel(scene),
      hand_(scene),
      controls_(scene, hand_, table),
      drag_(scene, hand_, controls_),
      piles_(scene),
      notice_(scene),
      other_put_(style.other_put),
      own_put_from_seat_(style.own_put_from_seat) {
  piles_.OnAwake(style.closed_backs, style.pile_glow, style.finish_glow);
  for (CardSprite& flight : flights_) flight.DrawIn(scene, wild_rank_);
  drag_.SetShrinksOnlyWhenDue(style.shrinks_only_when_due);
  for (int view = 0; view < std::ssize(layout::kSeats); ++view) {
    PlayerUI& seat = seats_.emplace_back(scene, view);
    seat.SetChipSeconds(style.chip_seconds);
    seat.ring()->SetStyle(style.ring, style.ring_hold);
  }
  // Once the local player's time is up, Discard and Finish go off.
  connect(seats_.front().ring(), &TurnRing::RanOut, &controls_,
          [this] { controls_.ToggleFinishNDiscard(false); });
  connect(&controls_, &HandControls::CardPut, this, &TableBoard::ThrowFromHand);
  // The piles glow while the player may take from them.
  connect(&controls_, &HandControls::Changed, this,
          [this] { ToggleHighlightToTakeCards(controls_.CanPick()); });
}

void TableBoard::ToggleHighlightToTakeCards(bool value) {
  using Place = Piles::Place;
  const auto invite = [this](Place place, bool on) {
    on ? piles_.HighlightThisGroup(place) : piles_.DisableHighlight(place);
  };
  invite(Place::ClosedDeck, value);
  // The open pile has a condition of its own, so the closed deck may glow alone.
  invite(Place::OpenPile, value && controls_.CanPickOpen());
}

// Unlike ClearCards, this leaves running tasks, flights and the awaited piles as they are.
void TableBoard::ResetCardManager() {
  hand_.ClearHandCards();
  piles_.ResetGroup();
  HideAllBtns();
}

void TableBoard::SetPot(double amount, bool cash) {
  Set(cash_, cash);
  Set(pot_, amount > 0 ? GetAmountAbreviation(amount) : QString());
}

void TableBoard::ShowPiles(const PileCards& cards) {
  // Only the newest state is kept: if two arrive during one flight, the first is never laid.
  awaited_piles_ = cards;
  CatchUpPiles();
}

void TableBoard::ClearCards() {
  // Tasks stop first, so that no deal step or arrival acts on the cleared table. Cancelling an
  // arrival also cancels the release of its sprite, which is why the flights are hidden below; one
  // left showing would hold CatchUpPiles back.
  tasks().StopRoutines();
  tasks().CancelInvokes();
  awaited_piles_.reset();
  wild_rank_ = kNoWildRank;
  for (CardSprite& flight : flights_) flight.DisableThisCard();
  for (PlayerUI& seat : seats_) seat.HideTossCard();
  controls_.Offer({});
  hand_.ClearHandCards();
  hand_.SetWildRank(kNoWildRank);
  piles_.ResetGroup();
  ToggleHighlightToTakeCards(controls_.CanPick());
}

void TableBoard::HideAllBtns() {
  // From here CatchUpPiles lays nothing until ToggleCardSlots(true) or a deal's first open card
  // lowers this flag.
  centre_deck_shown_ = true;
  ToggleCardSlots(false);
  controls_.HideAllBtns();
  HideJokerData();
  hand_.ToggleCardsForDealAnimation(false);
}

void TableBoard::HideJokerData() {
  CardSprite& joker = *piles_.joker();
  joker.MoveTo(joker.place(), Motion{0.1, QEasingCurve::OutQuad, 0.1}, 0);
  joker.DisableThisCard();
}

void TableBoard::ToggleCardSlots(bool shown) {
  controls_.ToggleHandCardDisable(shown, false);
  if (!shown) return piles_.ResetGroup();
  centre_deck_shown_ = false;
  controls_.EnableCardBtns();
  CatchUpPiles();
}

void TableBoard::DealCards(CardList hand, PileCards piles, engine::Action on_dealt) {
  ClearCards();
  notice_.DisableTableNotification();
  // Set after ClearCards, which empties it. A newer state that arrives during the deal replaces
  // this one and is laid at the end.
  awaited_piles_ = piles;
  tasks().Restart(dealing_, Deal(std::move(hand), std::move(piles), std::move(on_dealt)));
}

// The fixed waits come to 5.25 seconds (0.5 + 0.5 + 3 + 0.25 + 1), on top of the awaited
// animations. The arguments are held by value because they must last through all of them.
Routine TableBoard::Deal(CardList hand, PileCards piles, engine::Action on_dealt) {
  co_await Seconds(kDealPauseSeconds);
  piles_.ShowCentreDeck();
  co_await Seconds(kDealPauseSeconds);
  Routine deal = hand_.ShowCardDealAnimation(hand);
  co_await deal;
  Routine open = piles_.OpenFirstCard(piles.open);
  centre_deck_shown_ = false;
  co_await open;

  notice_.setTableNotification("Dealing Joker Wildcard", kNoticeSeconds);
  Routine cut = piles_.CutJoker(piles.joker);
  co_await cut;
  // ClearCards took the wild rank away, so the hand learns it only once the joker has been cut.
  hand_.SetWildRank(piles.joker.rankCard);
  hand_.HighlightAllJokerCardsInHand();
  co_await Seconds(kJokerOnShowSeconds);
  hand_.LayBySuit(hand);
  co_await Seconds(kSortSeconds);
  co_await Seconds(kAfterDealSeconds);

  dealing_ = {};
  CatchUpPiles();
  on_dealt();
}

void TableBoard::SuffleCards(const PileCards& after) {
  // A shuffle requested during a deal or another shuffle is dropped, not queued.
  if (IsDealing() || shuffling_.IsRunning()) return;
  notice_.setTableNotification(kShufflingNotice, kNoticeSeconds);
  tasks().Restart(shuffling_, Shuffle(after));
}

Routine TableBoard::Shuffle(PileCards after) {
  Routine shuffle = piles_.Shuffle(std::move(after));
  co_await shuffle;
  // The routine is still running at this point, so its handle is cleared first; otherwise
  // CatchUpPiles would see a shuffle in progress and lay nothing.
  shuffling_ = {};
  CatchUpPiles();
}

void TableBoard::GetCardFromOpenDeck(PlayerUI& seat, const CardData& card, const CardData& next) {
  PlayAudio(scene(), Audio::DEALINGCARD);
  piles_.TakeOpenCard(next);
  if (seat.isMine()) return hand_.AddTakenCard(card, layout::kOpenPile, false);
  Fly({card, layout::kOpenPile, seat.CardPlace(), kPickOpen});
}

void TableBoard::GetCardFromCloseDeck(PlayerUI& seat, const CardData& card, bool into_hand) {
  PlayAudio(scene(), Audio::DEALINGCARD);
  piles_.TakeClosedCard();
  if (seat.isMine() && into_hand) return hand_.AddTakenCard(card, layout::kCentreDeck, true);
  // A back leaves the closed deck as a square, and takes a seat card's shape on the way.
  const QRectF square(layout::kClosedDeck.topLeft(),
                      QSizeF(layout::kPileCard.width(), layout::kPileCard.width()));
  // Flies with empty card data whatever `card` holds, so the picked card's face is not shown.
  Fly({{}, square, seat.CardPlace(), kPickClosed});
}

void TableBoard::PutCardToOpenDeck(PlayerUI& seat, const CardData& card, SlotType slot) {
  // With a cardCount of 13, a hand of 14 still holds the card being put, so it is thrown from its
  // place there. A hand of 13 has no surplus, and the card starts from the seat.
  const bool surplus = seat.isMine() && hand_.GetCardCountInHandCards() > hand_.cardCount();
  if (const auto id = surplus ? hand_.FindCard(card) : std::nullopt) {
    // Read before the card is removed, while its sprite still has a place.
    const QRectF from = hand_.SpriteOf(*id).place();
    controls_.OnRemoveExtraCard(*id);
    return ThrowFromHand(card, slot, from);
  }
  Throw({card, seat.CardPlace(), PlaceOf(slot), other_put_}, slot);
}

PlayerUI* TableBoard::GetPlayerUI(const QString& player_id) {
  const auto seat = std::ranges::find(seats_, player_id, &PlayerUI::playerID);
  // An empty ID gives null even if a seat without a player would match it.
  return seat == seats_.end() || player_id.isEmpty() ? nullptr : &*seat;
}

void TableBoard::ThrowFromHand(const CardData& card, SlotType slot, QRectF from) {
  // In this style the card starts at the seat and `from` is ignored.
  if (own_put_from_seat_) {
    const QRectF spot = layout::Around(seats_.front().CardPlace().center(), layout::kHandCard);
    return Throw({card, spot, PlaceOf(slot), kOwnThrow}, slot);
  }
  Throw({card, from, PlaceOf(slot), kOwnThrow, kOwnThrowSpin}, slot);
}

void TableBoard::Throw(Flight flight, SlotType slot) {
  PlayAudio(scene(), Audio::THROWCARD);
  // The card joins the pile on landing. If Fly has no idle sprite this never runs, and the pile
  // waits for the next table state.
  Fly(flight, [this, card = flight.card, slot] { piles_.Throw(card, slot); });
}

void TableBoard::Fly(const Flight& flight, engine::Action on_arrival) {
  const auto idle = std::ranges::find(flights_, false, &CardSprite::IsShown);
  if (idle == flights_.end()) return;  // A backlog of moves; the next table state catches up.

  idle->SetCardModel(flight.card, false);
  idle->UpdateParentHolder(flight.from);
  idle->MoveTo(flight.to, flight.motion, flight.spin);
  // The sprite is hidden before CatchUpPiles runs, since a shown one counts as a card still
  // moving.
  tasks().Invoke(flight.motion.seconds, [this, idle, on_arrival] {
    idle->DisableThisCard();
    if (on_arrival) on_arrival();
    CatchUpPiles();
  });
}

void TableBoard::CatchUpPiles() {
  const bool moving =
      IsDealing() || shuffling_.IsRunning() || std::ranges::any_of(flights_, &CardSprite::IsShown);
  if (!awaited_piles_ || moving || centre_deck_shown_) return;
  wild_rank_ = awaited_piles_->joker.rankCard;
  hand_.SetWildRank(wild_rank_);
  // The exchange empties awaited_piles_, so each state is laid once and later calls do nothing
  // until another arrives.
  piles_.Lay(*std::exchange(awaited_piles_, std::nullopt));
}

}  // namespace rummy
