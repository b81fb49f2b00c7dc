// Sound, vibration and volume, and the links to the operator's pages.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "lobby/home/bottom_tab_rummyportrait.h"

namespace rummy {

class CommonFunctions;

// The volume drawn as segments, left to right.
struct VolumeController {
  static constexpr int kSegments = 8;
  // Segment i is filled while i ≤ value × 8, so the first one always is.
  static QList<bool> Onvaluechange(double value);
};

class SettingsHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool sound READ sound WRITE Toggle_Sound_On_Off NOTIFY Changed)
  Q_PROPERTY(bool vibrate READ vibrate WRITE Toggle_Vibrate_On_Off NOTIFY Changed)
  Q_PROPERTY(double volume READ volume WRITE OnSliderValueChanged NOTIFY Changed)
  Q_PROPERTY(QList<bool> segments READ segments NOTIFY Changed)
  // The portrait bar, whose layout is a setting; absent from the other editions.
  Q_PROPERTY(rummy::BottomTabRummyportrait* tabBar READ tabBar CONSTANT)
  // Seconds that the panel takes to slide in.
  Q_PROPERTY(double slideSeconds READ slideSeconds CONSTANT)

 public:
  enum Link { HowToPlay, ContactUs, Terms, Privacy, Refund };
  Q_ENUM(Link)

  explicit SettingsHandler(engine::Scene& scene);

  bool sound() const;
  bool vibrate() const;
  double volume() const;
  QList<bool> segments() const { return VolumeController::Onvaluechange(volume()); }
  BottomTabRummyportrait* tabBar() const { return scene().Find<BottomTabRummyportrait>(); }
  double slideSeconds() const { return 0.4; }
  void Toggle_Sound_On_Off(bool on);
  void Toggle_Vibrate_On_Off(bool on);
  void OnSliderValueChanged(double value);
  // The operator's pages, in the system browser.
  Q_INVOKABLE void OpenLearnMoreLink();
  Q_INVOKABLE void OpenContactUs();
  Q_INVOKABLE void OpenTermsLink();
  Q_INVOKABLE void OpenPrivacyLink();
  Q_INVOKABLE void OpenReFundLink();

 private:
  void OpenLink(const QString& address);
  void OnEnable() override { Apply(); }
  void Apply();

  CommonFunctions& common_;
};

}  // namespace rummy
