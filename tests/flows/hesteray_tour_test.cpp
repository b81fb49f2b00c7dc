// Every page of the Hesteray edition, from its lobby and tab bar and back, then a table.
#include <gtest/gtest.h>

#include "backend/player/current_player.h"
#include "flows/tour.h"

namespace rummy::test {
namespace {

TEST(HesterayTour, EveryPageOpensAndClosesWithTheBackKeyAndTheTableTakesTheStakeShown) {
  Tour tour(Edition::Hesteray);
  tour.screen().Shot("hesteray_lobby");
  tour.Visit({"hesterayTab0"}, "profileTab", "hesteray_profile");
  tour.Visit({"hesterayTab0", "editButton"}, "avatarPicker", "hesteray_avatars");
  tour.Visit({"hesterayTab0", "bankCardExpand"}, "bankCardHolder", "hesteray_bank_card");
  // The last argument names a control to tap before any back key is pressed, because this page is
  // left through its own back button. The same holds for the other visits that pass it.
  tour.Visit({"hesterayTab0", "kycReminder"}, "kycPage", "hesteray_identity",
             "kycBankPage/backButton");
  tour.Visit({"hesterayTab0", "bankReminder"}, "bankPage", "hesteray_bank_details",
             "kycBankPage/backButton");
  tour.Visit({"hesterayTab1"}, "depositPage", "hesteray_bank_tab");
  tour.Visit({"hesterayTab1", "moneyToggle2"}, "historyPage", "hesteray_history");
  // The withdraw toggle is tried before the player has been approved, so the alert answers in
  // place of the page. This visit must stay above the changes to the player below.
  tour.Visit({"hesterayTab1", "moneyToggle1"}, "alertPopup", "hesteray_withdraw_gate");
  // A reference, not a copy: the approval and the bank account are written into the scene's own
  // player, and the same taps that met the alert now open the withdraw page.
  BackendPlayerData& player = tour.phone().scene().Get<CurrentPlayer>().CurrentPlayerData;
  player.KYCStatus = KYCStatusState::APPROVED;
  player.BankDetails = {{.BankName = "BRENVALE BANK",
                         .AccName = "GUEST",
                         .AccNumber = "123456789",
                         .IfscCode = "BREN0001234",
                         .BankStatus = true}};
  tour.Visit({"hesterayTab1", "moneyToggle1"}, "withdrawPage", "hesteray_withdraw");
  tour.Visit({"hesterayTab1", "bankStatusButton"}, "bankDropdown", "hesteray_bank_dropdown");
  tour.Visit({"hesterayTab1", "bankStatusButton", "dropdownBankButton"}, "bankPage",
             "hesteray_bank_from_tab", "kycBankPage/backButton");
  tour.Visit({"hesterayTab2"}, "settingsPage", "hesteray_settings");
  tour.Visit({"practiceTablesButton"}, "practicePage", "hesteray_practice");
  tour.Visit({"pointsTile"}, "tablePicker", "hesteray_tables");
  // This comes last because it leaves the player seated, while a visit has to start in the lobby.
  tour.EnterTable({"pointsTile", "addValueButton"}, "entryAmount", "playButton");
  EXPECT_EQ(tour.screen().Property("stage", "width").toInt(), 2340) << "the table lies sideways";
  tour.screen().Shot("hesteray_table");
}

}  // namespace
}  // namespace rummy::test
