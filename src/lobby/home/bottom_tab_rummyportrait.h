// The portrait lobby's bar of five tabs, one of them on. The plain layout leads to the deposit,
// the wallet, the settings and the profile, dimming the tabs that are off; the animated layout
// leads to the bank, the withdrawal, the deposit and the history, and lifts the tab that is on.
// Either way the first tab is home, and the bar goes home when the page of its tab closes.
#pragma once

#include "accounts/editions/gavrinel/wallet_gavrinel.h"
#include "foundation/pages/portrait_menu.h"
#include "lobby/home/change_bottom_animation.h"

namespace rummy {

class CommonFunctions;

class BottomTabRummyportrait : public rummy::PortraitMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool animated READ animated WRITE SetAnimated NOTIFY Changed)
  Q_PROPERTY(QList<bool> buttons READ buttons NOTIFY Changed)
  Q_PROPERTY(QList<bool> anims READ anims NOTIFY Changed)
  Q_PROPERTY(QList<double> backgrounds READ backgrounds NOTIFY Changed)
  Q_PROPERTY(QList<bool> labels READ labels NOTIFY Changed)
  Q_PROPERTY(QStringList clips READ clips NOTIFY Changed)
  Q_PROPERTY(QStringList names READ names NOTIFY Changed)
  Q_PROPERTY(QStringList icons READ icons NOTIFY Changed)
  Q_PROPERTY(rummy::ChangeBottomAnimation* animation READ animation CONSTANT)

 public:
  static constexpr int kTabs = 5;
  static constexpr double kDimmed = 0.6;

  // Enabled while `home` is shown; `wallet` is the edition's wallet page.
  BottomTabRummyportrait(engine::Scene& scene, UIHandler& home, walletGavrinel* wallet);

  void ResetToggele() override;
  void ShowDeposit() override;
  void RefreshWalletHistory() override;
  void OnWithDrawBtnClicked();
  // The profile from outside the bar, such as the lobby's header: the plain layout turns its
  // profile tab on; the animated one, which has none, lights its bank tab under the profile.
  void ShowProfile();
  void ShowProfileHub();

  // The tab at `index`, from 0, is tapped: it goes on and the one that was on goes off.
  Q_INVOKABLE void Choose(int index);

  bool animated() const { return animated_; }
  void SetAnimated(bool animated);
  QList<bool> buttons() const { return QList<bool>(Buttons.begin(), Buttons.end()); }
  QList<bool> anims() const { return QList<bool>(anims_.begin(), anims_.end()); }
  QList<double> backgrounds() const { return {bg_.begin(), bg_.end()}; }
  QList<bool> labels() const { return QList<bool>(labels_.begin(), labels_.end()); }
  QStringList clips() const { return {clips_.begin(), clips_.end()}; }
  QStringList names() const;
  QStringList icons() const;
  ChangeBottomAnimation* animation() { return &animation_; }

 private:
  void OnEnable() override { ResetToggele(); }
  // Sets a tab's toggle; a change runs its handler, unless the bar is setting tabs 1 to 4 itself.
  void Set(int index, bool on);
  // The handlers of the five tabs, each after its toggle has changed.
  void OnClickToggle1() { OnClickToggle(0); }
  void OnClickToggle2() { OnClickToggle(1); }
  void OnClickToggle3() { OnClickToggle(2); }
  void OnClickToggle4() { OnClickToggle(3); }
  void OnClickToggle5() { OnClickToggle(4); }
  void OnClickToggle(int index);
  void Plain(int index, bool on);
  void Animated(int index, bool on);
  // Shows or hides the page of a tab, and goes home when that page closes by itself.
  void Reveal(UIHandler* page, int index, bool on);
  void Play(int index, const QString& clip);
  // Turns every other tab off and `tab` on, silencing the handlers of the first four.
  void Select(int tab);
  void Changes() { Q_EMIT Changed(); }

  CommonFunctions& common_;
  QPointer<walletGavrinel> wallet_;
  ChangeBottomAnimation animation_;
  std::array<bool, kTabs> Buttons{};
  std::array<bool, kTabs> anims_{};
  std::array<double, kTabs> bg_{};
  std::array<bool, kTabs> labels_{};
  std::array<QString, kTabs> clips_;
  std::array<QMetaObject::Connection, kTabs> watches_;
  bool isDisable = false;
  bool animated_ = false;
};

}  // namespace rummy
