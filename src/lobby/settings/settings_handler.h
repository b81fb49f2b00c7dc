// Sound, vibration and volume, and the links to the operator's pages.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class CommonFunctions;

class SettingsHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool sound READ sound WRITE Toggle_Sound_On_Off NOTIFY Changed)
  Q_PROPERTY(bool vibrate READ vibrate WRITE Toggle_Vibrate_On_Off NOTIFY Changed)
  Q_PROPERTY(double volume READ volume WRITE OnSliderValueChanged NOTIFY Changed)

 public:
  enum Link { HowToPlay, ContactUs, Terms, Privacy, Refund };
  Q_ENUM(Link)

  explicit SettingsHandler(engine::Scene& scene);

  bool sound() const;
  bool vibrate() const;
  double volume() const;
  void Toggle_Sound_On_Off(bool on);
  void Toggle_Vibrate_On_Off(bool on);
  void OnSliderValueChanged(double value);
  Q_INVOKABLE void OpenLink(int link);

 private:
  void OnEnable() override { Apply(); }
  void Apply();

  CommonFunctions& common_;
};

}  // namespace rummy
