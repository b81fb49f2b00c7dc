// A header toggle and the page it shows while it is on. A toggle in front of the withdrawal
// first runs the withdraw gate, and on a refusal hands over to the toggle beside it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "foundation/pages/ui_handler.h"

namespace rummy {

class ToggleBehaviour : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool on READ on NOTIFY Changed)
  Q_PROPERTY(QString text MEMBER text_ CONSTANT)

 public:
  static constexpr double kFallbackSeconds = 0.1;

  ToggleBehaviour(engine::Component& owner, const QString& text, UIHandler* target);

  // The toggle to fall back to when the gate refuses.
  ToggleBehaviour* OtherToggle = nullptr;

  void SetOn(bool on);
  // The target shown exactly while the toggle is on.
  void ToggleState();
  // Passes only through the gate, and only for a deposit or withdrawal target.
  void WithDrawButtonClicked();
  void EnableDeposit();

  bool on() const { return on_; }
  UIHandler* TargetPanel() const { return target_; }

 Q_SIGNALS:
  void Changed();

 private:
  engine::Component& owner_;
  QString text_;
  QPointer<UIHandler> target_;
  bool on_ = false;
};

// A header toggle of the wallet and the sub-page that it shows.
struct ToggleData {
  ToggleBehaviour* headerToggle = nullptr;
  QPointer<UIHandler> wallletPanel;
};

}  // namespace rummy
