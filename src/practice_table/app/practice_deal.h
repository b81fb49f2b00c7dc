// The deal of the practice table, drawn over the felt: six backs at the centre, thirteen cards
// flying one after another into the hand, the first open card, the stack sliding to the closed
// deck and the cut joker coming out beside it. The hand and the piles take the cards over as
// they land, so that the table plays on from there.
#pragma once

#include <array>

#include "practice_table/deal_steps.h"
#include "table_client/board/table_board.h"

namespace rummy::practice {

class PracticeDeal : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::CardSprite* centre READ centre CONSTANT)
  Q_PROPERTY(int backs MEMBER backs_ NOTIFY Changed)
  Q_PROPERTY(QVariantList cards READ cardModel CONSTANT)
  Q_PROPERTY(rummy::CardSprite* open READ open CONSTANT)
  Q_PROPERTY(rummy::CardSprite* joker READ joker CONSTANT)

 public:
  PracticeDeal(engine::Scene& scene, TableBoard& board);

  // Deals `hand`, which is empty for a seat that only watches, and ends with it sorted into
  // groups; then `on_dealt` runs.
  void Start(CardList hand, PileCards piles, engine::Action on_dealt);
  // Takes whatever is in the air off the table.
  void Stop();
  bool IsRunning() const { return running_.IsRunning(); }
  // The open pile gathered into a stack of six backs, which slides to the closed deck; then the
  // piles show `after`.
  void SuffleCards(PileCards after, engine::Action on_done);
  bool IsShuffling() const { return shuffling_.IsRunning(); }

  CardSprite* centre() { return &centre_; }
  CardSprite* open() { return &open_; }
  CardSprite* joker() { return &joker_; }
  QVariantList cardModel() { return AsObjectModel(cards_); }

 Q_SIGNALS:
  // The cut joker shrinks from `from` times its size to its own in `milliseconds`.
  void jokerSwelled(double from, int milliseconds);

 private:
  engine::Routine Run(CardList hand, PileCards piles, engine::Action on_dealt);
  engine::Routine Shuffle(PileCards after, engine::Action on_done);

  TableBoard& board_;
  CardSprite centre_;
  CardSprite open_;
  CardSprite joker_;
  std::array<CardSprite, kCardCount> cards_;
  int backs_ = 0;
  engine::TaskHandle running_;
  engine::TaskHandle shuffling_;
};

}  // namespace rummy::practice
