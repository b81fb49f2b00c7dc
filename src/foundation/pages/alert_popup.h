// The one-button alert. There is one, and a new message replaces the one that is shown.
#pragma once

#include <QColor>

#include "foundation/pages/ui_handler.h"

namespace rummy {

class AlertPopuphandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY Changed)
  Q_PROPERTY(QString header READ header NOTIFY Changed)
  Q_PROPERTY(QString buttonText READ buttonText NOTIFY Changed)
  Q_PROPERTY(QColor color READ color NOTIFY Changed)

 public:
  explicit AlertPopuphandler(engine::Scene& scene);

  QColor defaultColor = Qt::white;
  // The colour of a message that names none, now and after each close.
  void SetDefaultColor(QColor color) {
    defaultColor = color;
    color_ = color;
  }
  // When set, `ShowMessage` uses it whatever colour it is given.
  std::optional<QColor> clrCode;

  // Leaves the action of an alert that is still open in place.
  void ShowMessage(const QString& message, const QString& headerText = "ALERT",
                   const QString& colorCode = "#FFFFFF", double delay = 0);
  // The action runs once, when the alert closes in any way.
  void ShowMessageWithAction(const QString& message, engine::Action onClickAction,
                             const QString& headerText = "ALERT",
                             const QString& buttonText = "Okay",
                             const QString& colorCode = "#FFFFFF");
  Q_INVOKABLE void AlertResponse();
  void CloseAlert();

  void ShowMe() override {}
  void HideMe() override { CloseAlert(); }
  void OnBack() override { AlertResponse(); }

  const QString& alertMessage() const { return message_; }
  const QString& header() const { return header_; }
  const QString& buttonText() const { return button_text_; }
  QColor color() const { return color_; }

 private:
  void Open(const QString& message, const QString& header, const QString& button, QColor color);

  QString message_;
  QString header_;
  QString button_text_;
  QColor color_ = defaultColor;
  engine::Action on_click_action_;
};

}  // namespace rummy
