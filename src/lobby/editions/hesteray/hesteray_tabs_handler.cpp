/*
 * Keeps the tab bar, the three tab pages and the bank tab's three money pages in step. Choices
 * come in through the Enable methods and Choose, which set tab_ or toggle_ and then open and close
 * pages; closings come back through the ShownChanged handlers that Watch and WatchToggle connect.
 * Those handlers tell a page closed from elsewhere from one that the bar closes by tab_, toggle_
 * and arranging_, so this state must be set before a page is closed.
 */
#include "lobby/editions/hesteray/hesteray_tabs_handler.h"

#include <QScopedValueRollback>

#include "accounts/editions/hesteray/bank_tab_hesteray.h"
#include "backend/gates/withdraw_gate.h"
#include "backend/player/current_player.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "lobby/home/main_menu_handler.h"

namespace rummy {
namespace {

// A lit icon has the index of its place, an unlit one that index plus 3: with the bank tab open, 0
// + 3, 1 and 2 + 3 give 3, 1, 5.
const QList<int> kProfileIcons{0, 4, 5};
const QList<int> kBankIcons{3, 1, 5};
const QList<int> kSettingsIcons{3, 4, 2};
const QList<int> kUnlitIcons{3, 4, 5};

void Close(UIHandler* page) {
  if (UIController::IsShown(page)) page->HideMe();
}

}  // namespace

HesterayTabsHandler::HesterayTabsHandler(engine::Scene& scene, UIHandler& profile,
                                         BankTabHesteray& bank, UIHandler& settings)
    : UIHandler(scene, "Rummy/Lobby/editions/hesteray/HesterayTabBar.qml"),
      profile_(profile),
      bank_(bank),
      settings_(settings),
      icons_(kUnlitIcons) {
  // The bar comes and goes with the lobby, in front of it.
  if (UIHandler* lobby = ui().mainmenu) {
    DrawWith(*lobby);
    connect(lobby, &UIHandler::ShownChanged, this, [this, lobby] { SetActive(lobby->IsShown()); });
  }
  if (auto* lobby = qobject_cast<MainMenuHandler*>(ui().mainmenu)) {
    connect(lobby, &UIHandler::Changed, this,
            [this, lobby] { lobby->gameOptionOut() ? TabOpen() : SlideTo({}); });
  }
  connect(&bank_, &BankTabHesteray::toggleChosen, this, &HesterayTabsHandler::Choose);
  Watch(&profile_, ProfileTab);
  Watch(&bank_, BankTab);
  Watch(&settings_, SettingsTab);
  WatchToggle(ui().DepositPanel, Deposit);
  WatchToggle(ui().WithdrawPanel, Withdraw);
  WatchToggle(ui().TransactionHistory, History);
}

void HesterayTabsHandler::OnEnable() {
  SlideTo({});
}

void HesterayTabsHandler::TabOpen() {
  SlideTo(kOpenPlace);
}

void HesterayTabsHandler::SlideTo(QPointF place) {
  // The lobby's Changed can come without a change of place, and then the bar has nothing to
  // announce.
  if (place == place_) return;
  place_ = place;
  Q_EMIT Changed();
}

void HesterayTabsHandler::Watch(UIHandler* page, Tab tab) {
  connect(page, &UIHandler::ShownChanged, this, [this, page, tab] {
    // OpenTab has moved tab_ on before it closes the old page, so this goes further only when the
    // open tab's own page was closed in some other way. The icons then all go unlit.
    if (page->IsShown() || tab_ != tab) return;
    if (tab == BankTab) HideMoneyPages();
    SetTab(NoTab);
  });
}

void HesterayTabsHandler::WatchToggle(UIHandler* page, Toggle toggle) {
  if (!page) return;
  // A money page that the player closes takes the bank tab with it.
  connect(page, &UIHandler::ShownChanged, this, [this, page, toggle] {
    // Reveal closes money pages as well, and arranging_ keeps those closings from being taken for
    // the player leaving the bank tab.
    if (page->IsShown() || arranging_ || tab_ != BankTab || toggle_ != toggle) return;
    bank_.OnBack();
  });
}

void HesterayTabsHandler::SetTab(Tab tab) {
  tab_ = tab;
  icons_ = tab == ProfileTab    ? kProfileIcons
           : tab == BankTab     ? kBankIcons
           : tab == SettingsTab ? kSettingsIcons
                                : kUnlitIcons;
  Q_EMIT Changed();
}

void HesterayTabsHandler::EnableProfileTab() {
  OpenTab(ProfileTab);
}

void HesterayTabsHandler::EnablebankTab() {
  bank_.Stay();
  OpenTab(BankTab);
  ResetToggle();
}

void HesterayTabsHandler::EnablesettingsTab() {
  OpenTab(SettingsTab);
}

void HesterayTabsHandler::OpenTab(Tab tab) {
  // The rollback puts back the earlier value, not false, so a Reveal nested in here leaves the
  // flag set for the rest of the method.
  const QScopedValueRollback arranging(arranging_, true);
  SetTab(tab);
  Close(ui().bankPanel);
  Close(ui().KycPanel);
  if (tab != BankTab) HideMoneyPages();
  // Indexed by Tab, so the order must follow the enum, and NoTab, being -1, must not be passed in.
  const std::array<UIHandler*, 3> pages{&profile_, &bank_, &settings_};
  for (int other = ProfileTab; other <= SettingsTab; ++other) {
    if (other != tab) Close(pages[other]);
  }
  if (!pages[tab]->IsShown()) pages[tab]->ShowMe();
}

void HesterayTabsHandler::ResetToggle() {
  const QScopedValueRollback arranging(arranging_, true);
  // Choose returns at once when Deposit is already on and then shows no page, hence the separate
  // Reveal.
  Choose(Deposit);
  // Opened again, the bank tab starts on the deposit page whichever toggle was on.
  Reveal(ui().DepositPanel);
  SetTab(BankTab);
  Close(ui().bankPanel);
  Close(ui().KycPanel);
}

// Goes back to Deposit after a refused withdrawal, when Withdraw is on but its page was not
// opened.
void HesterayTabsHandler::ResetToggleWithDraw() {
  const QScopedValueRollback arranging(arranging_, true);
  Choose(Deposit);
  Reveal(ui().DepositPanel);
  SetTab(BankTab);
}

void HesterayTabsHandler::Choose(int toggle) {
  if (toggle == toggle_ || toggle < Deposit || toggle > History) return;
  const Toggle was = Toggle(toggle_);
  // Stored before the calls below, so that a toggleChosen coming back with the same number ends at
  // the check above.
  toggle_ = toggle;
  bank_.SetToggle(toggle);
  Q_EMIT Changed();
  // Off goes before on: from Deposit to Withdraw, OnValueChangeDepositHistory runs first and
  // OnValueChangeWithdraw last, so the new toggle decides the balance.
  Set(was, false);
  Set(Toggle(toggle), true);
}

void HesterayTabsHandler::Set(Toggle toggle, bool on) {
  // The bank tab's balance follows every change of a toggle, the last one winning.
  toggle == Withdraw ? bank_.OnValueChangeWithdraw() : bank_.OnValueChangeDepositHistory();
  switch (toggle) {
    case Deposit:
      return OnclickDeposit(on);
    case Withdraw:
      return OnclickWithdraw(on);
    case History:
      return Onclickhistory(on);
  }
}

void HesterayTabsHandler::OnclickDeposit(bool on) {
  if (on) Reveal(ui().DepositPanel);
}

void HesterayTabsHandler::OnclickWithdraw(bool on) {
  // Switching off needs no work of its own, since Reveal closes the other money pages when it
  // shows the next one.
  if (!on) return;
  const QString obstacle = WithdrawalObstacle(scene().Get<CurrentPlayer>().CurrentPlayerData);
  if (obstacle.isEmpty()) return Reveal(ui().WithdrawPanel);
  // The popup may outlast the bar; the QPointer is then null and the action does nothing.
  scene().Get<AlertPopuphandler>().ShowMessageWithAction(obstacle, [guard = QPointer(this)] {
    if (guard) guard->ResetToggleWithDraw();
  });
}

void HesterayTabsHandler::Onclickhistory(bool on) {
  if (on) Reveal(ui().TransactionHistory);
}

void HesterayTabsHandler::Reveal(UIHandler* shown) {
  // Null matches no open page, so all the open money pages close and none is shown.
  const QScopedValueRollback arranging(arranging_, true);
  for (UIHandler* page : {ui().DepositPanel, ui().WithdrawPanel, ui().TransactionHistory}) {
    if (page != shown) Close(page);
  }
  if (shown && !shown->IsShown()) shown->ShowMe();
}

void HesterayTabsHandler::HideMoneyPages() {
  Reveal(nullptr);
}

}  // namespace rummy
