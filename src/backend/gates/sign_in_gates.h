// What lies between a new session and play: the load of the player's data, then the gates for a
// second device, a ban, maintenance and an outdated app. And the way out again.
#pragma once

#include <QDateTime>

#include "backend/backend_error.h"
#include "foundation/game_exit.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

class SignInGates : public engine::SceneSingleton<SignInGates>, public PlayerLogOut {
  Q_OBJECT

 public:
  explicit SignInGates(engine::Scene& scene)
      : SceneSingleton(scene),
        currentServerDate(scene.scheduler().UtcNow().toLocalTime().addSecs(-8 * 3600)) {
    scene.Provide<PlayerLogOut>(*this);
  }

  bool isLoggedIn = false;
  bool isRegisterUser = true;
  QString DeviceId;
  int profileControl = 1;
  // The daily reward's clock, kept for the spin wheel; nothing here reads it.
  double elapsedSeconds = 0;
  QDateTime currentServerDate;
  QDateTime lastClaimedDateTime;
  double lastClaimedTime = 0;

  // Called once the session exists. `onSuccess` runs when the record is loaded, before the gates.
  void OnLoginSuccess(SuccessAction onSuccess, FailureAction onError, bool isRegistation = false);
  // Revokes the session and the remembered sign-in, empties the record, shows the sign-in page.
  void LogOut() override;

 Q_SIGNALS:
  void LoggedOut();

 private:
  void GetPlayerCombinedData(SuccessAction onSuccess, FailureAction onError);
  void PassGates();
  engine::Routine CheckPlayerID();
  void JudgeDeviceAndBan(const json::Node& data);
  void UpdateDataOnSuccess();
  void AskForUpdate();
  // A valid account that needs no update goes on after a short breath, with nothing more to do.
  engine::Routine WaitAndApply();
  // The account has signed in on another device: the app ends a few seconds later.
  engine::Routine AutoLogout();
  void QuitAfterMessage(const QString& message, const QString& header, const QString& button);

  // All that belongs to the present sign-in, and ends with it.
  std::optional<engine::Tasks> visit_;
  engine::TaskHandle checking_;
};

}  // namespace rummy
