/*
 * Turns a POST into a named operation: the last part of the path picks the endpoint, the ticket
 * picks the caller, then access and ban are checked before the body is parsed and the handler
 * runs. ExecuteFunction is itself an operation and goes through a second lookup and the same
 * checks for the cloud function it names. Functions and scripts share Execute, which makes each
 * one a transaction, and AnswerOnce, which stores replies by request id. Failures travel as thrown
 * Refusals until Execute, Refuse or RunScript turns them into replies.
 */
#include "services/api/backend_api.h"

#include "platform/hosted/client.h"
#include "services/api/endpoints.h"

namespace rummy::services {
namespace {

using json::Node;

// When two groups hold the same name the earlier group wins, since a map's insert keeps the entry
// that is there.
Endpoints Joined(std::initializer_list<Endpoints> groups) {
  Endpoints all;
  for (const Endpoints& group : groups) all.insert(group.begin(), group.end());
  return all;
}

const Endpoint& Find(const Endpoints& endpoints, const QString& name) {
  const auto found = endpoints.find(name);
  if (found == endpoints.end()) {
    throw Refusal{QString("There is no \"%1\"").arg(name), ErrorCode::UnknownFunction};
  }
  return found->second;
}

Node ParseObject(const QByteArray& text) {
  std::optional<Node> object = Node::Parse(text);
  if (!object || !object->IsObject()) throw Refusal{"The argument is not a JSON object"};
  return std::move(*object);
}

// A function's refusal is an execution error: the function ran, and changed nothing.
hosted::FunctionReply Execute(const Endpoint& function, const Call& call) try {
  // A Refusal leaves before Commit. Under AnswerOnce this transaction lies inside another one,
  // which still commits the reply that tells of the refusal.
  Transaction transaction(call.domain.context.db);
  Node result = function.run(call);
  transaction.Commit();
  return {.FunctionResult = std::move(result)};
} catch (const Refusal& refusal) {
  return {.ExecutionError = refusal.message};
}

// An operation that carries an id is applied once, whichever way it comes. Its reply is stored in
// the transaction that applies it, so that a repeat finds both or neither, and gets that reply.
Node AnswerOnce(Database& db, const QString& id, const std::function<Node()>& answer) {
  if (id.isEmpty()) return answer();
  Transaction transaction(db);
  QVariant reply = db.Value("SELECT reply FROM answered_requests WHERE id = ?", {id});
  // An invalid value means that no row has this id, so the operation has not been applied yet.
  if (!reply.isValid()) {
    reply = answer().ToJson();
    db.Run("INSERT INTO answered_requests VALUES (?, ?)", {id, reply});
  }
  transaction.Commit();
  // The first reply is read back from its text just as a repeat's is, so both look the same. It
  // must therefore be a JSON object.
  return ParseObject(reply.toByteArray());
}

// A banned player's session, from before the ban, only reads what tells the phone of it: the
// phone then says so and ends. Everything else refuses it.
void RequireNotBanned(Domain& domain, const Account& caller, const QString& name) {
  // "ExecuteFunction" is listed only to get past the first check; ExecuteFunction repeats the
  // check with the function's own name. A banned player who calls "GenerateOTPECS" passes as
  // "ExecuteFunction" and is stopped there.
  static const QSet<QString> kTellingTheBan = {
      "GetUserData", "GetReadOnlyData", "GetTitleData", "GetCombinedInfo",
      "GetTime",     "ExecuteFunction", "SignOut",      "ValidaPlayerOnLoginECS"};
  if (caller.role == Role::Player && !kTellingTheBan.contains(name)) {
    domain.sign_in.Admit(caller.id);
  }
}

Node ExecuteFunction(const Call& call) {
  static const Endpoints functions = Joined({CodeFunctions(), PlayerFunctions(), TableFunctions()});
  const Endpoint& function = Find(functions, call.Text("FunctionName"));
  RequireAccess(call.caller, function.access);
  RequireNotBanned(call.domain, call.caller, call.Text("FunctionName"));
  const Call inner{call.domain, call.argument["FunctionParameter"], call.caller, call.address,
                   call.session};

  // Only the table server's request ids count. For other callers the id is empty, and AnswerOnce
  // runs every call anew.
  const QString request =
      call.caller.role == Role::TableServer ? call.argument["RequestId"].Text() : QString();
  return AnswerOnce(call.domain.context.db, request,
                    [&] { return json::ToNode(Execute(function, inner)); });
}

QString TicketOf(const http::Request& request) {
  // Takes what follows the first space: "Bearer abc" gives "abc", and a header without a space
  // gives an empty ticket.
  return QString::fromUtf8(request.Header("authorization")).section(' ', 1);
}

Account CallerOf(Domain& domain, const http::Request& request) {
  const std::optional<QString> id = domain.tokens.Subject(TokenPurpose::Session, TicketOf(request));
  // A ticket that names nobody gives an account with an empty id, which RequireAccess refuses
  // unless the endpoint is open to anyone.
  return id ? domain.accounts.Get(*id) : Account();
}

const Endpoint& OperationOf(const http::Request& request) {
  static const Endpoints operations =
      Joined({SessionOperations(),
              DataOperations(),
              FriendOperations(),
              {{"ExecuteFunction", {Access::AnySession, ExecuteFunction}}}});
  return Find(operations, request.url.fileName());
}

http::Response Answer(const Node& result) {
  // A handler with nothing to tell returns null; the phone still gets an object.
  return JsonResponse(result.IsNull() ? Node::Object() : result);
}

http::Response RunOperation(Domain& domain, const http::Request& request) {
  const Endpoint& operation = OperationOf(request);
  const Account caller = CallerOf(domain, request);
  RequireAccess(caller, operation.access);
  RequireNotBanned(domain, caller, request.url.fileName());
  // Call holds the argument by reference, so it needs a local that lives until the handler has
  // returned.
  const Node argument = ParseObject(request.body);
  return Answer(operation.run({domain, argument, caller, request.peer_address, TicketOf(request)}));
}

std::optional<Deferred> DeferOperation(Domain& domain, const http::Request& request) {
  const Endpoint& operation = OperationOf(request);
  if (!operation.defer) return std::nullopt;
  const Account caller = CallerOf(domain, request);
  // The same checks as in RunOperation, made before any slow work is started.
  RequireAccess(caller, operation.access);
  RequireNotBanned(domain, caller, request.url.fileName());
  const Node argument = ParseObject(request.body);
  // The call and its argument end with this function, while the work and the result run later, so
  // `defer` must copy what they need from both.
  SlowCall slow =
      operation.defer({domain, argument, caller, request.peer_address, TicketOf(request)});
  return Deferred{std::move(slow.work),
                  [result = std::move(slow.result)] { return Answer(result()); }};
}

http::Response Refuse(const Refusal& refusal) {
  return JsonResponse(json::ToNode(hosted::Error{static_cast<int>(refusal.code), refusal.message}),
                      StatusOf(refusal));
}

}  // namespace

// std::ref keeps bind_front from copying the domain, so the domain must outlive the router's use
// of these handlers.
void AddBackendApi(Router& router, Domain& domain) {
  router.Add({"POST",
              hosted::kOperationPath + QString('*'),
              std::bind_front(RunOperation, std::ref(domain)),
              Refuse,
              kLargestForm,
              {},
              std::bind_front(DeferOperation, std::ref(domain))});
}

Node RunScript(Domain& domain, const QString& name, const QString& base64_argument) try {
  static const Endpoints scripts = Scripts();
  const Endpoint& script = Find(scripts, name);
  const Node argument = ParseObject(QByteArray::fromBase64(base64_argument.toLatin1()));
  // A script's refusal becomes a reply inside the lambda, so it is stored and a repeat gets the
  // same failure. A StorageError passes through instead, nothing is stored, and the same requestId
  // can be tried again.
  return AnswerOnce(domain.context.db, argument["requestId"].Text(), [&] {
    const hosted::FunctionReply reply = Execute(script, {domain, argument});
    if (reply.ExecutionError.isEmpty()) return reply.FunctionResult;
    return Failed(http::kBadRequest, reply.ExecutionError);
  });
} catch (const Refusal& refusal) {
  return Failed(StatusOf(refusal), refusal.message);
} catch (const StorageError& error) {
  return Failed(http::kUnavailable, error.what());
}

}  // namespace rummy::services
