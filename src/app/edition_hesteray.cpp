#include "accounts/wallet/history_handler.h"
#include "app/editions.h"

namespace rummy {

void AddHesterayEdition(engine::Scene& scene, UIController& ui) {
  ui.SetPortrait(true);
  ui.HistoryPanel = ui.TransactionHistory = &AddPage<TransacHistoryPanelHandler>(scene);
}

}  // namespace rummy
