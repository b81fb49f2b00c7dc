// The session with the backend and the calling of cloud functions, which every operation shares.
#pragma once

#include "backend/backend_error.h"
#include "backend/backend_settings.h"
#include "platform/engine/scene.h"

namespace rummy {

class BackendLink {
 public:
  using OnResult = hosted::Client::OnResult;

  BackendLink(engine::Scene& scene, BackendSettings settings);

  engine::Scene& scene() const { return scene_; }
  engine::Tasks& tasks() { return tasks_; }
  const BackendSettings& settings() const { return settings_; }
  const hosted::Session& session() const { return client_.session(); }
  bool HasSession() const { return client_.HasSession(); }

  // Signs in as the game itself: the shared account, or the table server. Only logs the outcome,
  // and never replaces a player's session.
  void MasterLogin();
  // Signs in as the game itself, whatever session there is.
  void SignInAsGame(SuccessAction successAction, FailureAction failureAction);
  // A sign-in or registration; its success replaces the session.
  void SignIn(const QString& operation, const json::Node& request, SuccessAction successAction,
              FailureAction failureAction);
  void ForgetSession() { client_.SetSession({}); }

  void Call(const QString& operation, const json::Node& request, OnResult onResult,
            FailureAction failureAction);
  // An execution error is logged and becomes the generic failure. `onReplied` runs first on any
  // reply of the function, whether it ran or not.
  void RunFunction(const QString& name, const json::Node& argument, OnResult onResult,
                   FailureAction failureAction, const QString& requestId = {},
                   SuccessAction onReplied = {});
  // For functions that answer {"code", "message", ...}: any code but 200 is a failure. With
  // `logResult` the result's text goes to the log first.
  void RunStatusFunction(const QString& name, const json::Node& argument, OnResult onResult,
                         FailureAction failureAction, bool logResult = false);
  // Judges the result of the function `name` as a status reply. One that is no object is logged.
  void JudgeStatus(const QString& name, const json::Node& reply, const OnResult& onResult,
                   const FailureAction& failureAction) const;

 private:
  void RequestGameSession(ResultAction<const hosted::Session&> onSession,
                          FailureAction failureAction);
  ResultAction<const hosted::Session&> Adopting(SuccessAction successAction);
  void WithSession(SuccessAction send, FailureAction failureAction);
  FailureAction DroppingDeadSession(FailureAction failureAction);

  engine::Scene& scene_;
  BackendSettings settings_;
  hosted::Client client_;
  engine::Tasks tasks_;
};

// Only the number 200 counts, not the text "200".
inline bool IsCode200(const json::Node& reply) {
  return reply["code"] == 200;
}

// The reply's "code" with the text of its member `messageKey`.
BackendControllerError ErrorOfReply(const json::Node& reply, const char* messageKey);

}  // namespace rummy
