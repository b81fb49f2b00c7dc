/*
 * Carries out a seat's turn on the shared table state. isTakeCard splits the turn: picks and a
 * player's own drop need it clear, while a discard or finish card needs it set and goes through
 * PutDown. The seat keeps its hand twice, in declaredDeck with the picked card and in
 * declaredDeckTemp without it, so that a time-out can go back to the layout before the pick. An
 * expired turn costs a life and is played automatically, or ends in a drop once no life is left.
 */
#include "table_core/server/moves.h"

#include "foundation/log/logger_utils.h"
#include "table_core/server/arrangement.h"

namespace rummy {
namespace {

constexpr double kPauseBeforeAutomaticDiscard = 1;

}  // namespace

Moves::Moves(Table& table, Turns& turns, Cashier& cashier)
    : table_(table), state_(table.state), turns_(turns), cashier_(cashier) {
  // The timer keeps `this`, so the object must stay at its address for as long as a turn can time
  // out.
  turns.SetTimeOutAction([this] { TimeOut(); });
}

bool Moves::GetCardFromOpenCardMaster(const QString& playerId, const GroupList& after,
                                      const GroupList& before) {
  PlayerState* seat = SeatToPick(playerId);
  if (!seat || !state_.CanPickOpenCard()) return false;
  // Both cards are read before the take changes the pile. With no next card the phones get -1 as
  // its rank and suit.
  const CardData card = state_.GetOpenCard();
  const std::optional<CardData> next = state_.GetNextOpenCard();
  state_.TakeOpenCard();
  NotePick(*seat, MatchLogType::Get_Card_From_Opendeck, card);
  TakeIntoHand(*seat, card, after, before);
  table_.room.TakeOpenCardClient(card.rankCard, card.Suit(), next ? next->rankCard : -1,
                                 next ? next->Suit() : -1, playerId);
  return true;
}

bool Moves::GetCardFromCloseCardMaster(const QString& playerId, const GroupList& after,
                                       const GroupList& before) {
  PlayerState* seat = SeatToPick(playerId);
  if (!seat) return false;
  // The drawn card is handed over in TakenCard, so the draw must come before the lines that read
  // it.
  state_.TakeCloseCard();
  const CardData& card = state_.TakenCard;
  NotePick(*seat, MatchLogType::Get_Card_From_Closedeck, card);
  TakeIntoHand(*seat, card, after, before);
  table_.room.TakeCloseCardClient(card.rankCard, card.Suit(), playerId);
  return true;
}

bool Moves::UpdateSetCardAsDiscardMaster(const QString& playerId, const CardData& face,
                                         const QByteArray& data) {
  // PutDown makes the checks, and once it gives a card the hand has already changed, so nothing
  // below may refuse the move.
  const std::optional<CardData> card = PutDown(playerId, face, GroupsIn(data));
  if (!card) return false;
  const PlayerState& seat = table_.SeatOnTurn();
  // The match log tells a computer player's discard by its amount.
  if (!data.isEmpty()) table_.Log(MatchLogType::DiscardCard, seat, data, seat.IsBot() ? "1" : "0");
  state_.PutOnOpenPile(*card, playerId);
  table_.ShowCardPut(seat, *card, SlotType::OpenPile);
  turns_.NextPlayerTurn();
  return true;
}

bool Moves::UpdateFinishCardMaster(const QString& playerId, const CardData& face,
                                   const QByteArray& data) {
  const std::optional<CardData> card = PutDown(playerId, face, GroupsIn(data));
  if (!card) return false;
  PlayerState& seat = table_.SeatOnTurn();
  if (!data.isEmpty()) table_.Log(MatchLogType::FinishCard, seat, data);
  // The turn is not passed on here, so a timer left running could still time out the seat that has
  // just shown.
  turns_.StopTimer();
  state_.currentState = TablePhase::Show;
  state_.FinishCard = *card;
  seat.currentState = SeatState::Declared;
  seat.myTurnTime = table_.Now();
  table_.ShowCardPut(seat, *card, SlotType::Finish);
  return true;
}

bool Moves::UpdateSetPlayerAsDropUpdate(const QString& playerId, double amount) {
  if (amount == kAutomaticDrop) {
    PlayerState* seat = turns_.SeatToAct(playerId);
    if (!seat) return false;
    table_.room.RemoveExtraCards(playerId);
    // Thrown before the drop, because throwing judges the hand anew, while Drop sets the points
    // that count and passes the turn.
    if (state_.isTakeCard) ThrowTakenCard(*seat);
    Drop(*seat);
    return true;
  }
  PlayerState* seat = SeatToPick(playerId);
  if (!seat || !table_.choice.AllowsDrop()) return false;
  Drop(*seat);
  return true;
}

std::optional<CardData> Moves::PutDown(const QString& playerId, const CardData& face,
                                       const GroupList& groups) {
  PlayerState* seat = turns_.SeatToAct(playerId);
  // An automatic turn has isTakeCard set during its pause. Without the last check the player could
  // discard in that second, and the routine would then discard again.
  if (!seat || !state_.isTakeCard || automatic_play_.IsRunning()) return std::nullopt;
  CardList hand = CardsOf(seat->declaredDeck);
  // The search works on a flat copy, so a card that is not in the hand is refused with the seat's
  // groups untouched.
  std::optional<CardData> card = TakeOut(hand, face);
  if (!card) return std::nullopt;

  seat->SetJudgedHand(Rearrange(WithoutCard(seat->declaredDeck, face), groups, state_.WildRank(),
                                LoggerUtils::Listener(table_.scene())),
                      table_.manager.cardCount);
  return card;
}

// Gives null once this turn's pick is made, which rules out both a second pick and a player's drop
// after picking.
PlayerState* Moves::SeatToPick(const QString& playerId) const {
  return state_.isTakeCard ? nullptr : turns_.SeatToAct(playerId);
}

void Moves::NotePick(const PlayerState& seat, MatchLogType kind, const CardData& card) {
  table_.Log(kind, seat, json::ToJsonText(card));
  state_.isTakeCard = true;
  // A computer player's pick leaves a wild card on the open pile free for the first person.
  if (!seat.IsBot()) state_.canPickJokerCard = false;
}

void Moves::TakeIntoHand(PlayerState& seat, const CardData& card, const GroupList& after,
                         const GroupList& before) {
  const int wild_rank = state_.WildRank();
  const RummyRules::Note note = LoggerUtils::Listener(table_.scene());
  // The phone may lay out the hand it had anew; a time-out goes back to that layout, and charges
  // what it makes.
  JudgedHand held = Rearrange(seat.declaredDeckTemp, before, wild_rank, note);
  // The layout without the card is stored first, because the full hand below is built from it.
  seat.declaredDeckTemp = std::move(held.groups);
  seat.pointTemp = held.points;
  seat.declaredDeck =
      Rearrange(WithCard(seat.declaredDeckTemp, card), after, wild_rank, note).groups;
  // The picked card lies just behind the dealt ones: with a cardCount of 13 it goes to index 13,
  // and a shorter list grows to 14 places. A card already there is replaced.
  const auto slot = static_cast<std::size_t>(table_.manager.cardCount);
  if (seat.currentCards.size() <= slot) seat.currentCards.resize(slot + 1);
  seat.currentCards[slot] = card;
}

void Moves::Drop(PlayerState& seat) {
  // Read once, before the seat changes, so that the log row and the seat's new state agree.
  const bool first = seat.IsFirstDrop();
  table_.Log(first ? MatchLogType::First_Drop : MatchLogType::Mid_Drop, seat,
             seat.Name() + (first ? " Perform First Drop" : " Perform Mid Drop"));
  seat.hasDrop = true;
  seat.point = seat.DropPoints();
  seat.currentState = first ? SeatState::FirstDrop : SeatState::MiddleDrop;
  cashier_.RefundLoser(seat);
  turns_.NextPlayerTurn();
}

void Moves::TimeOut() {
  PlayerState& seat = table_.SeatOnTurn();
  // With 2 lives, the first expiry leaves 1 and the turn is played automatically; the second
  // leaves 0 and the seat is dropped.
  if (--seat.lives > 0) return table_.tasks().Restart(automatic_play_, PlayAutomatically());

  UpdateSetPlayerAsDropUpdate(seat.Id(), kAutomaticDrop);
  table_.Publish();
}

// The card picked here never enters the hand, so the arrangement and its points stay as they are.
engine::Routine Moves::PlayAutomatically() {
  // A seat that picked before its time ran out skips the draw and the pause, and loses the card it
  // picked.
  if (!state_.isTakeCard) {
    GetCardFromClosedDeck(table_.SeatOnTurn().Id());
    co_await engine::Seconds(kPauseBeforeAutomaticDiscard);
  }
  // The seat is looked up anew, since a reference held across the pause could be stale by now.
  SetAsDiscardCard(table_.SeatOnTurn().Id(), 0);
}

void Moves::GetCardFromClosedDeck(const QString& playerId) {
  const PlayerState& seat = table_.SeatOf(playerId);
  state_.TakeCloseCard();
  NotePick(seat, MatchLogType::Get_Card_From_Closedeck, state_.TakenCard);
  table_.room.TakeCloseCardOpponentClient(state_.TakenCard.rankCard, state_.TakenCard.Suit(),
                                          playerId);
  table_.Publish();
}

void Moves::SetAsDiscardCard(const QString& playerID, int /*delay*/) {
  PlayerState& seat = table_.SeatOf(playerID);
  table_.Log(MatchLogType::DiscardCard, seat, json::ToJsonText(DeclareData{seat.declaredDeckTemp}));
  ThrowTakenCard(seat);
  turns_.NextPlayerTurn(0, /*updatestate=*/true);
}

// Takes the pick back out of the hand: the seat returns to the layout kept in declaredDeckTemp,
// and TakenCard goes to the open pile. It must follow a pick in the same turn, or TakenCard would
// be a card from an earlier one.
void Moves::ThrowTakenCard(PlayerState& seat) {
  // The pick of an automatic turn left the groups as they were, with no points of their own.
  seat.SetJudgedHand(RummyRules::JudgeInPlace(seat.declaredDeckTemp, state_.WildRank(),
                                              LoggerUtils::Listener(table_.scene())),
                     table_.manager.cardCount);
  state_.TakenCard.playerid = seat.Id();
  state_.PutOnOpenPile(state_.TakenCard, seat.Id());
  table_.ShowCardPut(seat, state_.TakenCard, SlotType::OpenPile, /*isServer=*/true);
}

}  // namespace rummy
