// The practice tables: the three modes' pages for practice chips, one at a time.
#pragma once

#include "lobby/tables/rummy_selection_handler.h"

namespace rummy {

class PracticeHandler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::RummySelectionHandler* pointRummy READ pointRummy CONSTANT)
  Q_PROPERTY(rummy::RummySelectionHandler* poolRummy READ poolRummy CONSTANT)
  Q_PROPERTY(rummy::RummySelectionHandler* dealRummy READ dealRummy CONSTANT)
  Q_PROPERTY(rummy::RummySelectionHandler* current READ current NOTIFY Changed)

 public:
  explicit PracticeHandler(engine::Scene& scene);

  void ShowMe() override;
  void HideMe() override;
  // Takes the number of a `GameMode`.
  Q_INVOKABLE void ShowMode(int mode);

  RummySelectionHandler* pointRummy() const { return &point_; }
  RummySelectionHandler* poolRummy() const { return &pool_; }
  RummySelectionHandler* dealRummy() const { return &deal_; }
  RummySelectionHandler* current() const;

 private:
  std::array<RummySelectionHandler*, 3> Pages() const { return {&point_, &pool_, &deal_}; }

  PointRummySelectionHandler& point_;
  PoolRummySelectionHandler& pool_;
  DealRummySelectionHandler& deal_;
};

}  // namespace rummy
