// Phones and a table server that have the backend's components and nothing above them.
#pragma once

#include <gmock/gmock.h>

#include "backend/backend_scene.h"
#include "backend/gates/sign_in_gates.h"
#include "backend/player/current_player.h"
#include "foundation/pages/alert_popup.h"
#include "support/bare_phone.h"
#include "support/test_services.h"

namespace rummy::test {

inline constexpr char kMobile[] = "9876543210";
inline constexpr char kEmail[] = "asha@example.com";

// Collects how an operation ended: 0 for success, or the error's code.
struct Outcome {
  SuccessAction Success() {
    return [this] { codes.push_back(0); };
  }
  FailureAction Failure() {
    return [this](const BackendControllerError& error) { codes.push_back(error.errorCode); };
  }

  std::vector<int> codes;
};

struct BackendWorld : testing::Test, BarePhone {
  BackendWorld() {
    AddPhoneBackend(scene, {});
    QObject::connect(&scene, &engine::Scene::QuitRequested, [this] { quit = true; });
    scene.Start();
  }

  BackendManager& backend() { return scene.Get<BackendManager>(); }
  SignInGates& gates() { return scene.Get<SignInGates>(); }
  BackendPlayerData& record() { return scene.Get<CurrentPlayer>().CurrentPlayerData; }
  QString Alert() { return scene.Get<AlertPopuphandler>().alertMessage(); }

  // Runs an operation that must answer exactly once, and gives its code.
  int Run(const std::function<void(SuccessAction, FailureAction)>& operation) {
    Outcome outcome;
    operation(outcome.Success(), outcome.Failure());
    clock.AdvanceUntil([&] { return !outcome.codes.empty(); }, 60);
    clock.Advance(0.5);
    EXPECT_EQ(outcome.codes.size(), 1u);
    return outcome.codes.empty() ? -100 : outcome.codes.front();
  }

  void LoadPlayer() {
    EXPECT_EQ(Run([&](auto ok, auto fail) { gates().OnLoginSuccess(ok, fail); }), 0);
  }

  QString EnterAsGuest() {
    EXPECT_EQ(Run([&](auto ok, auto fail) { backend().sign_in.LoginWithDeviceId(true, ok, fail); }),
              0);
    LoadPlayer();
    return record().BackendID;
  }

  TestServices services{clock, web};
  bool quit = false;
};

}  // namespace rummy::test
