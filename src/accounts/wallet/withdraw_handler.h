// The page on which the player asks for winnings to be paid to the bank account on record.
#pragma once

#include "accounts/profile/player_page.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

// The page's state is an amount, its text, an error and a flag, which QML reads through properties
// that share the one Changed signal. A method that alters them has to emit it, or the page keeps
// drawing the old values.
class WithdrawHandeler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString amountText READ amountText NOTIFY Changed)
  Q_PROPERTY(QString winnings READ winnings NOTIFY Changed)
  Q_PROPERTY(QString bankName READ bankName NOTIFY Changed)
  Q_PROPERTY(QString errorTxt READ errorTxt NOTIFY Changed)
  Q_PROPERTY(bool canRequest READ canRequest NOTIFY Changed)

 public:
  // The bounds of a request in rupees, both inclusive. kLeast is also the step of the plus button.
  static constexpr int kLeast = 100;
  static constexpr int kMost = 1000;

  explicit WithdrawHandeler(engine::Scene& scene);

  // On, the winnings are written in full behind the currency sprite; off, they are abbreviated
  // without it.
  bool isCurrencySymboolNeedl = true;

  void ShowMe() override;
  void HideMe() override;
  void OnBack() override {
    ui().ResetPortraitMenu();
    HideMe();
  }
  Q_INVOKABLE void Onclosebutton();

  Q_INVOKABLE void OnPlusBtnClick();
  Q_INVOKABLE void OnEditValueInputFld(const QString& text);
  Q_INVOKABLE void OnEndEditInput(const QString& text);
  Q_INVOKABLE void OnWithDrawBtnClick();

  double amountValue() const { return amount_value_; }
  const QString& amountText() const { return amount_text_; }
  QString winnings() const;
  QString bankName() const;
  const QString& errorTxt() const { return error_; }
  bool canRequest() const { return can_request_; }

 private:
  void OnClickWithdraw();
  void OnReply(bool ok, const QString& body);
  void DoShowErrorMsg(const QString& message);

  // May be out of step with the text between edits, so a click reads the text anew.
  double amount_value_ = 0;
  QString amount_text_;
  QString error_;
  bool can_request_ = false;
  // The pending removal of the error message, kept so that a newer message can cancel it.
  engine::TaskHandle clearing_;
};

}  // namespace rummy
