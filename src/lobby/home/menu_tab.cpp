/*
 * Switches the bar's tabs and the pages that belong to them. Choose passes the old tab and then
 * the new one to Set, whose handlers show or hide a page through Reveal. A missing page or a
 * withdrawal obstacle leads back to OpenHomePage.
 */
#include "lobby/home/menu_tab.h"

#include "backend/gates/withdraw_gate.h"
#include "backend/player/current_player.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

MenuTab::MenuTab(engine::Scene& scene) : scene_(scene), ui_(scene.Get<UIController>()) {}

void MenuTab::Choose(int tab) {
  if (tab == current_) return;
  // The old tab goes off first because its Reveal drops the shared watch_; done last, it would
  // drop the new page's watch.
  Set(Tab(current_), false);
  Set(Tab(tab), true);
}

void MenuTab::OpenHomePage() {
  Choose(Home);
}

void MenuTab::OnClickAddCashBtn() {
  Choose(AddCash);
}

void MenuTab::Set(Tab tab, bool on) {
  if (on) {
    // Set before the handler runs, so that a handler calling OpenHomePage finds this tab on and
    // can leave it.
    current_ = tab;
    Q_EMIT Changed();
  }
  switch (tab) {
    case Home:
      OnClickHomeToggle(on);
      break;
    case AddCash:
      OnClickAddCashToggle(on);
      break;
    case Withdraw:
      OnClickWithdrawToggle(on);
      break;
    case Profile:
      OnClickProfileToggle(on);
      break;
  }
}

void MenuTab::OnClickAddCashToggle(bool on) {
  if (!Reveal(ui_.DepositPanel, on, AddCash)) OpenHomePage();
}

void MenuTab::OnClickWithdrawToggle(bool on) {
  if (!on) return void(Reveal(ui_.WithdrawPanel, false, Withdraw));
  const QString obstacle = WithdrawalObstacle(scene_.Get<CurrentPlayer>().CurrentPlayerData);
  if (obstacle.isEmpty()) {
    if (!Reveal(ui_.WithdrawPanel, true, Withdraw)) OpenHomePage();
    return;
  }
  scene_.Get<AlertPopuphandler>().ShowMessageWithAction(obstacle, [guard = QPointer(this)] {
    if (guard) guard->OpenHomePage();
  });
}

void MenuTab::OnClickProfileToggle(bool on) {
  if (!Reveal(ui_.profile, on, Profile)) OpenHomePage();
}

bool MenuTab::Reveal(UIHandler* page, bool on, Tab tab) {
  if (!page) {
    if (on) ui_.commingsoonPopup();
    // Hiding a missing page counts as done, or the handler would call OpenHomePage again while
    // leaving the tab.
    return !on;
  }
  disconnect(watch_);
  if (!on) {
    if (page->IsShown()) page->HideMe();
    return true;
  }
  page->ShowMe();
  // However the page closes, the bar goes back home.
  watch_ = connect(page, &UIHandler::ShownChanged, this, [this, page, tab] {
    if (page->IsShown() || current_ != tab) return;
    disconnect(watch_);
    // The page is already closed, so home is set directly, without the tab's off handler.
    current_ = Home;
    Q_EMIT Changed();
  });
  return true;
}

}  // namespace rummy
