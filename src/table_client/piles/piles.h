// The middle of the table: the closed deck with the cut joker, the open pile and the finish slot.
#pragma once

#include <array>

#include "table_client/cards/card_sprite.h"
#include "table_client/view_model.h"
#include "table_core/state/payloads.h"

namespace rummy {

struct PileCards {
  CardData joker{};
  int closed_count = 0;
  CardList open{};  // Top last.
  CardData finish{};
};

class Piles : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool slotsShown MEMBER slots_shown_ NOTIFY Changed)
  Q_PROPERTY(int backs READ backs NOTIFY Changed)
  Q_PROPERTY(rummy::CardSprite* deck READ deck CONSTANT)
  Q_PROPERTY(rummy::CardSprite* joker READ joker CONSTANT)
  Q_PROPERTY(rummy::CardSprite* finish READ finish CONSTANT)
  Q_PROPERTY(QVariantList open READ openModel CONSTANT)
  Q_PROPERTY(QSizeF pileGlow MEMBER pile_glow_ CONSTANT)
  Q_PROPERTY(QSizeF finishGlow MEMBER finish_glow_ CONSTANT)
  // The glows that pulse to invite a touch.
  Q_PROPERTY(bool closedHighlighted READ closedHighlighted NOTIFY Changed)
  Q_PROPERTY(bool openHighlighted READ openHighlighted NOTIFY Changed)

 public:
  enum class Place { ClosedDeck, OpenPile, FinishSlot };

  // One of the places beside the open pile.
  class PlaceBehaviour {
   public:
    void HighlightThisGroup() { piles_.HighlightThisGroup(place_); }
    void DisableHighlight() { piles_.DisableHighlight(place_); }

   protected:
    PlaceBehaviour(Piles& piles, Place place) : piles_(piles), place_(place) {}
    Piles& piles_;

   private:
    Place place_;
  };

  // The stack of backs.
  class ClosedDeckBehaviour : public PlaceBehaviour {
   public:
    explicit ClosedDeckBehaviour(Piles& piles) : PlaceBehaviour(piles, Place::ClosedDeck) {}
    // One card more on top of the deck.
    void AddCardToThisGroup(const CardData& pCards);
    // Bottom first; a card whose face this phone may not see is blank.
    const CardList& GetCardsInThisGroup() const { return piles_.closed_; }
    void ResetGroup();
  };

  // Holds the one card that a hand is shown with.
  class FinishSlotBehaviour : public PlaceBehaviour {
   public:
    explicit FinishSlotBehaviour(Piles& piles) : PlaceBehaviour(piles, Place::FinishSlot) {}
    // The card that lies on the slot; blank while it is empty.
    const CardData& rummyCardInGroup() const { return piles_.finish_card_; }
    void AddCardToThisGroup(const CardData& pCards);
    // Takes the pulse down, and the card away.
    void ResetGroup();
  };

  explicit Piles(engine::Scene& scene);

  // Before the piles are drawn.
  void OnAwake(int backs_drawn, QSizeF pile_glow, QSizeF finish_glow);
  void Lay(const PileCards& cards);
  // The open pile's, the closed deck's and the finish slot's: takes the glows down, and every card
  // off the table with the cut joker.
  void ResetGroup();
  ClosedDeckBehaviour& closedDeck() { return closed_deck_; }
  FinishSlotBehaviour& finishSlot() { return finish_slot_; }

  // The glow of `place` pulses until it is disabled.
  void HighlightThisGroup(Place place) { SetHighlight(place, true); }
  void DisableHighlight(Place place) { SetHighlight(place, false); }
  bool closedHighlighted() const { return highlighted_[int(Place::ClosedDeck)]; }
  bool openHighlighted() const { return highlighted_[int(Place::OpenPile)]; }
  bool finishHighlighted() const { return highlighted_[int(Place::FinishSlot)]; }

  // `next` is the card that comes to light, or a blank one.
  void TakeOpenCard(const CardData& next);
  void TakeClosedCard();
  // A thrown card lies askew.
  void Throw(const CardData& card, SlotType slot);

  // The deal: the deck comes out, and later the first open card and the cut joker.
  void ShowCentreDeck();
  engine::Routine OpenFirstCard(CardList open);
  // Ends as the joker turns up, and leaves it to go further out and tilt by itself.
  engine::Routine CutJoker(CardData joker);
  // Whirls the open pile, and slides it over as the new closed deck.
  engine::Routine Shuffle(PileCards after);

  int backs() const;
  // A face laid on top of the open pile: a thrown one lies askew, any other straight.
  void AddCardToThisGroup(const CardData& pCards, bool isThrowCard);
  // The open pile's top face; none while the pile is empty.
  CardData GetTopCard() const { return pile_.empty() ? CardData() : pile_.back().card; }
  // The face just below the top one; none while the pile holds fewer than two.
  CardData GetSecondTopCard() const {
    return pile_.size() < 2 ? CardData() : pile_[pile_.size() - 2].card;
  }
  // Every face on the open pile, bottom first.
  CardList GetCardsInThisGroup() const;
  CardSprite* deck() { return &deck_; }
  CardSprite* joker() { return &joker_; }
  CardSprite* finish() { return &finish_; }
  QVariantList openModel() { return AsObjectModel(open_); }

 private:
  struct Lying {
    CardData card;
    int tilt = 0;
  };

  static constexpr int kOpenCardsDrawn = 5;

  void SetHighlight(Place place, bool on);
  void SetOpenCards(const CardList& cards);
  void DrawOpenCards();
  void SetClosedCount(int count, QRectF place);
  int RandomTilt();
  engine::Routine SettleJoker();
  engine::Routine Whirl();

  CardSprite deck_;
  CardSprite joker_;
  CardSprite finish_;
  std::array<CardSprite, kOpenCardsDrawn> open_;
  std::vector<Lying> pile_;
  CardList closed_;  // Top last.
  CardData finish_card_;
  ClosedDeckBehaviour closed_deck_{*this};
  FinishSlotBehaviour finish_slot_{*this};
  int backs_drawn_ = 10;
  QSizeF pile_glow_;
  QSizeF finish_glow_;
  int wild_rank_ = kNoWildRank;
  bool slots_shown_ = false;
  std::array<bool, 3> highlighted_{};
};

}  // namespace rummy
