// The bank account to which withdrawals are paid, with the bank's name looked up by IFSC code.
#pragma once

#include <optional>

#include "accounts/profile/player_page.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

class BankHandeler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString accountName READ accountName NOTIFY Changed)
  Q_PROPERTY(QString accountNumber READ accountNumber NOTIFY Changed)
  Q_PROPERTY(QString ifsc READ ifsc NOTIFY Changed)
  Q_PROPERTY(QString branch READ branch NOTIFY Changed)
  Q_PROPERTY(QString notification READ notification NOTIFY Changed)
  Q_PROPERTY(bool editable READ editable NOTIFY Changed)
  Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY Changed)

 public:
  // `lookup` is the IFSC lookup's base address, to which the code is appended.
  BankHandeler(engine::Scene& scene, QString lookup);

  bool hideOnSuccess = true;
  // Set when a save starts.
  bool bankDetailsUpdated = false;
  // Set where the page is a tab of another: it stays off the page stack and the back key, which
  // the page that holds it answers, leaves it as it is.
  bool disableOnback = false;
  // The money pages' deposit and withdrawal toggles, which the page holds but does not read.
  bool depositToggle = false;
  bool withDrawToggle = false;

  // The bank page that woke last.
  static BankHandeler* Instance(const engine::Scene& scene) { return scene.Find<BankHandeler>(); }

  void ShowMe() override;
  void HideMe() override;
  // Chooses the record that decides whether the form can be filled in: with no record at all the
  // last choice stays.
  void Init();
  void ClearInputFields();
  void OnBack() override;
  Q_INVOKABLE void Onclosebutton();
  // The history in place of the money pages.
  Q_INVOKABLE void OnMenuButtonClicked();

  // The fields' filters: letters and spaces, and letters and digits, in upper case.
  Q_INVOKABLE void SetAccountName(const QString& text);
  Q_INVOKABLE void SetAccountNumber(const QString& text);
  Q_INVOKABLE void SetIfsc(const QString& text);
  Q_INVOKABLE void SetBranch(const QString& text);
  Q_INVOKABLE void ValidateIFSCCode(const QString& text);
  Q_INVOKABLE void OnClickUpdateButton();

  const QString& accountName() const { return name_; }
  const QString& accountNumber() const { return account_; }
  const QString& ifsc() const { return ifsc_; }
  const QString& branch() const { return branch_; }
  const QString& notification() const { return notification_; }
  bool editable() const { return editable_; }
  bool canSubmit() const { return can_submit_; }
  bool validIFSCcode() const { return valid_ifsc_; }

 private:
  void Awake() override { scene().Provide<BankHandeler>(*this); }
  void RefereshData();
  void ShowError(const QString& message);
  // Empties the notification, a moment after a message.
  void diableErrorMsg();
  void InvalidCode(const QString& message);
  void OnBankSuccess(const BankDetailsList& accounts);
  // A moment after a save: the stored record read again, and the page hidden.
  void HideLoadingpanel();
  void OnBankFailure(int code, const QString& message);

  QString lookup_;
  std::optional<BankDetailsModel> newBankDetails;
  QString name_;
  QString account_;
  QString ifsc_;
  QString branch_;
  QString notification_;
  bool editable_ = true;
  bool can_submit_ = true;
  bool valid_ifsc_ = false;
  int lookup_serial_ = 0;
  engine::TaskHandle clearing_;
};

}  // namespace rummy
