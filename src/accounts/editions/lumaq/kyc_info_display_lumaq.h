// The player's e-mail, mobile number and date of birth on a card, with the one chance to enter
// the date of birth through the native date picker.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "accounts/profile/birth_date.h"

namespace rummy {

class CurrentPlayer;

class KYCInfoDisplayLumaq : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString email READ email NOTIFY Changed)
  Q_PROPERTY(QString mobileNumber READ mobileNumber NOTIFY Changed)
  Q_PROPERTY(QString dob READ dob NOTIFY Changed)
  // The date of birth is entered once.
  Q_PROPERTY(bool canEnterDob READ canEnterDob NOTIFY Changed)

 public:
  explicit KYCInfoDisplayLumaq(engine::Scene& scene);

  // The card shows the record again, and does so whenever the record changes.
  void RefreshData() { Q_EMIT Changed(); }
  void UpdatePlayerData() { RefreshData(); }
  Q_INVOKABLE void OnDOBBtnClicked();
  // The card is put away: a picker still open answers nobody.
  void Stop() { birth_date_.Close(); }

  QString email() const;
  QString mobileNumber() const;
  QString dob() const;
  bool canEnterDob() const;

 Q_SIGNALS:
  void Changed();

 private:
  CurrentPlayer& player_;
  BirthDateEntry birth_date_;
};

}  // namespace rummy
