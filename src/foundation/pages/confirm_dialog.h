// The two-button dialog. There is one, and a new question replaces the one that is shown.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class AlertDialogPopupAction : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY Changed)
  Q_PROPERTY(QString header READ header NOTIFY Changed)
  Q_PROPERTY(QString positiveText READ positiveText NOTIFY Changed)
  Q_PROPERTY(QString negativeText READ negativeText NOTIFY Changed)

 public:
  explicit AlertDialogPopupAction(engine::Scene& scene);

  // The negative action answers the negative button and the back key only: an answer of yes, a
  // timed close or a close by the program leaves it unrun. The dialog has no place for a hint:
  // `hintInfoMsg` is taken and left unshown.
  void ShowMessageWithAction(const QString& dialogMsg, engine::Action onPositiveClickAction,
                             engine::Action onNegativeClickAction = {},
                             const QString& headerMsg = "ALERT", const QString& hintInfoMsg = {},
                             const QString& positiveBtnMsg = "Yes",
                             const QString& negativeBtnMsg = "No", double delay = 0);
  // "Continue" logs the player out through the application controller.
  void ShowLogoutPanel();
  void AskToExit();
  Q_INVOKABLE void OnPositiveBtnClicked();
  Q_INVOKABLE void OnNegativeBtnClicked();
  void CloseAlert();

  void ShowMe() override;
  void HideMe() override { CloseAlert(); }
  void OnBack() override { OnNegativeBtnClicked(); }

  const QString& alertMessage() const { return question_.message; }
  const QString& header() const { return question_.header; }
  const QString& positiveText() const { return question_.positive; }
  const QString& negativeText() const { return question_.negative; }

 private:
  struct Question {
    QString message, header, positive, negative;
    engine::Action on_positive, on_negative;
  };

  void Close(bool answeredNo);

  Question question_;
};

}  // namespace rummy
