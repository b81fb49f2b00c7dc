/*
 * Turns a typed or stepped amount into a withdrawal request. The amount is held as a number and as
 * the field's text, and can_request_ says whether a click counts. A click checks the amount,
 * builds the form, waits for the token delay and posts; OnReply then closes the page or reports
 * the failure. Refusals go through DoShowErrorMsg, which blocks the button for a while and then
 * frees it again.
 */
#include "accounts/wallet/withdraw_handler.h"

#include <cmath>

#include "accounts/wallet/money_request.h"
#include "accounts/wallet/wallet_handler.h"
#include "backend/backend_manager.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "platform/json/node.h"

namespace rummy {
namespace {

constexpr double kMessageSeconds = 2.5;
constexpr int kRequestSeconds = 20;
constexpr auto kSomethingWrong = "Something wrong, please try again later!";

// What the player typed, as rupees; 0 for what is not a finite number.
double DecimalAmount(const QString& text) {
  bool number = false;
  const double value = text.trimmed().toDouble(&number);
  return number && std::isfinite(value) ? value : 0;
}

QString BankJson(const BankDetailsModel& bank) {
  return json::Node::Object({{"account_name", bank.AccName},
                             {"account_no", bank.AccNumber},
                             {"bank_name", bank.BankName},
                             {"ifsc_code", bank.IfscCode}})
      .ToJson();
}

}  // namespace

WithdrawHandeler::WithdrawHandeler(engine::Scene& scene)
    : PlayerPage(scene, "Rummy/Accounts/wallet/WithdrawPage.qml") {}

// Each showing starts with an empty form, and rereads the verification and bank details, since the
// request is built from the bank on record.
void WithdrawHandeler::ShowMe() {
  UIHandler::ShowMe();
  RefreshVerification(scene());
  amount_value_ = 0;
  amount_text_.clear();
  error_.clear();
  can_request_ = false;
  Q_EMIT Changed();
}

void WithdrawHandeler::HideMe() {
  can_request_ = false;
  amount_text_.clear();
  UIHandler::HideMe();
  Q_EMIT Changed();
}

// Returns to the wallet, unlike OnBack, which resets the portrait menu.
void WithdrawHandeler::Onclosebutton() {
  HideMe();
  UIController::Show(ui().WalletScreen);
}

QString WithdrawHandeler::winnings() const {
  const double value = record().GoldWinningVal;
  return isCurrencySymboolNeedl ? "<sprite=2>" + PlainNumber(value) : GetAmountAbreviation(value);
}

QString WithdrawHandeler::bankName() const {
  const BankDetailsModel bank = record().FirstBank();
  return bank.AccNumber.isEmpty() ? QString() : bank.BankName + " (" + bank.AccNumber + ")";
}

void WithdrawHandeler::OnPlusBtnClick() {
  if (amount_value_ >= kMost) return;
  // The step equals the least amount: an empty field goes to 100, 250 to 350, and 950 to 1000
  // rather than 1050.
  amount_value_ = std::clamp<double>(amount_value_ + kLeast, kLeast, kMost);
  amount_text_ = PlainNumber(amount_value_);
  can_request_ = amount_value_ >= kLeast;
  Q_EMIT Changed();
}

void WithdrawHandeler::OnEditValueInputFld(const QString& text) {
  // A fraction is let through to the request, which says that it is one.
  amount_value_ = WholeNumber(text).value_or(DecimalAmount(text));
  amount_text_ = text;
  can_request_ = amount_value_ >= kLeast;
  // Typing 1500 leaves 1000 in both the number and the text. The flag was set from the 1500 and
  // still holds for the capped amount.
  if (amount_value_ > kMost) amount_text_ = PlainNumber(amount_value_ = kMost);
  // An amount that is too small is written back as the number it was read as. Blank text stays
  // blank, so that the player can empty the field.
  if (amount_value_ < kLeast && !text.trimmed().isEmpty())
    amount_text_ = PlainNumber(amount_value_);
  Q_EMIT Changed();
}

// The field is written plainly, then judged as while typing.
void WithdrawHandeler::OnEndEditInput(const QString& text) {
  amount_value_ = DecimalAmount(text);
  OnEditValueInputFld(PlainNumber(amount_value_));
}

void WithdrawHandeler::OnWithDrawBtnClick() {
  if (!can_request_) return;
  // Cleared before the checks, so that a second tap cannot send a second request while the first
  // is under way. A refusal gives it back through DoShowErrorMsg.
  can_request_ = false;
  // The amount is read again from the text and its range checked once more, because the flag alone
  // does not prove it: the message timer sets the flag without looking at the amount.
  amount_value_ = DecimalAmount(amount_text_);
  if (amount_value_ < kLeast)
    return DoShowErrorMsg("Withdraw amount can't be less than min amount");
  if (amount_value_ > kMost) {
    return DoShowErrorMsg("Withdraw amount can't be greater than max amount");
  }
  // The operator pays whole rupees only.
  if (amount_value_ != std::trunc(amount_value_)) {
    // 250.5 truncates to 250, differs from it and is refused; 250 passes.
    return DoShowErrorMsg("Withdraw amount must be whole rupees");
  }
  // The whole of the winnings may be taken: 500 out of 500 passes.
  if (record().GoldWinningVal < amount_value_) return DoShowErrorMsg("Low balance");
  Q_EMIT Changed();
  OnClickWithdraw();
}

void WithdrawHandeler::OnClickWithdraw() {
  ui().ShowLoading();
  const BackendPlayerData& player_record = record();
  // The form is built once, and the delayed task keeps its own copy, so the amount and bank sent
  // are those of the click even if the page changes during the wait.
  const WebApiManager::Parameters form = {{"BankDetails", BankJson(player_record.FirstBank())},
                                          {"amount", PlainNumber(amount_value_)},
                                          {"email", player_record.EmailId},
                                          {"phone", player_record.MobileNo},
                                          {"isGame", "1"},
                                          {"gameName", kGameName},
                                          {"uniqueId", player_record.BackendID},
                                          {"paymentToken", player().SetPaymentToken()},
                                          {"name*", player_record.NickName}};
  // The token is requested while the form is built, and the post waits kTokenSeconds after it. The
  // withdrawal address is read when the post goes out.
  tasks().Invoke(kTokenSeconds, [this, form] {
    scene().Get<WebApiManager>().GetNetWorkCall(
        NetworkCallType::POST_METHOD_USING_FORMDATA, record().PaymentWithdrawUrl, form,
        tasks().Guard([this](bool ok, const QString&, const QString& body) { OnReply(ok, body); }),
        kRequestSeconds);
  });
}

void WithdrawHandeler::OnReply(bool ok, const QString& body) {
  ui().HideLoading();
  // A failed call and a reply with another code than kReplyOk end alike: the page stays open with
  // its amount, and the player can try again once the message has gone.
  if (!ok || ReplyCode(body) != kReplyOk) {
    scene().Get<AlertPopuphandler>().ShowMessage(kSomethingWrong, "Payment failed!", "#A43341");
    return DoShowErrorMsg(kSomethingWrong);
  }
  ui().ResetPortraitMenu();
  HideMe();
  // The player's data is fetched again after the accepted request, so that the pages do not go on
  // showing what was loaded before it.
  scene().Get<BackendManager>().data.FetchPlayerReadOnlyData();
  scene().Get<AlertPopuphandler>().ShowMessage("Withdraw amount request sent successfully",
                                               "Payment Success!", "#33A46B");
}

void WithdrawHandeler::DoShowErrorMsg(const QString& message) {
  error_ = message;
  can_request_ = false;
  // An earlier message's timer would cut this one short: with messages at 0 and 2 seconds, the
  // second would vanish after half a second instead of 2.5.
  clearing_.Stop();
  clearing_ = tasks().Invoke(kMessageSeconds, [this] {
    can_request_ = true;
    error_.clear();
    Q_EMIT Changed();
  });
  Q_EMIT Changed();
}

}  // namespace rummy
