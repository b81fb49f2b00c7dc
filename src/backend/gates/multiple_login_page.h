// Tells the player that their account is in use elsewhere, counts down, and returns to sign-in.
#pragma once

#include "foundation/pages/ui_controller.h"

namespace rummy {

class MultipleLoginDetectionHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int countdownTime MEMBER countdownTime NOTIFY Changed)
  Q_PROPERTY(int totalTime READ totalTime CONSTANT)

 public:
  explicit MultipleLoginDetectionHandler(engine::Scene& scene)
      : UIHandler(scene, "Rummy/Backend/gates/MultipleLoginPage.qml", Layer::Gate) {}

  // The pages to close on the way out.
  std::vector<UIController::Page> gameUiActivePanels;
  int countdownTime = 0;
  static int totalTime() { return 5; }

  void ShowMe() override;
  void OnBack() override {}
  // Leaves the player record and the preferences as they are.
  void LogoutFromPrimaryAccounts();

 Q_SIGNALS:
  // Whoever has the player at a table leaves it at once.
  void MustLeaveTable();

 private:
  engine::Routine CountDownTimeStart();

  engine::TaskHandle countdown_;
};

}  // namespace rummy
