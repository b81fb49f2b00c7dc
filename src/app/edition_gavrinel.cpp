/*
 * Builds the portrait edition around one wallet page, which also supplies the history and is
 * handed to the bottom tab bar. The wallet therefore has to be added first, and ui.mainmenu has to
 * be set before the call, as it is dereferenced here.
 */
#include "accounts/editions/gavrinel/wallet_gavrinel.h"
#include "accounts/profile/avathar_portrait.h"
#include "app/editions.h"
#include "lobby/editions/jandrowe/game_type_selection_jandrowe.h"
#include "lobby/home/bottom_tab_rummyportrait.h"

namespace rummy {

void AddGavrinelEdition(engine::Scene& scene, UIController& ui) {
  ui.SetPortrait(true);
  auto& wallet = AddPage<walletGavrinel>(scene);
  ui.WalletScreen = &wallet;
  // Both names lead to the history that the wallet owns; no separate history page is added.
  ui.HistoryPanel = ui.TransactionHistory = wallet.history();
  ui.avathar = &AddPage<AvatharPortrait>(scene);
  ui.rummyportraitmenu = &AddPage<BottomTabRummyportrait>(scene, *ui.mainmenu, &wallet);
  AddPage<GameTypeSelectionJandrowe>(scene, *ui.mainmenu);
  ui.mainmenu->SetView("Rummy/Lobby/editions/gavrinel/PortraitLobby.qml");
}

}  // namespace rummy
