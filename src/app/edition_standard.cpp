/*
 * Adds the landscape edition's own pages to the scene and enters the wallet and history in the
 * controller, through which shared code opens them.
 */
#include "accounts/wallet/history_handler.h"
#include "accounts/wallet/wallet_handler.h"
#include "app/editions.h"
#include "lobby/editions/ferrolin/menu_panel_ferrolin.h"
#include "lobby/spin/spinner.h"

namespace rummy {
namespace {

constexpr int kSpinCost = 100;

}  // namespace

void AddStandardEdition(engine::Scene& scene, UIController& ui) {
  ui.WalletScreen = &AddPage<WalletHandeler>(scene);
  // One page serves both names, so a view set through either changes both.
  ui.HistoryPanel = ui.TransactionHistory = &AddPage<TransacHistoryPanelHandler>(scene);
  AddPage<Spinner>(scene, kSpinCost);
  AddPage<MenuPanelFerrolin>(scene);
}

}  // namespace rummy
