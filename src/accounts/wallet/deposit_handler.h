// The page on which the player adds cash: an amount, the operator's payment page in the browser,
// and the outcome read back when the app has the focus again.
#pragma once

#include "accounts/profile/player_page.h"

namespace rummy {

class DepositHandeler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString amountText READ amountText NOTIFY Changed)
  Q_PROPERTY(QString errorCode READ errorCode NOTIFY Changed)
  // The states of the quick-amount toggles, where the page has them instead of quick chips.
  Q_PROPERTY(QList<bool> quickToggle READ quickToggle NOTIFY Changed)
  Q_PROPERTY(QString goldAmount READ goldAmount NOTIFY Changed)
  Q_PROPERTY(bool showBonus READ showBonus NOTIFY Changed)
  Q_PROPERTY(int bonusPercent READ bonusPercent NOTIFY Changed)
  Q_PROPERTY(bool canDeposit READ canDeposit NOTIFY Changed)
  Q_PROPERTY(bool canPlus READ canPlus NOTIFY Changed)
  Q_PROPERTY(bool canMinus READ canMinus NOTIFY Changed)
  // The payment page is open in the browser, and the page waits for the player to come back.
  Q_PROPERTY(bool waiting READ isPaymentAttemp NOTIFY Changed)
  // Where no browser opened: the payment page's address, for the player to open elsewhere.
  Q_PROPERTY(QString paymentAddress READ paymentAddress NOTIFY Changed)

 public:
  static constexpr int kLeast = 25;
  static constexpr int kMost = 10000;

  explicit DepositHandeler(engine::Scene& scene);

  bool isNeedCashAmountsymbool = true;

  void ShowMe() override;
  void HideMe() override;
  void OnBack() override;
  Q_INVOKABLE void Onclosebutton();
  // Reads the outcome of the open attempt, on a return to the app or when the player says so.
  Q_INVOKABLE void validatePayment();

  Q_INVOKABLE void OnPlusBtnClick();
  Q_INVOKABLE void OnMinusBtnClick();
  // While typing, and when the field is left.
  Q_INVOKABLE void OnEditValueInputFld(const QString& text);
  Q_INVOKABLE void OnEndEditInput(const QString& text);
  // Leaving the field: an amount written another way, such as "0050", is written plainly.
  Q_INVOKABLE void OnEndEditValueInputFld();
  // A preset amount in place of what the field holds.
  Q_INVOKABLE void OnSetDefaultValueInputFld(int amount);
  // A quick amount, added to what the field holds.
  Q_INVOKABLE void AddDepositAmount(int amount);
  // The amount of a quick-amount toggle, taken while one of the toggles is on.
  Q_INVOKABLE void StoreButttonClicks(int amount);
  // The page draws this many quick-amount toggles, all off.
  void UseQuickToggles(int count);
  // A quick-amount toggle pressed: it goes on alone, or off, and its amount is taken or dropped.
  Q_INVOKABLE void ToggleQuickAmount(int index, int amount);
  Q_INVOKABLE void OnDepositBtnClick();

  int amountValue() const { return amount_value_; }
  bool isPaymentAttemp() const { return attempt_open_; }
  const QString& paymentAddress() const { return payment_address_; }

  const QString& amountText() const { return amount_text_; }
  const QString& errorCode() const { return error_; }
  const QList<bool>& quickToggle() const { return quick_toggle_; }
  bool isOn() const { return is_on_; }
  QString goldAmount() const;
  bool showBonus() const { return record().InitialDeposit == 0; }
  int bonusPercent() const { return record().FirstGoldDepositBonusPercentage; }
  bool canDeposit() const { return can_deposit_; }
  bool canPlus() const { return can_plus_; }
  bool canMinus() const { return can_minus_; }

 private:
  void OnApplicationFocus(bool focused) override;
  // The amount, and the field written from it.
  void SetAmount(int amount);
  void QuickTogglesOff();
  bool Payable() const;
  void ButtonsActivator();
  void ShowErrorMessage(const QString& message);
  void HideMessage();
  void StartPayment();
  // Back or close while waiting: the order is cancelled at the operator, then one last look at
  // the outcome, which is a payment made before the cancel, and the page closes.
  void EndAttempt(bool resetTabs);
  void ReadStatus();
  void OnStatusRead();
  // The operator's order and payment ids are not shown.
  void OnPaymentSuccess(const QString& orderId, const QString& paymentId);
  void OnPaymentError(const QString& description);
  void UpdatePaymentStatus();

  int amount_value_ = 0;
  int min_value_ = kLeast;
  int max_value_ = kMost;
  QString amount_text_ = "0";
  QString error_;
  QList<bool> quick_toggle_;
  bool is_on_ = false;
  bool can_deposit_ = false;
  bool can_plus_ = true;
  bool can_minus_ = false;
  bool attempt_open_ = false;
  // Set by the first regain of focus of an attempt, so that one attempt is checked once.
  bool checking_ = false;
  bool leaving_ = false;
  bool reset_tabs_ = false;
  bool cancelling_ = false;
  QString query_;
  QString token_;
  QString payment_address_;
  engine::TaskHandle clearing_;
};

}  // namespace rummy
