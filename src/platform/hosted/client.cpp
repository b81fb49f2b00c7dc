/*
 * Sends each operation as a POST of JSON and sorts the answer into a result or an error.
 * Everything goes through `Post`; sign-ins and function calls reach it by `CallFor`, which also
 * decodes the result into a typed reply. The session's ticket is added when there is one, and a
 * new session counts only after the caller has passed it to `SetSession`.
 */
#include "platform/hosted/client.h"

namespace hosted {
namespace {

constexpr double kTimeoutSeconds = 20;

Error Unavailable() {
  return {static_cast<int>(ErrorCode::Unavailable), "The service cannot be reached"};
}

// What is not the backend's own error, such as a proxy's page, says nothing about the call.
Error ErrorOf(const http::Response& response) {
  const std::optional<Error> error = json::FromJson<Error>(response.body);
  // A code of 0 is the field's default, so it counts as no error given.
  return error && error->errorCode != 0 ? *error : Unavailable();
}

}  // namespace

Client::Client(engine::Scheduler& scheduler, http::Client& web, QString address)
    : web_(web), address_(std::move(address)), tasks_(scheduler) {
  // `kOperationPath` begins with a slash, which would otherwise be doubled.
  if (address_.endsWith('/')) address_.chop(1);
}

void Client::Call(const QString& operation, const json::Node& request, OnResult on_result,
                  OnError on_error) {
  Post(operation, request.ToJson(), std::move(on_result), std::move(on_error));
}

void Client::Post(const QString& operation, QByteArray body, OnResult on_result, OnError on_error) {
  http::Request post = http::Post(address_ + kOperationPath + operation, http::kJsonType,
                                  std::move(body), kTimeoutSeconds);
  if (HasSession()) post.headers["authorization"] = "Bearer " + session_.SessionTicket.toUtf8();
  // The guard drops the response once the client, and with it `tasks_`, is gone.
  web_.Send(post, tasks_.Guard([on_result = std::move(on_result),
                                on_error = std::move(on_error)](const http::Response& response) {
    // A good status with a body that does not parse takes the error path too.
    const auto result = response.Ok() ? json::Node::Parse(response.body) : std::nullopt;
    if (result && on_result) on_result(*result);
    if (!result && on_error) on_error(ErrorOf(response));
  }));
}

template <class Reply>
void Client::CallFor(const QString& operation, QByteArray request,
                     std::function<void(const Reply&)> on_reply, OnError on_error) {
  // `on_error` is copied here because it is needed twice: for a reply that does not decode, and in
  // `Post` for a call that fails. Only one of them runs for a call.
  const auto decode = [on_reply = std::move(on_reply), on_error](const json::Node& result) {
    const std::optional<Reply> reply = json::FromNode<Reply>(result);
    if (reply && on_reply) on_reply(*reply);
    if (!reply && on_error) on_error(Unavailable());
  };
  Post(operation, std::move(request), decode, std::move(on_error));
}

void Client::SignIn(const QString& operation, const json::Node& request,
                    std::function<void(const Session&)> on_session, OnError on_error) {
  CallFor(operation, request.ToJson(), std::move(on_session), std::move(on_error));
}

void Client::ExecuteFunction(const FunctionCall& call,
                             std::function<void(const FunctionReply&)> on_reply, OnError on_error) {
  // A function that ran and failed still arrives at `on_reply`, with its `ExecutionError` set.
  CallFor("ExecuteFunction", json::ToJson(call), std::move(on_reply), std::move(on_error));
}

}  // namespace hosted
