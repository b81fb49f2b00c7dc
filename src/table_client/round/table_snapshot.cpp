#include "table_client/round/table_snapshot.h"

#include "foundation/utils/avatars.h"
#include "foundation/utils/formatting.h"
#include "table_core/state/timings.h"
#include "table_core/state/turn_order.h"

namespace rummy {
namespace {

constexpr int kNameLength = 10;
constexpr int kOppositeView = 3;
constexpr int kMiddleDropPoints = 40;

Move MoveFor(const TableSnapshot& table, int cards_held, int card_count) {
  const PlayerState& me = table.me();
  if (cards_held == 0) return Move::None;
  if (me.hasDrop) return Move::Out;

  const Move declare = cards_held == card_count ? Move::Declare : Move::Wait;
  if (table.phase() == TablePhase::Result) return MustDeclare(me) ? declare : Move::Out;
  if (table.phase() == TablePhase::Show && ShowingSeat(table.state) == &me) return declare;

  const bool in_time = table.now() <= me.myTurnTime + timings::kTurnOnPhone;
  if (table.phase() != TablePhase::Turns || !me.isMyTurn || !in_time) return Move::Wait;
  // Discard and Finish stay offered to a hand out of step, whose press lays it out again; a full
  // hand is one whose discard the table has not yet heard of.
  if (table.state.isTakeCard) return cards_held != card_count ? Move::Put : Move::Wait;
  return cards_held == card_count ? Move::Pick : Move::Wait;
}

}  // namespace

PileCards TableSnapshot::piles() const {
  const bool shown_validly = std::ranges::any_of(state.players, [](const PlayerState& seat) {
    return !seat.hasDrop && seat.currentState != SeatState::Winner;
  });
  const bool finished =
      phase() == TablePhase::Show || (phase() == TablePhase::Result && shown_validly);
  return {state.jockerCard, static_cast<int>(state.currentDeck.size()), state.opencard,
          finished ? state.FinishCard : CardData()};
}

MoveOffer TableSnapshot::OfferFor(int cards_held, int card_count) const {
  return {.move = MoveFor(*this, cards_held, card_count),
          .open_card_allowed = !state.opencard.empty() && state.CanPickOpenCard(),
          .drop_allowed = choice().AllowsDrop()};
}

int TableSnapshot::DropValue() const {
  // A player who must still declare has been in the round too long for a first drop.
  const bool declaring = phase() == TablePhase::Result && MustDeclare(me());
  // The first drop is priced by the turns of the player on turn, whoever that is.
  const PlayerState* on_turn = state.SeatOnTurn();
  const int points = declaring ? kMiddleDropPoints : (on_turn ? *on_turn : me()).DropPoints();
  return static_cast<int>(choice().Boot() * points);
}

Portrait TableSnapshot::PortraitOf(const PlayerState& seat) const {
  return {seat.Id(), GetTruncatedPlayerName(seat.Name(), kNameLength),
          GetProfilePicture(seat.playerData.profilePicURL), seat.IsBot() && choice().IsCash()};
}

std::array<const PlayerState*, kMaxSeats> TableSnapshot::SeatViews() const {
  std::array<const PlayerState*, kMaxSeats> views{state.FindPlayer(my_id)};
  for (const QString& id : state.PlayerIds()) {
    if (id == my_id) continue;
    const PlayerState* seat = state.FindPlayer(id);
    const int turned = ((seat->myIndex - me().myIndex) % kMaxSeats + kMaxSeats) % kMaxSeats;
    int view = choice().HasTwoSeats() ? kOppositeView : turned;
    if (view == 0 || views[view]) {
      if (choice().HasTwoSeats()) continue;
      for (view = kMaxSeats - 1; view > 0 && views[view];) --view;
    }
    if (view > 0) views[view] = seat;
  }
  return views;
}

SeatDetails TableSnapshot::DetailsOf(const PlayerState& seat) const {
  SeatDetails details{PortraitOf(seat), SetInfoText(seat)};
  details.result = phase() == TablePhase::Result;
  // Written once the turns begin; the seat keeps it up through the later phases.
  if (!choice().IsPoints() && phase() == TablePhase::Turns) {
    details.score = QString::number(seat.totalPoints);
  }
  if (seat.Id() == my_id) details.balance = GetAmountAbreviation(seat.playerData.money);
  return details;
}

QString TableSnapshot::SetInfoText(const PlayerState& seat) const {
  const bool waiting = std::ranges::any_of(
      state.waitingPlayers, [&seat](const PlayerState& other) { return other.Id() == seat.Id(); });
  QString text = waiting ? "Waiting" : "";
  if (phase() != TablePhase::Waiting) text.clear();
  if (seat.hasDrop && !DropStatus(seat).isEmpty()) text = DropStatus(seat);
  // A player whose link is cut is offline before the table notices.
  if (seat.disconnectTime > 0 || !connected(seat.Id())) text = "OFFLINE";
  return text;
}

bool MustDeclare(const PlayerState& seat) {
  return !seat.hasDrop && seat.currentState != SeatState::Winner &&
         seat.currentState != SeatState::Declared;
}

QString DropStatus(const PlayerState& seat) {
  if (seat.currentState == SeatState::WrongShow) return "Wrong Declare";
  const bool dropped =
      seat.currentState == SeatState::FirstDrop || seat.currentState == SeatState::MiddleDrop;
  return dropped ? "Dropped" : "";
}

QString WithNumber(QString text, double number, const char* place) {
  return text.replace(place, QString::number(std::max(static_cast<int>(number), 0)));
}

}  // namespace rummy
