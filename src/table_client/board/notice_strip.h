// The line of text in the middle of the table.
#pragma once

#include "table_client/view_model.h"

namespace rummy {

class NoticeStrip : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString text READ text NOTIFY Changed)

 public:
  using ViewModel::ViewModel;

  // Without a delay the text stays until another replaces it.
  void setTableNotification(const QString& message, double delay = 0) {
    tasks().CancelInvokes();
    Set(text_, message);
    if (delay > 0) tasks().Invoke(delay, [this] { DisableTableNotification(); });
  }

  // With a hint, only that text is taken down, so that a newer one stays.
  void DisableTableNotification(const QString& hint = {}) {
    if (hint.isEmpty() || hint == text_) setTableNotification({});
  }

  const QString& text() const { return text_; }

 private:
  QString text_;
};

// How long a passing notice stays.
inline constexpr double kNoticeSeconds = 3;

}  // namespace rummy
