/*
 * Keeps one toggle per tab and derives the bar's look and the open page from the toggles. A tap
 * goes through Choose and Set to the tab's handler, which updates the look and hands the page to
 * Reveal. Changes made by the bar itself go through Select, which silences most handlers with
 * isDisable and then sets the look on its own. Reveal watches the page it shows, and when that
 * page closes the bar returns to home through ResetToggele.
 */
#include "lobby/home/bottom_tab_rummyportrait.h"

#include "backend/gates/withdraw_gate.h"
#include "backend/player/current_player.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "lobby/settings/settings_handler.h"

namespace rummy {
namespace {

// The tabs of the two layouts, in the order of the bar.
enum PlainTab { Home, Shop, Wallet, Settings, Profile };
enum AnimatedTab { Main, Bank, Withdraw, Deposit, History };

// Both arrays are indexed by tab number, so they must keep the order of the enums above, as
// names() and icons() do.
constexpr std::array kPlainClips = {"Bank", "Shop", "wallet", "settings", "profile"};
constexpr std::array kAnimatedClips = {"mainmenu", "bank", "withdraw", "depositanimation",
                                       "KycAnimations"};

}  // namespace

// common_ is declared before animated_ in the class, which matters because animated_ reads its
// first value through it.
BottomTabRummyportrait::BottomTabRummyportrait(engine::Scene& scene, UIHandler& home,
                                               walletGavrinel* wallet)
    : PortraitMenu(scene, {}),
      common_(scene.Get<CommonFunctions>()),
      wallet_(wallet),
      animated_(common_.GetTabAnimationPref()) {
  connect(&home, &UIHandler::ShownChanged, this, [this, &home] { SetActive(home.IsShown()); });
}

QStringList BottomTabRummyportrait::names() const {
  if (animated_) return {tr("Home"), tr("Bank"), tr("Withdraw"), tr("Add cash"), tr("History")};
  return {tr("Home"), tr("Add cash"), tr("Wallet"), tr("Settings"), tr("Profile")};
}

QStringList BottomTabRummyportrait::icons() const {
  if (animated_) return {"home", "bank", "withdraw", "deposit", "history"};
  return {"home", "deposit", "wallet", "settings", "person"};
}

void BottomTabRummyportrait::SetAnimated(bool animated) {
  if (animated == animated_) return;
  common_.SetTabAnimationPref(animated);
  // The tabs of one layout are not those of the other: the bar starts again at home.
  isDisable = true;
  // animated_ still names the old layout here, so the last tab's handler, which runs even now,
  // closes the old layout's page: the history when leaving the animated bar, the profile when
  // leaving the plain one.
  for (int index = 1; index < kTabs; ++index) Set(index, false);
  isDisable = false;
  animated_ = animated;
  ResetToggele();
}

void BottomTabRummyportrait::Choose(int index) {
  if (index < 0 || index >= kTabs || Buttons[index]) return;
  // The other tabs go off first, so the old page is hidden and its watch dropped before the new
  // page shows. In the plain layout, going from 1 to 2 hides the deposit panel, then shows the
  // wallet.
  for (int other = 0; other < kTabs; ++other) {
    if (other != index) Set(other, false);
  }
  Set(index, true);
}

void BottomTabRummyportrait::Set(int index, bool on) {
  if (Buttons[index] == on) return;
  // The toggle is written before the handler runs, because OnClickToggle reads it back to learn
  // whether to show or hide.
  Buttons[index] = on;
  Changes();
  // The last tab always follows its toggle, so that resetting the bar closes its page.
  if (isDisable && index < kTabs - 1) return;
  using Handler = void (BottomTabRummyportrait::*)();
  constexpr std::array<Handler, kTabs> kHandlers = {
      &BottomTabRummyportrait::OnClickToggle1, &BottomTabRummyportrait::OnClickToggle2,
      &BottomTabRummyportrait::OnClickToggle3, &BottomTabRummyportrait::OnClickToggle4,
      &BottomTabRummyportrait::OnClickToggle5};
  (this->*kHandlers[index])();
}

void BottomTabRummyportrait::OnClickToggle(int index) {
  const bool on = Buttons[index];
  animated_ ? Animated(index, on) : Plain(index, on);
  Changes();
}

void BottomTabRummyportrait::Plain(int index, bool on) {
  bg_[index] = on ? 1 : kDimmed;
  labels_[index] = on;
  if (on) Play(index, kPlainClips[index]);
  switch (index) {
    case Shop:
      return Reveal(ui().DepositPanel, index, on);
    case Wallet:
      return Reveal(wallet_, index, on);
    case Settings:
      return Reveal(scene().Find<SettingsHandler>(), index, on);
    case Profile:
      return Reveal(ui().profile, index, on);
    default:
      return;
  }
}

void BottomTabRummyportrait::Animated(int index, bool on) {
  anims_[index] = on;
  if (on) Play(index, kAnimatedClips[index]);
  switch (index) {
    case Bank:
      return Reveal(ui().bankPanel, index, on);
    case Withdraw:
      // Only turning on has to pass the withdrawal check; turning off just hides the panel.
      return on ? OnWithDrawBtnClicked() : Reveal(ui().WithdrawPanel, index, false);
    case Deposit:
      return Reveal(ui().DepositPanel, index, on);
    case History:
      return Reveal(ui().TransactionHistory, index, on);
    default:
      return;
  }
}

void BottomTabRummyportrait::Reveal(UIHandler* page, int index, bool on) {
  // The watch goes before the page is hidden, or hiding it from here would look like the page
  // closing by itself and send the bar home.
  disconnect(watches_[index]);
  if (!page) {
    if (on) ui().commingsoonPopup();
    return;
  }
  if (!on) {
    if (page->IsShown()) page->HideMe();
    return;
  }
  page->ShowMe();
  watches_[index] = connect(page, &UIHandler::ShownChanged, this, [this, page, index] {
    // Select can turn a tab off without its handler and so leave its watch connected; the test of
    // the toggle makes such a watch do nothing.
    if (page->IsShown() || !Buttons[index]) return;
    disconnect(watches_[index]);
    ResetToggele();
  });
}

void BottomTabRummyportrait::Play(int index, const QString& clip) {
  clips_[index] = clip;
  if (animated_) return;
  // The plain bar's marker follows the tab that is on.
  const std::array plays = {&ChangeBottomAnimation::OpenMain, &ChangeBottomAnimation::OpenShop,
                            &ChangeBottomAnimation::WalletShop,
                            &ChangeBottomAnimation::OpenSettings,
                            &ChangeBottomAnimation::OpenProfile};
  (animation_.*plays[index])();
}

// An empty obstacle lets the panel open. Otherwise its text is shown and the tab stays on without
// a page until the popup's action sends the bar home; the guard covers a bar destroyed before
// then.
void BottomTabRummyportrait::OnWithDrawBtnClicked() {
  const QString obstacle = WithdrawalObstacle(scene().Get<CurrentPlayer>().CurrentPlayerData);
  if (obstacle.isEmpty()) return Reveal(ui().WithdrawPanel, Withdraw, true);
  scene().Get<AlertPopuphandler>().ShowMessageWithAction(obstacle, [guard = QPointer(this)] {
    if (guard) guard->ResetToggele();
  });
}

void BottomTabRummyportrait::ResetToggele() {
  Select(Home);
}

void BottomTabRummyportrait::ShowDeposit() {
  // The plain layout's deposit tab comes on without the lift of the animated one.
  const int deposit = animated_ ? int(Deposit) : int(Shop);
  // The deposit tab is 3 or 1, both among those that Select silences, so the panel has to be
  // revealed separately.
  Select(deposit);
  Reveal(ui().DepositPanel, deposit, true);
}

void BottomTabRummyportrait::ShowProfile() {
  // Profile is 4, the one tab whose handler Select does not silence, so turning it on also shows
  // its page.
  Select(Profile);
}

void BottomTabRummyportrait::ShowProfileHub() {
  anims_.fill(false);
  isDisable = true;
  // Bank goes on silently, so the bank panel does not open, while History, if it was on, still
  // closes its page.
  for (const int index : {Main, Bank, Withdraw, History, Deposit}) Set(index, index == Bank);
  isDisable = false;
  // The profile is watched under Bank's index, so closing it sends the bar home as long as Bank is
  // on.
  Reveal(ui().profile, Bank, true);
  animation_.OpenProfile();
  Changes();
}

void BottomTabRummyportrait::Select(int tab) {
  anims_.fill(false);
  isDisable = true;
  for (int index = 0; index < kTabs; ++index) {
    if (index != tab) Set(index, false);
  }
  Set(tab, true);
  isDisable = false;
  // The silenced handlers have not touched the look, so it is set here even if no toggle changed.
  // In the plain layout, Select(0) gives backgrounds of 1, 0.6, 0.6, 0.6 and 0.6, replacing the
  // zeros that bg_ starts with.
  if (animated_) {
    anims_[tab] = true;
    Play(tab, kAnimatedClips[tab]);
  } else {
    Play(tab, kPlainClips[tab]);
    for (int index = 0; index < kTabs; ++index) {
      bg_[index] = index == tab ? 1 : kDimmed;
      labels_[index] = index == tab;
    }
  }
  Changes();
}

void BottomTabRummyportrait::RefreshWalletHistory() {
  if (wallet_) wallet_->GetHistory();
}

}  // namespace rummy
