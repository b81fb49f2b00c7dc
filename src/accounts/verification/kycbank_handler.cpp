/*
 * Keeps one of two tab pages in front. Front hides one and shows the other, while Follow watches
 * both, so that the whole page closes with the tab in front.
 */
#include "accounts/verification/kycbank_handler.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {

KycbankHandler::KycbankHandler(engine::Scene& scene, const QString& view, UIHandler* bank,
                               UIHandler* kyc)
    : UIHandler(scene, view), bank_(bank), kyc_(kyc) {
  Follow(bank);
  Follow(kyc);
}

void KycbankHandler::Open(bool bank) {
  UIHandler::ShowMe();
  bank ? Showbanktab() : ShowKyctab();
}

void KycbankHandler::HideMe() {
  // Hiding the tab makes Follow's handler run, which would call this method again without the
  // flag.
  closing_ = true;
  if (UIController::IsShown(Current())) Current()->HideMe();
  closing_ = false;
  UIHandler::HideMe();
}

void KycbankHandler::Front(UIHandler* shown, UIHandler* hidden, bool bank) {
  // Switched before the old tab is hidden: that tab is then no longer Current(), and Follow does
  // not take its hiding for a closing.
  bank_toggle_ = bank;
  Q_EMIT Changed();
  if (UIController::IsShown(hidden)) hidden->HideMe();
  if (shown && !shown->IsShown()) shown->ShowMe();
}

// Without a tab in front the page would stand empty, and its back key does nothing.
void KycbankHandler::Follow(UIHandler* page) {
  if (!page) return;
  connect(page, &UIHandler::ShownChanged, this, [this, page] {
    if (!page->IsShown() && page == Current() && IsShown() && !closing_) HideMe();
  });
}

void ShowVerification(engine::Scene& scene, UIHandler* page) {
  KycbankHandler* tabs = scene.Find<KycbankHandler>();
  UIController& ui = scene.Get<UIController>();
  if (!tabs || !page || (page != ui.bankPanel && page != ui.KycPanel)) {
    return ui.ShowIfPresent(page);
  }
  tabs->Open(page == ui.bankPanel);
}

}  // namespace rummy
