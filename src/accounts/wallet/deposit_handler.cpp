/*
 * Lets the player choose an amount, sends them to a payment page in the browser and finds out how
 * the payment ended. OnDepositBtnClick makes a token and a query, and StartPayment tries the
 * service and opens the browser. The return of focus, or a cancellation, leads to validatePayment
 * and ReadStatus, and UpdatePaymentStatus then resets the state for the next attempt. Focus, the
 * back key and replies can come in any order, so attempt_open_, checking_, cancelling_ and
 * leaving_ keep the steps from overlapping.
 */
#include "accounts/wallet/deposit_handler.h"

#include "accounts/wallet/money_request.h"
#include "backend/backend_manager.h"
#include "foundation/constants/backend_names.h"
#include "foundation/constants/deployment.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "platform/device/device.h"

namespace rummy {
namespace {

constexpr double kMessageSeconds = 2;
constexpr double kStatusSeconds = 1;
constexpr double kSuccessSeconds = 0.2;
constexpr auto kFailed = "Payment failed!";
constexpr auto kSucceeded = "Payment Success!";
constexpr auto kSuccessColour = "#33A46B";
constexpr auto kWentWrong = "Something went wrong, try again later.";

WebApiManager::Parameters DepositParameters(const BackendPlayerData& player, int amount,
                                            const QString& token) {
  return {{"amount", QString::number(amount)},
          {"email", player.EmailId},
          {"phone", player.MobileNo},
          {"cash_type", "0"},
          {"gameName", kGameName},
          {"uniqueId", player.BackendID},
          {"paymentToken", token},
          {"name", player.NickName}};
}

}  // namespace

DepositHandeler::DepositHandeler(engine::Scene& scene)
    : PlayerPage(scene, "Rummy/Accounts/wallet/DepositPage.qml") {}

void DepositHandeler::ShowMe() {
  UIHandler::ShowMe();
  min_value_ = kLeast;
  max_value_ = kMost;
  amount_value_ = 0;
  amount_text_ = "0";
  can_plus_ = true;
  can_minus_ = false;
  // The amount starts at 0, which cannot be paid, so the button waits for a choice.
  can_deposit_ = false;
  Q_EMIT Changed();
}

void DepositHandeler::HideMe() {
  if (ui().rummyportraitmenu) ui().rummyportraitmenu->RefreshWalletHistory();
  can_deposit_ = false;
  QuickTogglesOff();
  UIHandler::HideMe();
  Q_EMIT Changed();
}

void DepositHandeler::OnBack() {
  // With a payment open the page does not close at once: the order is cancelled and its status
  // read first. The back key also resets the menu's tabs, which the close button leaves alone.
  if (attempt_open_) return EndAttempt(true);
  ui().ResetPortraitMenu();
  HideMe();
}

void DepositHandeler::Onclosebutton() {
  if (attempt_open_) return EndAttempt(false);
  HideMe();
}

void DepositHandeler::EndAttempt(bool resetTabs) {
  leaving_ = true;
  reset_tabs_ = resetTabs;
  // If a check or a cancellation is already running, only the wish to leave is noted, and its
  // outcome closes the page. cancelling_ is set only when no check is running.
  if (checking_ || std::exchange(cancelling_, true)) return;
  ui().ShowLoading();
  // Whatever the answer, the status says what became of the order.
  const auto onReply = [this](bool, const QString&, const QString&) {
    // Cleared first, because validatePayment returns at once while a cancellation is marked as
    // running.
    cancelling_ = false;
    validatePayment();
  };
  scene().Get<WebApiManager>().GetNetWorkCall(
      NetworkCallType::POST_METHOD_USING_FORMDATA, scene().Get<Deployment>().CANCEL_DEPOSIT_URL(),
      {{"uniqueId", record().BackendID}, {"paymentToken", token_}, {"gameName", kGameName}},
      tasks().Guard(onReply));
}

QString DepositHandeler::goldAmount() const {
  const QString amount = PlainNumber(record().GoldVal);
  return isNeedCashAmountsymbool ? "<sprite=2>" + amount : amount;
}

void DepositHandeler::SetAmount(int amount) {
  amount_value_ = amount;
  amount_text_ = QString::number(amount);
}

// Only the amount that the field and the button show is ever ordered.
bool DepositHandeler::Payable() const {
  return amount_value_ >= kLeast && amount_value_ <= kMost &&
         WholeNumber(amount_text_) == amount_value_;
}

void DepositHandeler::QuickTogglesOff() {
  quick_toggle_.fill(false);
}

void DepositHandeler::UseQuickToggles(int count) {
  quick_toggle_ = QList<bool>(count, false);
  Q_EMIT Changed();
}

void DepositHandeler::ButtonsActivator() {
  can_plus_ = amount_value_ < max_value_;
  can_minus_ = amount_value_ > min_value_;
  Q_EMIT Changed();
}

void DepositHandeler::OnPlusBtnClick() {
  if (amount_value_ >= max_value_) return;
  // A step up is kLeast, so the first press from 0 gives the smallest amount that can be paid.
  SetAmount(std::clamp(amount_value_ + kLeast, kLeast, kMost));
  can_deposit_ = amount_value_ >= kLeast;
  ButtonsActivator();
}

void DepositHandeler::OnMinusBtnClick() {
  // Below twice the least a step down would end under it; at exactly twice, it ends on the least.
  if (amount_value_ < 2 * min_value_) return;
  SetAmount(std::clamp(amount_value_ - kLeast, kLeast, kMost));
  can_deposit_ = amount_value_ >= kLeast;
  ButtonsActivator();
}

// While typing the text stays as it is, unless it goes above the most that can be added at once.
void DepositHandeler::OnEditValueInputFld(const QString& text) {
  if (text.trimmed().isEmpty()) QuickTogglesOff();
  // Text that is not a whole number counts as 0, which keeps the deposit button off while the text
  // itself stays in the field.
  amount_value_ = WholeNumber(text).value_or(0);
  amount_text_ = text;
  if (amount_value_ > kMost) SetAmount(kMost);
  can_deposit_ = amount_value_ >= kLeast;
  Q_EMIT Changed();
}

void DepositHandeler::OnEndEditInput(const QString& text) {
  const std::optional<int> typed = WholeNumber(text);
  if (!typed) QuickTogglesOff();
  // A number is pulled into the permitted range once typing ends; anything else becomes 0.
  SetAmount(typed ? std::clamp(*typed, kLeast, kMost) : 0);
  can_deposit_ = amount_value_ >= kLeast;
  can_minus_ = amount_value_ > kLeast;
  can_plus_ = amount_value_ < kMost;
  Q_EMIT Changed();
}

void DepositHandeler::OnEndEditValueInputFld() {
  can_minus_ = amount_text_ != "25" && amount_text_ != "0";
  SetAmount(amount_value_);
  Q_EMIT Changed();
}

void DepositHandeler::OnSetDefaultValueInputFld(int amount) {
  // Only the upper end is held here. A smaller amount is shown as it is, with the deposit button
  // off.
  SetAmount(std::min(amount, kMost));
  can_deposit_ = amount_value_ >= kLeast;
  Q_EMIT Changed();
}

void DepositHandeler::AddDepositAmount(int amount) {
  // A chip adds to what the field holds, and an empty field holds nothing yet.
  const QString held = amount_text_.trimmed();
  // Added in 64 bits, so that a large number in the field cannot overflow before it is compared
  // with kMost.
  const qint64 total = held.isEmpty() ? 0 : qint64(WholeNumber(held).value_or(0)) + amount;
  if (total > kMost) {
    ShowErrorMessage("maximum amount limit is reached.");
    SetAmount(kMost);
  } else if (total < kLeast) {
    ShowErrorMessage("minimum amount limit is reached.");
    SetAmount(kLeast);
  } else {
    SetAmount(int(total));
  }
  // Each branch above leaves an amount between kLeast and kMost.
  can_deposit_ = true;
  Q_EMIT Changed();
}

void DepositHandeler::StoreButttonClicks(int amount) {
  if (!quick_toggle_.isEmpty()) is_on_ = quick_toggle_.contains(true);
  // With quick toggles in use, the amount counts only while one of them is on; turning the last
  // one off sets it to 0.
  SetAmount(quick_toggle_.isEmpty() || is_on_ ? amount : 0);
  can_deposit_ = amount_value_ >= kLeast;
  ButtonsActivator();
}

void DepositHandeler::ToggleQuickAmount(int index, int amount) {
  if (index < 0 || index >= quick_toggle_.size()) return;
  // Read before all are cleared, so pressing the lit toggle turns it off. From off, on, a press on
  // the second gives off, off and amount 0; a press on the first gives on, off and its amount.
  const bool on = !quick_toggle_[index];
  QuickTogglesOff();
  quick_toggle_[index] = on;
  StoreButttonClicks(amount);
}

void DepositHandeler::ShowErrorMessage(const QString& message) {
  error_ = message;
  Q_EMIT Changed();
  // Stops the earlier message's timer, so that it cannot empty this one early.
  clearing_.Stop();
  clearing_ = tasks().Invoke(kMessageSeconds, [this] { HideMessage(); });
}

void DepositHandeler::HideMessage() {
  error_.clear();
  Q_EMIT Changed();
}

void DepositHandeler::OnDepositBtnClick() {
  if (amount_value_ < min_value_ || !Payable() || !can_deposit_) return;
  // Blocks a second order while this one is being prepared; UpdatePaymentStatus or OnPaymentError
  // decides when the button returns.
  can_deposit_ = false;
  Q_EMIT Changed();
  ui().ShowLoading();
  player().SetLatestPaymentStatus("0");
  token_ = player().SetPaymentToken();
  // Built once and used for both the trial request and the browser address, so that both carry the
  // same token and amount.
  query_ = WebApiManager::getEncodedParams(DepositParameters(record(), amount_value_, token_));
  tasks().Invoke(kTokenSeconds, [this] { StartPayment(); });
}

void DepositHandeler::StartPayment() {
  const auto onReply = [this](bool ok, const QString&, const QString&) {
    if (!ok) {
      query_.clear();
      scene().Get<AlertPopuphandler>().ShowMessage("Payment page is down, Please try again later.",
                                                   kFailed);
      // Ends the attempt without a browser, and also takes down the spinner.
      return UpdatePaymentStatus();
    }
    const QString address = record().PaymentCollectUrl + query_;
    // Without a browser the player can still pay from another one, at the address shown.
    const bool opened = scene().Get<device::Device>().system.OpenUrl(address);
    payment_address_ = opened ? QString() : address;
    // From here the return of focus starts a status check, and closing the page goes through
    // EndAttempt.
    attempt_open_ = true;
    checking_ = leaving_ = false;
    // The page, not a spinner, waits: it says what to do and offers the way back.
    ui().HideLoading();
    Q_EMIT Changed();
  };
  scene().Get<WebApiManager>().GetNetWorkCall(NetworkCallType::GET_METHOD,
                                              record().PaymentTransactionUrl + query_, {},
                                              tasks().Guard(onReply));
}

void DepositHandeler::OnApplicationFocus(bool focused) {
  // Focus comes back when the player returns from the browser; without an open attempt
  // validatePayment ignores it.
  if (focused) validatePayment();
}

void DepositHandeler::validatePayment() {
  // The exchange stands last, so checking_ is set only when a check really starts. It stays set
  // until UpdatePaymentStatus has finished, and a second focus event in between does nothing.
  if (!attempt_open_ || cancelling_ || std::exchange(checking_, true)) return;
  ui().ShowLoading();
  tasks().Invoke(kStatusSeconds, [this] { ReadStatus(); });
}

void DepositHandeler::ReadStatus() {
  DataAccess& data = scene().Get<BackendManager>().data;
  data.FetchPlayerData(record().BackendID, {StaticStrings::LatestPaymentStatusKey},
                       data.DataIntoRecord(tasks().Guard([this] { OnStatusRead(); })),
                       tasks().Guard([this](const BackendControllerError&) {
                         OnPaymentError(kWentWrong);
                         UpdatePaymentStatus();
                       }));
}

void DepositHandeler::OnStatusRead() {
  const QString& status = record().LatestPaymentStatus;
  // "1" is a success and "2" a failed payment; any other value, such as the "0" written before the
  // order, gets the general message.
  if (status == "1") {
    OnPaymentSuccess({}, {});
    player().SetAmountDeposited();
  } else {
    OnPaymentError(status == "2" ? "Payment failed" : kWentWrong);
  }
  if (ui().rummyportraitmenu) ui().rummyportraitmenu->RefreshWalletHistory();
  UpdatePaymentStatus();
}

void DepositHandeler::OnPaymentSuccess(const QString& /*orderId*/, const QString& /*paymentId*/) {
  const float amount = static_cast<float>(amount_value_);
  const QString shown =
      record().InitialDeposit == 0
          ? PlainNumber(amount + static_cast<float>(bonusPercent()) / 100.0f * amount)
          : QString::number(amount_value_);
  tasks().Invoke(kSuccessSeconds, [this, shown] {
    attempt_open_ = leaving_ = false;
    scene().Get<BackendManager>().data.FetchPlayerReadOnlyData();
    scene().Get<AlertPopuphandler>().ShowMessage(QString("Rs.%1 deposited successfully").arg(shown),
                                                 kSucceeded, kSuccessColour);
    // The amount is set to 0 only now, after the text with the deposited sum was made.
    SetAmount(0);
    ui().ResetPortraitMenu();
    HideMe();
  });
}

void DepositHandeler::OnPaymentError(const QString& description) {
  attempt_open_ = false;
  scene().Get<AlertPopuphandler>().ShowMessage(description, kFailed);
  can_deposit_ = Payable();
  Q_EMIT Changed();
  // The page stays open for another try, unless the player had asked to leave while the payment
  // was open.
  if (!std::exchange(leaving_, false)) return;
  if (reset_tabs_) ui().ResetPortraitMenu();
  HideMe();
}

void DepositHandeler::UpdatePaymentStatus() {
  tasks().Invoke(kStatusSeconds, [this] {
    // Written only after the status has been read, so that this result is not taken for that of a
    // later payment.
    player().SetLatestPaymentStatus("-");
    DataAccess& data = scene().Get<BackendManager>().data;
    data.LoadPlayerData({StaticStrings::LatestPaymentStatusKey});
    data.FetchPlayerReadOnlyData();
    checking_ = false;
    // After a success the page is already hidden and the amount 0, so the button stays off; after
    // a failure it returns if the amount can still be paid.
    can_deposit_ = IsShown() && Payable();
    ui().HideLoading();
    Q_EMIT Changed();
  });
}

}  // namespace rummy
