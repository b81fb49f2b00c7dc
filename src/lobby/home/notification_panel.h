// A fixed notice that shows for a moment. The back key does not reach it.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class Notificationpanel : public UIHandler {
 public:
  explicit Notificationpanel(engine::Scene& scene)
      : UIHandler(scene, "Rummy/Lobby/home/NotificationPanel.qml", Layer::Gate) {}

  void ShowMe() override {
    SetActive(true);
    tasks().Start(HideLater());
  }
  void HideMe() override { SetActive(false); }
  void OnBack() override {}

 private:
  static constexpr double kShownSeconds = 2.5;

  engine::Routine HideLater() {
    co_await engine::Seconds(kShownSeconds);
    HideMe();
  }
};

}  // namespace rummy
