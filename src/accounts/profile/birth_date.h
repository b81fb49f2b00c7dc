// The date of birth, which a player enters once through the native date picker and which must
// show them to be of age.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "platform/engine/scene.h"
#include "platform/engine/tasks.h"

namespace rummy {

// The native picker's answer as "dd/MM/yyyy" when it shows a player of age at `now`: more than
// eighteen years of 365 days from the midnight of that date. Nothing when the answer is not a
// date, or the player is younger.
std::optional<QString> AdultBirthDate(const QString& picked, QDateTime now);

class BirthDateEntry : public QObject {
  Q_OBJECT

 public:
  explicit BirthDateEntry(engine::Scene& scene) : scene_(scene), tasks_(scene.scheduler()) {}

  // Opens the picker on 31 December 1990 and watches for its answer. A date of a player of age is
  // stored in the player's record, and `stored` runs; any other answer is refused with an alert.
  void Open(std::function<void()> stored);
  // A picker still open answers nobody, and is no longer watched.
  void Close();

  // The date last picked, and the date last taken, as "dd/MM/yyyy".
  const QString& date() const { return date_; }
  const QString& dateTemp() const { return date_temp_; }

 private:
  void OnSelectedAction(const QString& picked);
  // Once a second while the picker is open: a picked date other than the one taken is judged,
  // and the watch ends.
  engine::Routine UpdateDate();

  engine::Scene& scene_;
  engine::Tasks tasks_;
  std::function<void()> stored_;
  QMetaObject::Connection picking_;
  engine::TaskHandle watching_;
  QString date_, date_temp_;
};

}  // namespace rummy
