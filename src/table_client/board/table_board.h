// Everything that lies on the felt (seats, piles, the hand, the notice) and the cards that fly
// between them. It knows no table state and no network, so any kind of table can play on it.
#pragma once

#include <deque>

#include "table_client/board/notice_strip.h"
#include "table_client/hand/card_drag.h"
#include "table_client/piles/piles.h"
#include "table_client/seats/player_ui.h"
#include "table_client/table_layout.h"

namespace rummy {

// Shown while the open pile is shuffled into a new closed deck.
inline constexpr auto kShufflingNotice = "Shuffling cards";

// How the seats move; the defaults are the networked table's.
struct BoardStyle {
  // Another seat's card, from the seat to a pile.
  Motion other_put{0.15, QEasingCurve::OutQuad, 0.2};
  double chip_seconds = 0.5;
  TurnRing::Direction ring = TurnRing::Direction::Empties;
  TurnRing::Hold ring_hold{};
  // The most backs that the closed deck draws.
  int closed_backs = 10;
  // The glows around the piles and around the finish slot.
  QSizeF pile_glow{260, 320};
  QSizeF finish_glow{260, 328};
  // The local player's own card flies to a pile upright from the seat's card spot, rather than
  // spinning from its place in the hand.
  bool own_put_from_seat = false;
  // A dragged card takes the pile's size over the finish slot, as over the open pile, only when a
  // put is due.
  bool shrinks_only_when_due = false;
};

class TableBoard : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::HandCardManager* hand READ hand CONSTANT)
  Q_PROPERTY(rummy::HandControls* controls READ controls CONSTANT)
  Q_PROPERTY(rummy::CardDrag* drag READ drag CONSTANT)
  Q_PROPERTY(rummy::Piles* piles READ piles CONSTANT)
  Q_PROPERTY(rummy::NoticeStrip* notice READ notice CONSTANT)
  Q_PROPERTY(QVariantList seats READ seatModel CONSTANT)
  Q_PROPERTY(QVariantList flights READ flightModel CONSTANT)
  Q_PROPERTY(bool cash MEMBER cash_ NOTIFY Changed)
  Q_PROPERTY(QString pot MEMBER pot_ NOTIFY Changed)

 public:
  TableBoard(engine::Scene& scene, HandTable& table, BoardStyle style = {});

  // An empty pot is not shown.
  void SetPot(double amount, bool cash);
  // The table's word on the piles. It waits for cards that are in the air.
  void ShowPiles(const PileCards& cards);
  // Takes every card off the table and ends whatever was moving. The seats stay.
  void ClearCards();
  // The hand's buttons go, and the piles and the cut joker give way to the empty slot in the
  // middle, where the next deal sets the deck down. Until that deal, or until the slots are shown
  // again, the table's word on the piles waits.
  void HideAllBtns();
  // Shown, the piles and the cut joker lie as the table's word puts them and the hand's buttons
  // come back; hidden, the piles are taken off.
  void ToggleCardSlots(bool shown);
  bool IsCentreDeckShown() const { return centre_deck_shown_; }
  // The closed deck, and the open pile where its card may be taken, glow or not.
  void ToggleHighlightToTakeCards(bool value);
  // The cut joker beside the closed deck goes.
  // The cut joker straightens in a tenth of a second, is given a blank card and goes.
  void HideJokerData();
  // The hand and the piles are emptied and the buttons hidden; the labels show nothing until the
  // next hand is laid out.
  void ResetCardManager();
  void RemoveHandCards() { ResetCardManager(); }

  // Deals `hand`, which is empty for someone who only watches, and sorts it by suit.
  void DealCards(CardList hand, PileCards piles, engine::Action on_dealt);
  bool IsDealing() const { return dealing_.IsRunning(); }
  void SuffleCards(const PileCards& after);

  // A seat's moves. The local player's own discards fly by themselves, as they leave the hand.
  void GetCardFromOpenDeck(PlayerUI& seat, const CardData& card, const CardData& next);
  void GetCardFromCloseDeck(PlayerUI& seat, const CardData& card, bool into_hand);
  void PutCardToOpenDeck(PlayerUI& seat, const CardData& card, SlotType slot);

  // Null for a player who is not on the screen.
  PlayerUI* GetPlayerUI(const QString& player_id);
  std::deque<PlayerUI>& seats() { return seats_; }
  HandCardManager* hand() { return &hand_; }
  HandControls* controls() { return &controls_; }
  CardDrag* drag() { return &drag_; }
  Piles* piles() { return &piles_; }
  NoticeStrip* notice() { return &notice_; }
  QVariantList seatModel() { return AsObjectModel(seats_); }
  QVariantList flightModel() { return AsObjectModel(flights_); }

 private:
  struct Flight {
    CardData card;
    QRectF from;
    QRectF to;
    Motion motion;
    double spin = 0;
  };

  engine::Routine Deal(CardList hand, PileCards piles, engine::Action on_dealt);
  engine::Routine Shuffle(PileCards after);
  void ThrowFromHand(const CardData& card, SlotType slot, QRectF from);
  void Throw(Flight flight, SlotType slot);
  void Fly(const Flight& flight, engine::Action on_arrival = {});
  void CatchUpPiles();

  HandCardManager hand_;
  HandControls controls_;
  CardDrag drag_;
  Piles piles_;
  NoticeStrip notice_;
  std::deque<PlayerUI> seats_;
  std::array<CardSprite, 4> flights_;
  std::optional<PileCards> awaited_piles_;
  engine::TaskHandle dealing_;
  engine::TaskHandle shuffling_;
  QString pot_;
  Motion other_put_;
  bool own_put_from_seat_ = false;
  bool centre_deck_shown_ = false;
  int wild_rank_ = kNoWildRank;
  bool cash_ = false;
};

}  // namespace rummy
