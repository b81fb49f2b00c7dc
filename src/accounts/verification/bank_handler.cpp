/*
 * Runs the form for the player's bank account. Opening the page clears the fields and refills them
 * from the player's record, and an account number already stored there locks them. The setters
 * filter what is typed, ValidateIFSCCode asks a web service for the bank's name and puts it in the
 * branch field, and OnClickUpdateButton checks the fields and uploads them. Replies arrive later
 * through callbacks, and the Changed signal makes QML read the properties again.
 */
#include "accounts/verification/bank_handler.h"

#include <algorithm>

#include "accounts/verification/field_filters.h"
#include "backend/backend_manager.h"
#include "foundation/constants/backend_names.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/web/web_api_manager.h"
#include "platform/json/node.h"

namespace rummy {
namespace {

constexpr double kNoticeSeconds = 1.5;
// The success message stays on the page for this long before the page closes.
constexpr double kCloseSeconds = 1;
constexpr int kShortestName = 3;
constexpr int kShortestAccount = 9;
// Indian bank account numbers run from 9 to 18 digits.
constexpr int kLongestAccount = 18;
constexpr int kIfscLength = 11;
// Four capitals, a zero, then six capitals or digits, 4 + 1 + 6 = 11 characters in all:
// ABCD0123456 matches, ABCD1123456 does not.
constexpr auto kIfscPattern = "^[A-Z]{4}0[A-Z0-9]{6}$";
constexpr auto kInvalidCode = "Invalid IFSC code";
constexpr auto kInvalidAccount = "Invalid account number";
constexpr auto kNameLetters = "Only English letters and spaces can be used in the name";

bool IsNameCharacter(QChar c) {
  return IsAsciiLetter(c) || c == ' ';
}

// An empty text passes as well, so the caller tests for emptiness first.
bool IsDigitsOnly(const QString& text) {
  return std::ranges::all_of(text, IsAsciiDigit);
}

}  // namespace

BankHandeler::BankHandeler(engine::Scene& scene, QString lookup)
    : PlayerPage(scene, "Rummy/Accounts/verification/BankPage.qml"), lookup_(std::move(lookup)) {}

void BankHandeler::ShowMe() {
  Init();
  ClearInputFields();
  // As a tab the page is only made active; otherwise the base class shows it in the usual way.
  disableOnback ? SetActive(true) : UIHandler::ShowMe();
  RefereshData();
}

void BankHandeler::Init() {
  const BankDetailsList& accounts = record().BankDetails;
  if (accounts.empty()) return;
  // A single entry without an account number counts as no account, so a fresh model takes its
  // place and the form stays open.
  const bool blank = accounts.size() == 1 && accounts.front().AccNumber.isEmpty();
  newBankDetails = blank ? BankDetailsModel() : accounts.front();
}

void BankHandeler::ClearInputFields() {
  name_.clear();
  account_.clear();
  ifsc_.clear();
  branch_.clear();
  Q_EMIT Changed();
}

void BankHandeler::OnBack() {
  if (disableOnback) return;
  ui().ResetPortraitMenu();
  Onclosebutton();
}

void BankHandeler::OnMenuButtonClicked() {
  UIController::Show(ui().TransactionHistory);
  UIController::Hide(ui().WithdrawPanel);
  UIController::Hide(ui().DepositPanel);
}

void BankHandeler::RefereshData() {
  // The record may have changed since the page was shown: a saved account locks the form.
  Init();
  editable_ = !newBankDetails || newBankDetails->AccNumber.isEmpty();
  // A player without any bank record has an empty account number.
  const BankDetailsModel bank = record().FirstBank();
  can_submit_ = editable_;
  name_ = bank.AccName;
  account_ = bank.AccNumber;
  ifsc_ = bank.IfscCode;
  branch_ = bank.BankName;
  // A stored bank name counts as the result of an earlier successful lookup.
  valid_ifsc_ = !branch_.isEmpty();
  if (bank.AccNumber.isEmpty()) {
    notification_.clear();
  } else {
    notification_ = bank.BankStatus ? "<color=#00FA04>Bank Details has been approved</color>"
                                    : "<color=#F7E730>Bank Details is pending for approval</color>";
  }
  Q_EMIT Changed();
}

void BankHandeler::HideMe() {
  notification_.clear();
  // A lookup still under way now holds an old serial, so its reply cannot write into the form
  // after the page has closed.
  ++lookup_serial_;
  UIHandler::HideMe();
  Q_EMIT Changed();
}

void BankHandeler::Onclosebutton() {
  HideMe();
  UIController::Show(ui().WalletScreen);
}

// A character that the name cannot hold is left out, and the player is told why.
void BankHandeler::SetAccountName(const QString& text) {
  // Changed is emitted even though nothing was taken, so that the field's bindings read the held
  // name again.
  if (!editable_) return Q_EMIT Changed();
  name_ = KeptInUpperCase(text, IsNameCharacter);
  // Equal lengths mean that nothing was dropped. "Ann3" is kept as "ANN", 3 characters against 4,
  // so the player gets the message.
  if (name_.size() == text.size()) return Q_EMIT Changed();
  ShowError(kNameLetters);
}

void BankHandeler::SetAccountNumber(const QString& text) {
  if (editable_) account_ = text;
  Q_EMIT Changed();
}

void BankHandeler::SetIfsc(const QString& text) {
  if (editable_) ifsc_ = KeptInUpperCase(text, IsAsciiLetterOrDigit);
  Q_EMIT Changed();
}

void BankHandeler::SetBranch(const QString& text) {
  if (editable_) branch_ = text.toUpper();
  Q_EMIT Changed();
}

void BankHandeler::ShowError(const QString& message) {
  notification_ = message;
  Q_EMIT Changed();
  // The previous message's timer must not empty this one. With messages at 0 and 1 seconds, the
  // first timer would fire at 1.5; once stopped, the second message stays until 2.5.
  clearing_.Stop();
  clearing_ = tasks().Invoke(kNoticeSeconds, [this] { diableErrorMsg(); });
}

void BankHandeler::diableErrorMsg() {
  notification_.clear();
  Q_EMIT Changed();
}

// Emptying the branch also blocks a save, since OnClickUpdateButton refuses a form without a bank
// name.
void BankHandeler::InvalidCode(const QString& message) {
  branch_.clear();
  valid_ifsc_ = false;
  ShowError(message);
}

void BankHandeler::ValidateIFSCCode(const QString& text) {
  if (!editable_) return;
  if (!Matches(text, kIfscPattern)) return InvalidCode(kInvalidCode);
  ui().ShowLoading();
  // Each lookup takes the next serial and only the latest one is answered. With lookups 1 and 2
  // under way, reply 1 is dropped and the spinner stays until reply 2.
  const int serial = ++lookup_serial_;
  const auto onReply = [this, serial](bool ok, const QString&, const QString& body) {
    if (serial != lookup_serial_) return;
    ui().HideLoading();
    if (!ok) return InvalidCode("Unable to validate IFSC code now, try again");
    if (body == "Not Found") return InvalidCode(kInvalidCode);
    const std::optional<json::Node> reply = json::Node::Parse(body);
    // A reply that cannot be read says nothing about the code, so the player is asked to try
    // again; a readable one without a bank name means that the code is invalid.
    if (!reply || !reply->IsObject()) {
      return InvalidCode("Unable to validate IFSC code now, try again");
    }
    const json::Node* bank = reply->Find("BANK");
    if (!bank || bank->Text().isEmpty()) return InvalidCode(kInvalidCode);
    branch_ = bank->Text();
    valid_ifsc_ = true;
    Q_EMIT Changed();
  };
  scene().Get<WebApiManager>().RequestWebMethod(lookup_ + text, {}, tasks().Guard(onReply));
}

// The checks run from the top field down and stop at the first failure, so the player sees one
// message at a time.
void BankHandeler::OnClickUpdateButton() {
  if (!can_submit_) return;
  // Spaces around what was typed are no part of it, and the form shows what is checked and sent.
  name_ = name_.trimmed();
  account_ = account_.trimmed();
  branch_ = branch_.trimmed();
  Q_EMIT Changed();
  if (name_.isEmpty()) return ShowError("Name field can't be empty");
  if (name_.size() < kShortestName) {
    return ShowError("Min of 3 character needed for acccount holder name");
  }
  if (account_.isEmpty()) return ShowError("Account Number field can't be empty");
  // Too short is tested before the digits, and too long after them: 8 characters are invalid,
  // "12345678A" is told to have digits only, and 19 digits are invalid.
  if (account_.size() < kShortestAccount) return ShowError(kInvalidAccount);
  if (!IsDigitsOnly(account_)) return ShowError("Account number can have digits only");
  if (account_.size() > kLongestAccount) return ShowError(kInvalidAccount);
  if (ifsc_.isEmpty()) return ShowError("IFSC code field can't be empty");
  if (ifsc_.size() != kIfscLength) return ShowError(kInvalidCode);
  if (branch_.isEmpty()) return ShowError("BankName field can't be empty");

  // Blocks a second press while the upload runs. A failure sets it again; after a success it stays
  // off until the page is refreshed from the record.
  can_submit_ = false;
  notification_.clear();
  bankDetailsUpdated = true;
  ui().ShowLoading();
  Q_EMIT Changed();
  // The record takes the new account only once the backend has it.
  BankDetailsList accounts = record().BankDetails;
  // The entry made here keeps front() valid for a player who has no account yet.
  if (accounts.empty()) accounts.emplace_back();
  BankDetailsModel& first = accounts.front();
  first.AccName = name_;
  first.AccNumber = account_;
  first.IfscCode = ifsc_;
  first.BankName = branch_;
  first.IsDefault = 1;
  const BankDetailsModel sent = first;
  scene().Get<BackendManager>().uploads.UploadAccountDetails(
      accounts, sent, tasks().Guard([this](const BankDetailsList& saved) { OnBankSuccess(saved); }),
      tasks().Guard([this](const BackendControllerError& error) {
        OnBankFailure(error.errorCode, error.errorMessage);
      }));
}

void BankHandeler::OnBankSuccess(const BankDetailsList& accounts) {
  player().SetBankDetails(accounts);
  // Written directly and not through ShowError, so no new timer is started for it; HideMe empties
  // it.
  notification_ = "<color=green>Successfully Updated</color>";
  ui().HideLoading();
  Q_EMIT Changed();
  HideLoadingpanel();
}

void BankHandeler::HideLoadingpanel() {
  tasks().Invoke(kCloseSeconds, [this] {
    scene().Get<BackendManager>().data.FetchPlayerReadOnlyData({StaticStrings::BankDetailsKey});
    ui().HideLoading();
    ui().ResetPortraitMenu();
    // The player may have closed the page during the delay, and a page with hideOnSuccess off
    // stays open.
    if (hideOnSuccess && IsShown()) HideMe();
  });
}

void BankHandeler::OnBankFailure(int /*code*/, const QString& message) {
  // The typed fields are untouched, so the player can press the button again at once.
  can_submit_ = true;
  ui().HideLoading();
  ShowError(message);
}

}  // namespace rummy
