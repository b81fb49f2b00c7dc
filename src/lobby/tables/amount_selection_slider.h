// The stake strip: a row of stakes stepped by plus and minus, with the chosen one in the middle,
// over a row of whole pages stepped by arrows. Labels and pages share one index.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "foundation/utils/value_change_event.h"

namespace rummy {

class AmountSelectionSlider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int index READ index NOTIFY Changed)
  Q_PROPERTY(bool plusEnabled READ plusEnabled NOTIFY Changed)
  Q_PROPERTY(bool minusEnabled READ minusEnabled NOTIFY Changed)
  Q_PROPERTY(int pages READ pages NOTIFY Changed)
  Q_PROPERTY(bool rightEnabled READ rightEnabled NOTIFY Changed)
  Q_PROPERTY(bool leftEnabled READ leftEnabled NOTIFY Changed)
  // The local x of each row, which the view glides to.
  Q_PROPERTY(int labelX READ labelX NOTIFY Changed)
  Q_PROPERTY(int panelX READ panelX NOTIFY Changed)
  // Seconds that a label takes to grow or shrink.
  Q_PROPERTY(double time READ time CONSTANT)
  Q_PROPERTY(double panelSeconds READ panelSeconds CONSTANT)

 public:
  static constexpr double kLabelSeconds = 0.25;
  static constexpr double kPanelSeconds = 0.25;
  static constexpr int kLabelPitch = 250;
  static constexpr int kPanelPitch = 1390;

  // Back to the first of `count` labels and `pages` pages; raises `OnvalueChnage` with 0 unless
  // there are no labels.
  void Reset(int count, int pages = 0);
  // Follows a choice made elsewhere, without raising `OnvalueChnage`.
  void Follow(int index);
  void SetButtons(bool plus, bool minus);

  Q_INVOKABLE void OnPlusButtonPressed();
  Q_INVOKABLE void OnMinusButtonPressed();
  Q_INVOKABLE void OnRightArrow();
  Q_INVOKABLE void OnLeftArrow();

  int index() const { return index_; }
  bool plusEnabled() const { return plus_; }
  bool minusEnabled() const { return minus_; }
  int pages() const { return pages_; }
  bool rightEnabled() const { return index_ < pages_ - 1; }
  bool leftEnabled() const { return index_ > 0 && pages_ > 0; }
  // The pages follow the index whichever row stepped it, so that the page in view is always the
  // stake that the picker plays.
  int labelX() const { return -kLabelPitch * index_; }
  int panelX() const { return -kPanelPitch * index_; }
  double time() const { return kLabelSeconds; }
  double panelSeconds() const { return kPanelSeconds; }

 Q_SIGNALS:
  void Changed();

 public:
  // Raised with the new 0-based index.
  OnValueChangeEvent OnvalueChnage;

 protected:
  void SetText();
  void SwitchPanel() { Q_EMIT Changed(); }
  // One step of `step` within `count` places; false when it would leave them.
  bool Step(int step, int count);

 private:
  int count_ = 0;
  int pages_ = 0;
  int index_ = 0;
  bool plus_ = true;
  bool minus_ = false;
};

// The edition copy of the strip, under the names its screens call.
class GameModeControllerLumaq : public rummy::AmountSelectionSlider {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // Whether its step buttons can be pressed.
  Q_PROPERTY(bool rightBtn READ plusEnabled NOTIFY Changed)
  Q_PROPERTY(bool leftBtn READ minusEnabled NOTIFY Changed)

 public:
  GameModeControllerLumaq() {
    connect(&OnvalueChnage, &OnValueChangeEvent::Raised, this,
            &GameModeControllerLumaq::OnValueChange);
  }

  Q_INVOKABLE void OnRightBtnPressed() { OnPlusButtonPressed(); }
  Q_INVOKABLE void OnLeftBtnPressed() { OnMinusButtonPressed(); }
  void SetIndexAmount() { SetText(); }
  void ChangePanel() { SwitchPanel(); }

 Q_SIGNALS:
  void OnValueChange(float index);
};

}  // namespace rummy
