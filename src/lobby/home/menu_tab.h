// The lobby's tab bar: home, add cash, withdraw and profile. One tab is on at a time, and the
// tab of an account page goes off again when that page closes.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "platform/engine/scene.h"

namespace rummy {

class UIController;
class UIHandler;

class MenuTab : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int current READ current NOTIFY Changed)

 public:
  // In the order of the bar.
  enum Tab { Home, AddCash, Withdraw, Profile };
  Q_ENUM(Tab)

  explicit MenuTab(engine::Scene& scene);

  // Turns a tab on, and so the one that was on off.
  Q_INVOKABLE void Choose(int tab);
  Q_INVOKABLE void OpenHomePage();
  Q_INVOKABLE void OnClickAddCashBtn();
  // The bar keeps no other state to reset.
  void ResetToggle() {}

  int current() const { return current_; }

 Q_SIGNALS:
  void Changed();

 private:
  void Set(Tab tab, bool on);
  // Home is the lobby itself, which the other tabs' pages cover.
  void OnClickHomeToggle(bool) {}
  void OnClickAddCashToggle(bool on);
  void OnClickWithdrawToggle(bool on);
  void OnClickProfileToggle(bool on);
  // Shows or hides the page of `tab`, which the scene may lack; false when it lacks it.
  bool Reveal(UIHandler* page, bool on, Tab tab);

  engine::Scene& scene_;
  UIController& ui_;
  int current_ = Home;
  QMetaObject::Connection watch_;
};

}  // namespace rummy
