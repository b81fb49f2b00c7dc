// A header toggle and the page it shows while it is on. A toggle in front of the withdrawal
// first runs the withdraw gate, and on a refusal hands over to the toggle beside it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>

#include "foundation/pages/ui_handler.h"

namespace rummy {

class ToggleBehaviour : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool on READ on NOTIFY Changed)
  Q_PROPERTY(QString text MEMBER text_ CONSTANT)
  // The mark drawn while the toggle is on, and the colour of its label.
  Q_PROPERTY(bool checkmark READ Checkmark NOTIFY Changed)
  Q_PROPERTY(QColor enabledColor MEMBER EnabledColor NOTIFY Changed)
  Q_PROPERTY(QColor disabledColor MEMBER DisabledColor NOTIFY Changed)
  Q_PROPERTY(QColor labelColor READ labelColor NOTIFY Changed)

 public:
  static constexpr double kFallbackSeconds = 0.1;

  ToggleBehaviour(engine::Component& owner, const QString& text, UIHandler* target);

  // The toggle to fall back to when the gate refuses.
  ToggleBehaviour* OtherToggle = nullptr;

  QColor EnabledColor = Qt::white;
  QColor DisabledColor = Qt::gray;

  void SetOn(bool on);
  // While the owner is shown: the target shown exactly while the toggle is on and `defaultPanel`
  // exactly while it is off, the label in the colour of the state, and the mark back on.
  void ToggleState(UIHandler* defaultPanel = nullptr);
  // Passes only through the gate, and only for a deposit or withdrawal target; `defaultPanel` is
  // left as it is.
  void WithDrawButtonClicked(UIHandler* defaultPanel = nullptr);
  void EnableDeposit();
  void EnableCheckMark();
  // The mark off and the label in `DisabledColor`.
  void DisableCheckMark();

  bool on() const { return on_; }
  bool Checkmark() const { return checkmark_; }
  QColor labelColor() const { return label_enabled_ ? EnabledColor : DisabledColor; }
  UIHandler* TargetPanel() const { return target_; }

 Q_SIGNALS:
  void Changed();

 private:
  void Apply(UIHandler* defaultPanel);

  engine::Component& owner_;
  QString text_;
  QPointer<UIHandler> target_;
  bool on_ = false;
  bool checkmark_ = true;
  bool label_enabled_ = false;
};

// A header toggle of the wallet and the sub-page that it shows.
struct ToggleData {
  ToggleBehaviour* headerToggle = nullptr;
  QPointer<UIHandler> wallletPanel;
};

}  // namespace rummy
