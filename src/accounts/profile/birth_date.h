// The date of birth, which a player enters once through the native date picker and which must
// show them to be of age.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "platform/engine/scene.h"

namespace rummy {

// The native picker's answer as "dd/MM/yyyy" when it shows a player of age at `now`: more than
// eighteen years of 365 days from the midnight of that date. Nothing when the answer is not a
// date, or the player is younger.
std::optional<QString> AdultBirthDate(const QString& picked, QDateTime now);

class BirthDateEntry : public QObject {
  Q_OBJECT

 public:
  explicit BirthDateEntry(engine::Scene& scene) : scene_(scene) {}

  // Opens the picker on 31 December 1990. A date of a player of age is stored in the player's
  // record, and `stored` runs; any other answer is refused with an alert.
  void Open(std::function<void()> stored);
  // A picker still open answers nobody.
  void Close() { disconnect(picking_); }

 private:
  void OnSelectedAction(const QString& picked);

  engine::Scene& scene_;
  std::function<void()> stored_;
  QMetaObject::Connection picking_;
};

}  // namespace rummy
