// The game's own date picker, drawn over the page that asked: a day, a month and a year, typed or
// stepped. It stands in for the system's picker, which on a desktop is a window of its own.
#pragma once

#include <QDate>
#include <functional>

#include "foundation/pages/ui_handler.h"

namespace rummy {

class DatePickerPopup : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString day READ day NOTIFY Changed)
  Q_PROPERTY(QString month READ month NOTIFY Changed)
  Q_PROPERTY(QString year READ year NOTIFY Changed)
  Q_PROPERTY(QString monthName READ monthName NOTIFY Changed)
  Q_PROPERTY(QString error READ error NOTIFY Changed)

 public:
  enum Field { Day, Month, Year };
  Q_ENUM(Field)

  explicit DatePickerPopup(engine::Scene& scene);

  // A cancelled picker never calls back.
  void Open(QDate preset, std::function<void(QDate)> picked);

  // What the player typed into a field; only digits are kept.
  Q_INVOKABLE void Type(int field, const QString& text);
  Q_INVOKABLE void Step(int field, int by);
  Q_INVOKABLE void Accept();
  void OnBack() override { HideMe(); }

  const QString& day() const { return parts_[Day]; }
  const QString& month() const { return parts_[Month]; }
  const QString& year() const { return parts_[Year]; }
  QString monthName() const;
  const QString& error() const { return error_; }

 private:
  QDate Picked() const;

  std::array<QString, 3> parts_;
  QString error_;
  std::function<void(QDate)> picked_;
};

}  // namespace rummy
