/*
 * Adds the three modes' pages to the scene and shows the one whose mode is asked for, hiding the
 * others. Which page is current is not stored but read from the pages' own shown state.
 */
#include "lobby/tables/practice_handler.h"

namespace rummy {

PracticeHandler::PracticeHandler(engine::Scene& scene)
    : PlayerPage(scene, "Rummy/Lobby/tables/PracticePage.qml"),
      point_(scene.Add<PointRummySelectionHandler>(RummySelectionHandler::Setting{false, true})),
      pool_(scene.Add<PoolRummySelectionHandler>(RummySelectionHandler::Setting{false, true})),
      deal_(scene.Add<DealRummySelectionHandler>(RummySelectionHandler::Setting{false, true})) {
  for (RummySelectionHandler* page : Pages()) {
    // `current` depends on that state, so its readers must hear when a page shows or hides.
    connect(page, &UIHandler::ShownChanged, this, &UIHandler::Changed);
  }
}

void PracticeHandler::ShowMe() {
  UIHandler::ShowMe();
  ShowMode(int(GameMode::POINTRUMMY));
  // Each mode starts over, also those not in view.
  for (RummySelectionHandler* page : Pages()) page->ResetPoint();
}

void PracticeHandler::HideMe() {
  UIHandler::HideMe();
  for (RummySelectionHandler* page : Pages()) page->HideMe();
}

void PracticeHandler::ShowMode(int mode) {
  for (RummySelectionHandler* page : Pages()) {
    if (page->mode() == mode) {
      page->ShowMe();
    } else {
      page->HideMe();
    }
  }
}

RummySelectionHandler* PracticeHandler::current() const {
  for (RummySelectionHandler* page : Pages()) {
    if (page->IsShown()) return page;
  }
  // Keeps the result non-null when no page is shown, as after `HideMe` or `ShowMode` with an
  // unknown number.
  return &point_;
}

}  // namespace rummy
