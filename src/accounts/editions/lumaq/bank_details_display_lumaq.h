// A read-only card of the player's bank account: holder, IFSC code, account number and bank. A
// card without a bank shows what each line will hold, faded.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace rummy {

class CurrentPlayer;

class BankDetailsDisplayLumaq : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString accountName READ accountName NOTIFY Changed)
  Q_PROPERTY(QString ifscCode READ ifscCode NOTIFY Changed)
  Q_PROPERTY(QString accountNumber READ accountNumber NOTIFY Changed)
  Q_PROPERTY(QString bankName READ bankName NOTIFY Changed)
  // False while the lines show their placeholders.
  Q_PROPERTY(bool filled READ filled NOTIFY Changed)
  Q_PROPERTY(bool approved READ approved NOTIFY Changed)

 public:
  explicit BankDetailsDisplayLumaq(CurrentPlayer& player);

  // The card is shown: it reads the first bank record again and raises `onValueChanged` when that
  // is approved. In between it follows the record without a word.
  void SetBankValue();

  const QString& accountName() const { return name_; }
  const QString& ifscCode() const { return ifsc_; }
  const QString& accountNumber() const { return number_; }
  const QString& bankName() const { return bank_; }
  bool filled() const { return filled_; }
  bool approved() const { return approved_; }

 Q_SIGNALS:
  void Changed();
  // The card shows an approved account.
  void onValueChanged();

 private:
  void Refresh();

  CurrentPlayer& player_;
  QString name_;
  QString ifsc_;
  QString number_;
  QString bank_;
  bool filled_ = false;
  bool approved_ = false;
};

}  // namespace rummy
