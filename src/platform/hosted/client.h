// The client of the hosted game backend: one session, and the operations that run under it.
#pragma once

#include <functional>

#include "platform/engine/tasks.h"
#include "platform/hosted/error_code.h"
#include "platform/http/http.h"
#include "platform/json/record.h"

namespace hosted {

// An operation is a POST of a JSON object to this path followed by the operation's name.
inline constexpr char kOperationPath[] = "/backend/";

struct Error {
  int errorCode = 0;
  QString errorMessage;

  JSON_FIELDS(errorCode, errorMessage)
  bool Is(ErrorCode code) const { return errorCode == static_cast<int>(code); }
  bool operator==(const Error&) const = default;
};

// What a sign-in answers with.
struct Session {
  QString PlayerId;
  // Authenticates every call, cloud functions included.
  QString SessionTicket;
  // Signs the same account in again later, until it is revoked. Guests have none.
  QString Credential;
  // False for the accounts that belong to the game itself.
  bool IsPlayer = false;
  bool NewlyCreated = false;

  JSON_FIELDS(PlayerId, SessionTicket, Credential, IsPlayer, NewlyCreated)
};

struct FunctionCall {
  QString FunctionName;
  json::Node FunctionParameter;
  bool GenerateEvent = false;
  // Calls that carry the same id are applied once, and all get the first one's reply.
  QString RequestId;

  JSON_FIELDS(FunctionName, FunctionParameter, GenerateEvent, RequestId)
};

struct FunctionReply {
  json::Node FunctionResult;
  // Not empty when the function ran and failed.
  QString ExecutionError;

  JSON_FIELDS(FunctionResult, ExecutionError)
};

// Every call ends in exactly one of its two actions, unless the client is destroyed first. An empty
// action is skipped.
class Client {
 public:
  using OnResult = std::function<void(const json::Node&)>;
  using OnError = std::function<void(const Error&)>;

  Client(engine::Scheduler& scheduler, http::Client& web, QString address);

  const Session& session() const { return session_; }
  bool HasSession() const { return !session_.SessionTicket.isEmpty(); }
  void SetSession(Session session) { session_ = std::move(session); }

  void Call(const QString& operation, const json::Node& request, OnResult on_result,
            OnError on_error);
  // Leaves the present session alone: the caller decides whether the new one replaces it.
  void SignIn(const QString& operation, const json::Node& request,
              std::function<void(const Session&)> on_session, OnError on_error);
  void ExecuteFunction(const FunctionCall& call, std::function<void(const FunctionReply&)> on_reply,
                       OnError on_error);

 private:
  void Post(const QString& operation, QByteArray body, OnResult on_result, OnError on_error);
  template <class Reply>
  void CallFor(const QString& operation, QByteArray request,
               std::function<void(const Reply&)> on_reply, OnError on_error);

  http::Client& web_;
  QString address_;
  Session session_;
  engine::Tasks tasks_;
};

}  // namespace hosted
