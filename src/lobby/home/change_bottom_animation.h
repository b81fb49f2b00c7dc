// The animator of the plain portrait bar: it plays one named state per tab, and the bar's QML
// moves its marker from state to state.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace rummy {

class ChangeBottomAnimation : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString state READ state NOTIFY Changed)

 public:
  QString mainString = "mainmenu";
  QString shopString = "shop";
  QString walletString = "wallet";
  QString settingsString = "settings";
  QString profileString = "profile";

  void OpenMain() { Play(mainString); }
  void OpenShop() { Play(shopString); }
  void WalletShop() { Play(walletString); }
  void OpenSettings() { Play(settingsString); }
  void OpenProfile() { Play(profileString); }

  const QString& state() const { return state_; }

 Q_SIGNALS:
  void Changed();

 private:
  void Play(const QString& state) {
    state_ = state;
    Q_EMIT Changed();
  }

  QString state_ = mainString;
};

}  // namespace rummy
