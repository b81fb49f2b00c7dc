// Every page of the portrait edition, from its lobby and back, then a table at the centred stake.
#include <gtest/gtest.h>

#include "flows/tour.h"

namespace rummy::test {
namespace {

TEST(GavrinelTour, EveryPageOpensAndClosesWithTheBackKeyAndTheTableTakesTheCentredStake) {
  Tour tour(Edition::Gavrinel);
  // The cards settle to their sizes first.
  tour.screen().Wait(1);
  tour.screen().Settle();
  tour.screen().Shot("gavrinel_lobby");
  // Each visit names the taps in order, the page they must lead to and the picture to take. The
  // paths all start from the lobby, so a visit has to end there for the next one to work.
  tour.Visit({"profileButton"}, "profilePage", "gavrinel_profile");
  tour.Visit({"profileButton", "editButton"}, "avatarPicker", "gavrinel_colours");
  tour.Visit({"settingsButton"}, "settingsPage", "gavrinel_settings");
  tour.Visit({"portraitTab1"}, "depositPage", "gavrinel_deposit_tab");
  tour.Visit({"portraitTab2"}, "walletPage", "gavrinel_wallet");
  tour.Visit({"portraitTab2", "walletToggle2"}, "historyPage", "gavrinel_history");
  tour.Visit({"portraitTab2", "walletToggle1"}, "alertPopup", "gavrinel_withdraw_gate");
  tour.Visit({"portraitTab2", "walletKyc"}, "kycPage", "gavrinel_identity");
  tour.Visit({"portraitTab2", "walletBank"}, "bankPage", "gavrinel_bank");
  tour.Visit({"portraitTab3"}, "settingsPage", "gavrinel_settings_tab");
  tour.Visit({"portraitTab4"}, "profilePage", "gavrinel_profile_tab");
  // The toggle stays switched after the visit and changes where the tabs lead: the first opened
  // the deposit page above and opens the bank page below. The visits that expect the earlier
  // targets must therefore come before this line.
  tour.Visit({"settingsButton", "tabAnimationToggle"}, "settingsPage", "gavrinel_animated_setting");
  tour.screen().Shot("gavrinel_lobby_animated");
  tour.Visit({"portraitTab1"}, "bankPage", "gavrinel_bank_tab");
  tour.Visit({"portraitTab2"}, "alertPopup", "gavrinel_withdraw_tab");
  tour.Visit({"portraitTab3"}, "depositPage", "gavrinel_add_cash_tab");
  tour.Visit({"portraitTab4"}, "historyPage", "gavrinel_history_tab");
  // These taps are no visit, so nothing leads back from them and the third mode card stays chosen.
  tour.phone().Tap("modeCard1");
  tour.phone().Tap("modeCard2");
  ASSERT_TRUE(tour.screen().WaitFor("poolPoints"));
  tour.screen().Shot("gavrinel_pool");
  // The path goes back through card 1 to card 0, then raises the stake twice before playing, so
  // the table is entered with a stake picked by hand.
  tour.EnterTable({"modeCard1", "modeCard0", "stakeUp", "stakeUp"}, "entryAmount", "playButton");
  tour.screen().Shot("gavrinel_table");
}

}  // namespace
}  // namespace rummy::test
