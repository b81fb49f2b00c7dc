// The Hesteray tab bar under the lobby: profile, bank and settings. The bank tab holds three
// toggles, deposit, withdrawal and history, of which one is on, and the page of that toggle is
// drawn within the tab. The bank tab opens on the deposit toggle every time.
#pragma once

#include <QPointF>

#include "foundation/pages/ui_handler.h"

namespace rummy {

class BankTabHesteray;

class HesterayTabsHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int tab READ tab NOTIFY Changed)
  Q_PROPERTY(int toggle READ toggle NOTIFY Changed)
  // For the profile, bank and settings icons, the index of its picture in `pics`: 0, 1 and 2
  // are the three icons lit, 3, 4 and 5 the same unlit.
  Q_PROPERTY(QList<int> icons READ icons NOTIFY Changed)
  // Where the bar stands, from its place at the foot; it slides there in `slideSeconds`.
  Q_PROPERTY(QPointF place READ place NOTIFY Changed)
  Q_PROPERTY(double slideSeconds READ slideSeconds CONSTANT)

 public:
  enum Tab { NoTab = -1, ProfileTab, BankTab, SettingsTab };
  Q_ENUM(Tab)
  enum Toggle { Deposit, Withdraw, History };
  Q_ENUM(Toggle)

  // Below the foot of the screen, out of the way of the lobby's panel of all games.
  static constexpr QPointF kOpenPlace{0, 2900};
  static constexpr double kSlideSeconds = 0.3;

  // `profile` and `settings` are pages of the scene; `bank` draws the pages of the toggles.
  HesterayTabsHandler(engine::Scene& scene, UIHandler& profile, BankTabHesteray& bank,
                      UIHandler& settings);

  // The bar stands under the lobby and is not a page of the stack.
  void ShowMe() override {}
  void HideMe() override {}
  void OnBack() override {}

  Q_INVOKABLE void EnableProfileTab();
  Q_INVOKABLE void EnablebankTab();
  Q_INVOKABLE void EnablesettingsTab();
  // Turns one of the bank tab's toggles on, and so the one that was on off.
  Q_INVOKABLE void Choose(int toggle);
  void ResetToggle();
  void ResetToggleWithDraw();
  // The bar slides away while the panel of all games is up, and back when it goes.
  void TabOpen();

  int tab() const { return tab_; }
  int toggle() const { return toggle_; }
  const QList<int>& icons() const { return icons_; }
  QPointF place() const { return place_; }
  double slideSeconds() const { return kSlideSeconds; }

 private:
  void OnclickDeposit(bool on);
  void OnclickWithdraw(bool on);
  void Onclickhistory(bool on);
  void Set(Toggle toggle, bool on);
  void SetTab(Tab tab);
  // Shows the page of `tab` and hides the others, with the pages that they opened.
  void OpenTab(Tab tab);
  void Watch(UIHandler* page, Tab tab);
  void WatchToggle(UIHandler* page, Toggle toggle);
  // Shows the page of the toggle that is on and hides the other two.
  void Reveal(UIHandler* page);
  void HideMoneyPages();

  void OnEnable() override;
  void SlideTo(QPointF place);

  UIHandler& profile_;
  BankTabHesteray& bank_;
  UIHandler& settings_;
  Tab tab_ = NoTab;
  int toggle_ = Deposit;
  QList<int> icons_;
  QPointF place_;
  // Set while the bar itself opens and closes pages.
  bool arranging_ = false;
};

}  // namespace rummy
