// The system's own dialogs, as opposed to those that the app draws.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

namespace device {

struct Question {
  QString title;
  QString message;
  QString positive;
  QString negative;  // Empty for a dialog with one button.
};

struct SharedContent {
  QString header;
  QString subject;
  QString message;
  QString file_path;
  QString recipient;  // A mobile number, when the content is for one person.
};

// A cancelled picker never calls back.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void ShowToast(const QString& message, bool for_long) = 0;
  virtual void Ask(const Question& question, std::function<void(bool positive)> done) = 0;
  virtual void ShowProgress(const QString& title, const QString& message, bool cancelable) = 0;
  virtual void DismissProgress() = 0;
  virtual void PickDate(QDate preset, std::function<void(QDate)> picked) = 0;
  virtual void PickTime(QTime preset, bool is_24_hour, std::function<void(QTime)> picked) = 0;
  virtual void Share(const SharedContent& content) = 0;
};

}  // namespace device
