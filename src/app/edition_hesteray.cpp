#include "accounts/editions/hesteray/bank_tab_hesteray.h"
#include "accounts/editions/lumaq/profile_options_lumaq.h"
#include "accounts/verification/bank_handler.h"
#include "accounts/verification/kyc_handler.h"
#include "accounts/verification/kycbank_handler.h"
#include "accounts/wallet/deposit_handler.h"
#include "accounts/wallet/history_handler.h"
#include "app/editions.h"
#include "lobby/editions/hesteray/hesteray_tabs_handler.h"
#include "lobby/settings/settings_handler.h"
#include "lobby/tables/game_mode_selection.h"

namespace rummy {
namespace {

QString View(const char* file) {
  return QString("Rummy/Lobby/editions/hesteray/") + file;
}

}  // namespace

void AddHesterayEdition(engine::Scene& scene, UIController& ui) {
  ui.SetPortrait(true);
  ui.HistoryPanel = ui.TransactionHistory = &AddPage<TransacHistoryPanelHandler>(scene);
  auto& profile = AddPage<ProfileOptionsLumaq>(scene, View("HesterayProfile.qml"));
  auto& bank = AddPage<BankTabHesteray>(scene, View("HesterayBankTab.qml"));
  AddPage<HesterayTabsHandler>(scene, profile, bank, scene.Get<SettingsHandler>());
  // The bank and identity pages open as two tabs of one page, each drawn below the tabs.
  AddPage<KycbankHandler>(scene, View("KycBankPage.qml"), ui.bankPanel, ui.KycPanel);
  ui.bankPanel->SetView(View("BankSheet.qml"));
  ui.KycPanel->SetView(View("KycSheet.qml"));
  // As tabs they stay off the page stack: the back key leaves the two tabs as they are.
  scene.Get<BankHandeler>().disableOnback = true;
  scene.Get<KycVerificationHandler>().disableOnback = true;

  scene.Get<GameModeSelection>().ReplaceStrip(new GameModeControllerLumaq);

  ui.mainmenu->SetView(View("HesterayLobby.qml"));
  // The money pages are drawn within the bank tab, under its toggles.
  ui.DepositPanel->SetView(View("DepositSheet.qml"));
  // Its quick amounts are toggles: the one that is on gives the amount.
  scene.Get<DepositHandeler>().UseQuickToggles(4);
  ui.WithdrawPanel->SetView(View("WithdrawSheet.qml"));
  ui.TransactionHistory->SetView(View("HistorySheet.qml"));
}

}  // namespace rummy
