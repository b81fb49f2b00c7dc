// Every page of the standard edition, from its lobby and back, then a table.
#include <gtest/gtest.h>

#include "flows/tour.h"

namespace rummy::test {
namespace {

TEST(StandardTour, EveryPageOpensAndClosesWithTheBackKeyAndTheTableTakesTheStakeShown) {
  Tour tour(Edition::Standard);
  tour.screen().Shot("standard_lobby");
  tour.Visit({"profileButton"}, "profilePage", "standard_profile");
  tour.Visit({"profileButton", "editButton"}, "avatarPicker", "standard_avatars");
  tour.Visit({"settingsButton"}, "settingsPage", "standard_settings");
  // The wheel is left through its close button first; the back key is then pressed only if the
  // lobby is not yet on top.
  tour.Visit({"spinWheelButton"}, "spinWheelPage", "standard_wheel", "closeButton");
  tour.Visit({"menuButton"}, "menuPage", "standard_menu");
  tour.Visit({"practiceButton"}, "practicePage", "standard_practice");
  tour.Visit({"walletTab"}, "walletPage", "standard_wallet");
  tour.Visit({"walletTab", "walletDeposit"}, "depositPage", "standard_deposit");
  tour.Visit({"walletTab", "walletHistory"}, "historyPage", "standard_history");
  tour.Visit({"walletTab", "walletKyc"}, "kycPage", "standard_identity");
  tour.Visit({"walletTab", "walletBank"}, "bankPage", "standard_bank");
  // Nothing in this tour approves the player, so the withdraw button ends at the alert and not at
  // a withdraw page.
  tour.Visit({"walletTab", "walletWithdraw"}, "alertPopup", "standard_withdraw_gate");
  tour.Visit({"tab1"}, "depositPage", "standard_add_cash_tab");
  tour.Visit({"tab3"}, "profilePage", "standard_profile_tab");
  // The picker is first opened and left like any page. The tour's last step opens it again by the
  // same tile and goes on to play, after which there is no lobby to return to.
  tour.Visit({"pointsTile"}, "tablePicker", "standard_tables");
  tour.EnterTable({"pointsTile", "addValueButton"}, "entryAmount", "playButton");
  tour.screen().Shot("standard_table");
}

}  // namespace
}  // namespace rummy::test
