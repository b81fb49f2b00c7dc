// Shown after sign-in while the game is under maintenance. The only way on is to quit.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class ServerMaintainanceHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  explicit ServerMaintainanceHandler(engine::Scene& scene)
      : UIHandler(scene, "Rummy/Backend/gates/MaintenancePage.qml", Layer::Gate) {}

  void OnBack() override {}
  Q_INVOKABLE void onClickOk() { scene().Quit(); }
};

}  // namespace rummy
