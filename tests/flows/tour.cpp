/*
 * Drives the phone through one edition by the names of its controls, against a world with computer
 * players. A visit starts and ends in the lobby, so visits can follow one another in any order,
 * whereas entering a table leaves the player seated and has to come last.
 */
#include "flows/tour.h"

#include <gtest/gtest.h>

#include "foundation/pages/ui_controller.h"
#include "session/game_controller.h"

namespace rummy::test {
namespace {

// Bounds the back presses of one visit, so a page that ignores the key fails the test instead of
// looping for ever.
constexpr int kMostBacks = 4;
constexpr double kDealSeconds = 60;

}  // namespace

Tour::Tour(Edition edition, const QString& home)
    : world_({.bots = true}), phone_(world_, {.edition = edition}), home_(home) {
  phone_.Tap("guestButton");
  EXPECT_TRUE(screen().WaitFor(home_)) << "the lobby did not open";
}

void Tour::TapAll(std::initializer_list<QString> taps) {
  for (const QString& name : taps) phone_.Tap(name);
}

void Tour::Visit(std::initializer_list<QString> taps, const QString& page, const QString& shot,
                 const QString& close) {
  SCOPED_TRACE(shot.toStdString());
  TapAll(taps);
  // An ASSERT here ends this visit, not the test that called it, so the later visits still run.
  ASSERT_TRUE(screen().WaitFor(page)) << "no " << page.toStdString();
  screen().Shot(shot);
  const UIController& ui = phone_.scene().Get<UIController>();
  const auto at_home = [&] { return ui.openedPages().back() == ui.mainmenu; };
  if (!close.isEmpty()) phone_.Tap(close);
  for (int backs = 0; backs < kMostBacks && !at_home(); ++backs) {
    screen().Back();
    screen().Settle();
  }
  EXPECT_FALSE(screen().Shows(page)) << "the back key did not close it";
  EXPECT_TRUE(at_home() && screen().Shows(home_)) << "the back key did not lead home";
}

void Tour::EnterTable(std::initializer_list<QString> taps, const QString& stake,
                      const QString& play) {
  TapAll(taps);
  const double shown = screen().Text(stake).toDouble();
  ASSERT_GT(shown, 0) << "no stake on " << stake.toStdString();
  // Read before play is pressed, since the entry is taken on the way to the table and the check
  // below needs the balance from before it.
  const double chips = world_.services.Chips(phone_.id());
  phone_.Tap(play);

  const RummyGameData choice = phone_.scene().Get<GameController>().GetCurrentGameData();
  EXPECT_EQ(choice.Entry(), shown);
  ASSERT_TRUE(screen().WaitUntil([&] { return world_.state().currentState == TablePhase::Turns; },
                                 kDealSeconds));
  EXPECT_EQ(world_.state().GetPlayerState(phone_.id()).Hand().size(), kCardCount);
  EXPECT_EQ(world_.services.Chips(phone_.id()), chips - choice.Entry());
  EXPECT_TRUE(screen().Shows("tablePage"));
}

}  // namespace rummy::test
