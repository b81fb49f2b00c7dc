// The wallet tab of the portrait edition: balances and verification, header toggles that open
// the deposit, the withdrawal and the history, which it draws itself.
#pragma once

#include <QQmlListProperty>

#include "accounts/editions/pirel/transac_history_panel_handler_pirel.h"
#include "accounts/wallet/toggle_behaviour.h"
#include "accounts/wallet/wallet_handler.h"

namespace rummy {

class walletGavrinel : public rummy::WalletHandeler {
  Q_OBJECT
  QML_NAMED_ELEMENT(WalletGavrinel)
  QML_UNCREATABLE("")
  Q_PROPERTY(QQmlListProperty<rummy::ToggleBehaviour> toggles READ toggles CONSTANT)
  Q_PROPERTY(rummy::TransacHistoryPanelHandlerPirel* history READ history CONSTANT)
  Q_PROPERTY(QString winnings READ winnings NOTIFY Changed)
  Q_PROPERTY(QString deposits READ deposits NOTIFY Changed)
  Q_PROPERTY(QString bankStatus READ bankStatus NOTIFY Changed)

 public:
  // The header toggles, in their order.
  enum Toggle { Deposit, Withdraw, History };
  Q_ENUM(Toggle)

  explicit walletGavrinel(engine::Scene& scene);

  // Set where the wallet opens on its history, which it then loads each time it is shown;
  // otherwise the history loads when its toggle is turned on.
  bool transactionHistoryPanel = false;

  void ShowMe() override;
  void HideMe() override;
  // The page's own back button.
  Q_INVOKABLE void onclickBack() { HideMe(); }

  // The header toggle at `index` was tapped: it goes on, or off when it was on.
  Q_INVOKABLE void Choose(int index);
  void ToggleScreens();
  // Reloads the history while it is shown.
  void GetHistory();
  // The bar's deposit tab, or the deposit page where there is no bar.
  Q_INVOKABLE void onClickWithdrawWallet();
  // The bar in its shop state with its deposit tab on, where there is a bar.
  Q_INVOKABLE void ShowDepositIcon();

  QQmlListProperty<ToggleBehaviour> toggles();
  TransacHistoryPanelHandlerPirel* history() const { return &history_; }
  QString winnings() const { return GetAmountAbreviation(record().GoldWinningVal); }
  QString deposits() const { return GetAmountAbreviation(record().GoldDepositVal); }
  QString bankStatus() const;

 private:
  TransacHistoryPanelHandlerPirel& history_;
  std::vector<ToggleData> headerToggleData;
  QList<ToggleBehaviour*> toggle_list_;
};

}  // namespace rummy
