#include "foundation/pages/alert_popup.h"

#include "foundation/sound_player.h"

namespace rummy {
namespace {

// HTML puts the opacity last, where Qt has it first.
QColor HtmlColor(QString code) {
  if (code.startsWith('#') && code.size() == 5) {
    code = QString("#%1%1%2%2%3%3%4%4").arg(code[1], code[2], code[3], code[4]);
  }
  if (code.startsWith('#') && code.size() == 9) code = '#' + code.right(2) + code.mid(1, 6);
  return QColor::fromString(code);
}

}  // namespace

AlertPopuphandler::AlertPopuphandler(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Foundation/pages/AlertPopup.qml", Layer::Alert) {}

void AlertPopuphandler::ShowMessage(const QString& message, const QString& headerText,
                                    const QString& colorCode, double delay) {
  Open(message, headerText, "Okay", clrCode.value_or(HtmlColor(colorCode)));
  if (delay != 0) tasks().Invoke(delay, [this] { CloseAlert(); });
}

void AlertPopuphandler::ShowMessageWithAction(const QString& message, engine::Action onClickAction,
                                              const QString& headerText, const QString& buttonText,
                                              const QString& colorCode) {
  on_click_action_ = std::move(onClickAction);
  Open(message, headerText, buttonText, HtmlColor(colorCode));
}

void AlertPopuphandler::AlertResponse() {
  PlayAudio(scene(), Audio::SELECT);
  CloseAlert();
}

void AlertPopuphandler::CloseAlert() {
  tasks().CancelInvokes();
  UIHandler::HideMe();
  message_.clear();
  color_ = defaultColor;
  Q_EMIT Changed();
  if (const auto action = std::exchange(on_click_action_, {})) action();
}

void AlertPopuphandler::Open(const QString& message, const QString& header, const QString& button,
                             QColor color) {
  message_ = message;
  header_ = header;
  button_text_ = button;
  if (color.isValid()) color_ = color;
  Q_EMIT Changed();
  UIHandler::ShowMe();
}

}  // namespace rummy
