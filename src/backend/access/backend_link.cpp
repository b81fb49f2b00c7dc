/*
 * Carries every backend operation over one client and one session. Call and RunFunction pass
 * through WithSession, which on a table server signs in first when there is no session, and wrap
 * their failure action so that a session the backend no longer accepts is dropped.
 * RunStatusFunction builds on RunFunction and adds a judgement of the reply's code. Results come
 * back later through callbacks, so the link must outlive the requests it has sent.
 */
#include "backend/access/backend_link.h"

#include "foundation/log/logger_utils.h"

namespace rummy {

using json::Node;

BackendControllerError ErrorOfReply(const Node& reply, const char* messageKey) {
  // A code that does not read as a whole number becomes 0.
  return {reply["code"].ToText().toInt(), reply[messageKey].ToText()};
}

BackendLink::BackendLink(engine::Scene& scene, BackendSettings settings)
    : scene_(scene),
      settings_(std::move(settings)),
      client_(scene.scheduler(), scene.Get<http::Client>(), settings_.address),
      tasks_(scene.scheduler()) {}

void BackendLink::MasterLogin() {
  RequestGameSession(
      [this](const hosted::Session& granted) {
        // Checked when the reply arrives, not when the request leaves, because a player may have
        // signed in meanwhile.
        if (!session().IsPlayer) client_.SetSession(granted);
        LoggerUtils::Log(scene_, "Master login succeeded");
      },
      [this](const BackendControllerError& error) {
        LoggerUtils::LogError(scene_, "Master login failed: " + error.errorMessage);
      });
}

void BackendLink::SignInAsGame(SuccessAction successAction, FailureAction failureAction) {
  RequestGameSession(Adopting(successAction), failureAction);
}

void BackendLink::SignIn(const QString& operation, const Node& request, SuccessAction successAction,
                         FailureAction failureAction) {
  client_.SignIn(operation, request, Adopting(successAction), failureAction);
}

void BackendLink::Call(const QString& operation, const Node& request, OnResult onResult,
                       FailureAction failureAction) {
  // The failure action serves twice: as it is for a failed sign-in, and wrapped for the call
  // itself.
  WithSession(
      [=, this] { client_.Call(operation, request, onResult, DroppingDeadSession(failureAction)); },
      failureAction);
}

void BackendLink::RunFunction(const QString& name, const Node& argument, OnResult onResult,
                              FailureAction failureAction, const QString& requestId,
                              SuccessAction onReplied) {
  const auto onReply = [=, this](const hosted::FunctionReply& reply) {
    // Runs before the error is looked at, so the caller learns of a reply even when the function
    // failed. A request that fails without a reply does not reach this.
    Notify(onReplied);
    if (reply.ExecutionError.isEmpty()) return Notify(onResult, reply.FunctionResult);
    LoggerUtils::LogError(scene_, name + " failed: " + reply.ExecutionError);
    Notify(failureAction, GenericFailure());
  };
  const hosted::FunctionCall call{name, argument, settings_.ToGenerateBackendEvent, requestId};
  WithSession(
      [=, this] { client_.ExecuteFunction(call, onReply, DroppingDeadSession(failureAction)); },
      failureAction);
}

void BackendLink::RunStatusFunction(const QString& name, const Node& argument, OnResult onResult,
                                    FailureAction failureAction, bool logResult) {
  const auto onReply = [=, this](const Node& reply) {
    if (logResult) LoggerUtils::Log(scene_, reply.ToText());
    JudgeStatus(name, reply, onResult, failureAction);
  };
  RunFunction(name, argument, onReply, failureAction);
}

void BackendLink::JudgeStatus(const QString& name, const Node& reply, const OnResult& onResult,
                              const FailureAction& failureAction) const {
  if (!reply.IsObject()) {
    LoggerUtils::Log(scene_, name + ": the result is not a JSON object: " + reply.ToText());
    return Notify(failureAction, GenericFailure());
  }
  // {"code": 200} passes the whole reply on; {"code": 404, "message": "No table"} becomes error
  // 404 with that text.
  if (IsCode200(reply)) return Notify(onResult, reply);
  Notify(failureAction, ErrorOfReply(reply, "message"));
}

void BackendLink::RequestGameSession(ResultAction<const hosted::Session&> onSession,
                                     FailureAction failureAction) {
  // The credential is fetched anew for each sign-in; without a source for it, the shared custom id
  // is used.
  if (settings_.server_credential) {
    client_.SignIn("SignInByCredential",
                   Node::Object({{"Credential", settings_.server_credential()}}), onSession,
                   failureAction);
  } else {
    client_.SignIn("SignInByCustomId",
                   Node::Object({{"CustomId", settings_.Backend_SignUp_CustomLoginID}}), onSession,
                   failureAction);
  }
}

ResultAction<const hosted::Session&> BackendLink::Adopting(SuccessAction successAction) {
  return [=, this](const hosted::Session& granted) {
    // The session is set before the action runs, since that action may send a request that needs
    // it.
    client_.SetSession(granted);
    Notify(successAction);
  };
}

// The table server outlives its sessions, and may have started before the backend did.
void BackendLink::WithSession(SuccessAction send, FailureAction failureAction) {
  // Without a server credential the request goes out even with no session, and the backend
  // decides.
  if (HasSession() || !settings_.server_credential) return send();
  SignInAsGame(send, failureAction);
}

FailureAction BackendLink::DroppingDeadSession(FailureAction failureAction) {
  // The ticket is noted as the call is sent. If two calls leave with ticket A and the first
  // failure leads to a new sign-in with ticket B, the second failure still carries A and leaves B
  // alone.
  return [=, this, ticket = session().SessionTicket](const BackendControllerError& error) {
    const bool dead = error.Is(hosted::ErrorCode::NotSignedIn) && session().SessionTicket == ticket;
    // A player's session is kept. The failed call is not repeated; the next one signs in again.
    if (dead && !session().IsPlayer) ForgetSession();
    Notify(failureAction, error);
  };
}

}  // namespace rummy
