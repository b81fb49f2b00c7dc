#include "accounts/wallet/deposit_handler.h"

#include "accounts/sign_in/error_label.h"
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
  if (checking_ || std::exchange(cancelling_, true)) return;
  ui().ShowLoading();
  // Whatever the answer, the status says what became of the order.
  const auto onReply = [this](bool, const QString&, const QString&) {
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
  Offer(QString::number(amount));
}

void DepositHandeler::Offer(const QString& text) {
  amount_text_ = text;
  amount_value_ = WholeNumber(text).value_or(0);
  can_deposit_ = Payable();
}

bool DepositHandeler::Payable() const {
  return amountProblem().isEmpty() && amount_value_ >= kLeast;
}

QString DepositHandeler::amountProblem() const {
  const QString text = amount_text_.trimmed();
  if (text.isEmpty()) return {};
  if (!WholeNumber(text)) return "Enter a whole number of rupees";
  if (amount_value_ == 0) return {};
  if (amount_value_ < kLeast) return QString("Add at least ₹%1").arg(kLeast);
  if (amount_value_ > kMost) return QString("Add at most ₹%1 at once").arg(kMost);
  return {};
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
  SetAmount(std::clamp(amount_value_ + kLeast, kLeast, kMost));
  ButtonsActivator();
}

void DepositHandeler::OnMinusBtnClick() {
  if (amount_value_ < 2 * min_value_) return;
  SetAmount(std::clamp(amount_value_ - kLeast, kLeast, kMost));
  ButtonsActivator();
}

void DepositHandeler::OnEditValueInputFld(const QString& text) {
  if (text.trimmed().isEmpty()) QuickTogglesOff();
  Offer(text);
  ButtonsActivator();
}

void DepositHandeler::OnEndEditInput(const QString& text) {
  if (!WholeNumber(text)) QuickTogglesOff();
  Offer(text);
  can_minus_ = amount_value_ > kLeast;
  can_plus_ = amount_value_ < kMost;
  Q_EMIT Changed();
}

void DepositHandeler::OnEndEditValueInputFld() {
  can_minus_ = amount_text_ != "25" && amount_text_ != "0";
  if (WholeNumber(amount_text_) && amount_value_ <= kMost) SetAmount(amount_value_);
  Q_EMIT Changed();
}

void DepositHandeler::OnSetDefaultValueInputFld(int amount) {
  if (amount > kMost) return ShowErrorMessage("maximum amount limit is reached.");
  SetAmount(amount);
  Q_EMIT Changed();
}

void DepositHandeler::AddDepositAmount(int amount) {
  // A chip adds to what the field holds, and an empty field holds nothing yet. What cannot be paid
  // is refused and the field keeps its amount.
  const QString held = amount_text_.trimmed();
  const std::optional<int> base = held.isEmpty() ? 0 : WholeNumber(held);
  if (!base) return ShowErrorMessage("Enter a whole number of rupees");
  const qint64 total = qint64(*base) + amount;
  if (total > kMost) return ShowErrorMessage("maximum amount limit is reached.");
  if (total < kLeast) return ShowErrorMessage("minimum amount limit is reached.");
  SetAmount(int(total));
  ButtonsActivator();
}

void DepositHandeler::StoreButttonClicks(int amount) {
  if (!quick_toggle_.isEmpty()) is_on_ = quick_toggle_.contains(true);
  SetAmount(quick_toggle_.isEmpty() || is_on_ ? amount : 0);
  ButtonsActivator();
}

void DepositHandeler::ToggleQuickAmount(int index, int amount) {
  if (index < 0 || index >= quick_toggle_.size()) return;
  const bool on = !quick_toggle_[index];
  QuickTogglesOff();
  quick_toggle_[index] = on;
  StoreButttonClicks(amount);
}

void DepositHandeler::ShowErrorMessage(const QString& message) {
  ShowForAMoment(*this, error_, clearing_, message, kMessageSeconds);
}

void DepositHandeler::OnDepositBtnClick() {
  if (amount_value_ < min_value_ || !Payable() || !can_deposit_) return;
  can_deposit_ = false;
  Q_EMIT Changed();
  ui().ShowLoading();
  player().SetLatestPaymentStatus("0");
  token_ = player().SetPaymentToken();
  query_ = WebApiManager::getEncodedParams(DepositParameters(record(), amount_value_, token_));
  tasks().Invoke(kTokenSeconds, [this] { StartPayment(); });
}

void DepositHandeler::StartPayment() {
  const auto onReply = [this](bool ok, const QString&, const QString&) {
    if (!ok) {
      query_.clear();
      scene().Get<AlertPopuphandler>().ShowMessage("Payment page is down, Please try again later.",
                                                   kFailed);
      return UpdatePaymentStatus();
    }
    const QString address = record().PaymentCollectUrl + query_;
    // Without a browser the player can still pay from another one, at the address shown.
    const bool opened = scene().Get<device::Device>().system.OpenUrl(address);
    payment_address_ = opened ? QString() : address;
    attempt_open_ = true;
    checking_ = leaving_ = false;
    // The page, not a spinner, waits: it says what to do and offers the way back.
    ui().HideLoading();
    Q_EMIT Changed();
  };
  scene().Get<WebApiManager>().RequestWebMethod(record().PaymentTransactionUrl + query_, {},
                                                tasks().Guard(onReply));
}

void DepositHandeler::OnApplicationFocus(bool focused) {
  if (focused) validatePayment();
}

void DepositHandeler::validatePayment() {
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
  if (status == "1") {
    OnPaymentSuccess();
    player().SetAmountDeposited();
  } else {
    OnPaymentError(status == "2" ? "Payment failed" : kWentWrong);
  }
  if (ui().rummyportraitmenu) ui().rummyportraitmenu->RefreshWalletHistory();
  UpdatePaymentStatus();
}

void DepositHandeler::OnPaymentSuccess() {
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
  if (!std::exchange(leaving_, false)) return;
  if (reset_tabs_) ui().ResetPortraitMenu();
  HideMe();
}

void DepositHandeler::UpdatePaymentStatus() {
  tasks().Invoke(kStatusSeconds, [this] {
    player().SetLatestPaymentStatus("-");
    DataAccess& data = scene().Get<BackendManager>().data;
    data.LoadPlayerData({StaticStrings::LatestPaymentStatusKey});
    data.FetchPlayerReadOnlyData();
    checking_ = false;
    can_deposit_ = IsShown() && Payable();
    ui().HideLoading();
    Q_EMIT Changed();
  });
}

}  // namespace rummy
