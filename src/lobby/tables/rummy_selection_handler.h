// The pages that each offer the tables of one mode: seats, for Pool its points, and the stake.
#pragma once

#include "lobby/tables/table_picker_page.h"

namespace rummy {

class RummySelectionHandler : public rummy::TablePickerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  struct Setting {
    // The money kind played: these pages have no toggle of their own for it.
    bool isCash = true;
    // Shown inside another page, which keeps it off the page stack.
    bool embedded = false;
  };

  RummySelectionHandler(engine::Scene& scene, GameMode mode, Setting setting)
      : TablePickerPage(scene, {}, {.mode = mode}), setting_(setting) {}

  void ShowMe() override;
  void HideMe() override;

  void ResetPoint();
  Q_INVOKABLE void OnClickPlayButton() { CheckForPlay(); }
  // The balance check, then the table at the chosen stake.
  void CheckForPlay();

 private:
  Setting setting_;
};

// The three differ only in their mode.
struct PointRummySelectionHandler : RummySelectionHandler {
  PointRummySelectionHandler(engine::Scene& scene, Setting setting)
      : RummySelectionHandler(scene, GameMode::POINTRUMMY, setting) {}
};
struct PoolRummySelectionHandler : RummySelectionHandler {
  PoolRummySelectionHandler(engine::Scene& scene, Setting setting)
      : RummySelectionHandler(scene, GameMode::POOLRUMMY, setting) {}
};
struct DealRummySelectionHandler : RummySelectionHandler {
  DealRummySelectionHandler(engine::Scene& scene, Setting setting)
      : RummySelectionHandler(scene, GameMode::DEALRUMMY, setting) {}
};

}  // namespace rummy
