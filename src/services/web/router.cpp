/*
 * Matches requests to routes, runs their steps and turns refusals and database failures into
 * replies. Admit can judge a request by its head before the body is read. Handle then calls
 * Prepare, which repeats those checks and asks the route for deferred work, and finally runs the
 * handler or the deferred answer. Steps go through Run, which gives each its own transaction, and
 * replies go through Decorated. The functions at the end are shared by the route files.
 */
#include "services/web/router.h"

#include "services/api/call.h"
#include "services/store/secrets.h"
#include "services/web/html.h"

namespace rummy::services {
namespace {

bool Serves(const Route& route, const QByteArray& method, const QString& path) {
  // HEAD requests are matched against GET routes.
  if (route.method != (method == "HEAD" ? "GET" : method)) return false;
  return route.path.endsWith('*') ? path.startsWith(route.path.chopped(1)) : path == route.path;
}

http::Response NotFound() {
  return HtmlPage("Not found", "<p>There is no such page.</p>", http::kNotFound);
}

}  // namespace

// The first matching route in the order of adding wins. The pointer leads into routes_ and is kept
// while slow work runs, so the routes must stay in place until the reply is sent.
const Route* Router::Find(const http::Request& request) const {
  const QString path = request.url.path();
  const auto route = std::ranges::find_if(
      routes_, [&](const Route& r) { return Serves(r, request.method, path); });
  return route == routes_.end() ? nullptr : &*route;
}

http::Response Router::Handle(const http::Request& request) {
  const Route* route = Find(request);
  if (!route) return Decorated(request, NotFound());
  auto prepared = Prepare(*route, request);
  if (auto* refused = std::get_if<http::Response>(&prepared)) {
    return Decorated(request, std::move(*refused));
  }
  std::optional<Deferred>& deferred = std::get<std::optional<Deferred>>(prepared);
  if (!deferred) {
    return Decorated(request, Run(*route, [&] { return route->handle(request); }));
  }
  // This overload does the slow work on the calling thread, between the transaction of Prepare and
  // that of the answer.
  deferred->work();
  return Decorated(request, Run(*route, deferred->answer));
}

void Router::Handle(const http::Request& request, const http::Reply& reply) {
  const Route* route = Find(request);
  // Nothing here can be slow without a defer step, so the other overload answers at once. Leaving
  // before Prepare keeps admit from running twice.
  if (!route || !route->defer) return reply(Handle(request));
  auto prepared = Prepare(*route, request);
  if (auto* refused = std::get_if<http::Response>(&prepared)) {
    return reply(Decorated(request, std::move(*refused)));
  }
  std::optional<Deferred>& deferred = std::get<std::optional<Deferred>>(prepared);
  if (!deferred) {
    return reply(Decorated(request, Run(*route, [&] { return route->handle(request); })));
  }
  // The callback outlives this call, so it copies the request and reply but holds the router and
  // route by pointer. No transaction is open during the work: the answer runs in a new one and may
  // find data changed since Prepare.
  slow_.Run(std::move(deferred->work),
            [this, route, answer = std::move(deferred->answer), reply, request] {
              reply(Decorated(request, Run(*route, answer)));
            });
}

// kLargestForm doubles as the mark of a route with no limit of its own. Such a route, or no route,
// gets the router's largest_form_.
qsizetype Router::LargestBody(const Route* route) const {
  return route && route->largest_body != kLargestForm ? route->largest_body : largest_form_;
}

// Returns 0 to let the request in, or the HTTP status to refuse it with. An unknown path with a
// small enough body is let in, so that Handle can answer with the page for it.
int Router::Admit(const http::Request& head, qsizetype body_length) const {
  const Route* route = Find(head);
  if (body_length > LargestBody(route)) return http::kBodyTooLarge;
  if (!route || !route->admit) return 0;
  try {
    route->admit(head);
    return 0;
  } catch (const Refusal& refusal) {
    return StatusOf(refusal);
  }
}

std::variant<std::optional<Deferred>, http::Response> Router::Prepare(
    const Route& route, const http::Request& request) {
  std::optional<Deferred> deferred;
  // Run returns a response either way, and an empty deferred is a normal result. This flag, set as
  // the very last step, is what tells success from refusal.
  bool prepared = false;
  http::Response refused = Run(route, [&] {
    // Admit compared a length given to it, while this measures the body that arrived.
    if (request.body.size() > LargestBody(&route)) throw Refusal{"The request is too large"};
    if (route.admit) route.admit(request);
    if (route.defer) deferred = route.defer(request);
    prepared = true;
    return http::Response();
  });
  if (!prepared) return refused;
  return deferred;
}

// Commit is reached only when the step returns, so a step that throws leaves its writes
// uncommitted. The try covers the whole function, so the transaction is already destroyed when a
// refusal is shaped.
http::Response Router::Run(const Route& route, const std::function<http::Response()>& step) try {
  Transaction transaction(db_);
  http::Response response = step();
  transaction.Commit();
  return response;
} catch (const Refusal& refusal) {
  return route.refuse(refusal);
} catch (const StorageError& error) {
  // The details go to the log, and the caller gets only a general message.
  qWarning("The database failed: %s", error.what());
  return route.refuse({"The service is unavailable. Try again later.", ErrorCode::Unavailable});
}

// Pages served over TLS tell the browser to come back over TLS alone.
http::Response Router::Decorated(const http::Request& request, http::Response response) {
  // Replies can hold tokens, as the reset form does, so browsers and proxies are told to keep no
  // copy.
  response.headers.insert({{"cache-control", "no-store"}, {"x-content-type-options", "nosniff"}});
  if (request.secure) {
    response.headers.insert({"strict-transport-security", "max-age=31536000; includeSubDomains"});
  }
  return response;
}

// Checks the password at once, so one that is refused costs no hashing. Both returned functions
// share one string: the work fills it and the answer reads it, so the work must have finished
// first.
Deferred HashingFirst(const QString& password, bool cheap,
                      std::function<http::Response(const QString& hash)> then) {
  Accounts::CheckPassword(password);
  auto hash = std::make_shared<QString>();
  return {[hash, password, cheap] { *hash = HashPassword(password, cheap); },
          [hash, then = std::move(then)] { return then(*hash); }};
}

http::Form FieldsOf(const http::Request& request) {
  // The query stays percent-encoded until DecodeForm splits it, so an ampersand written as %26
  // remains part of its value.
  return http::DecodeForm(
      request.method == "POST" ? request.body : request.url.query(QUrl::FullyEncoded).toUtf8());
}

http::Response JsonResponse(const json::Node& body, int status) {
  return {status, {{"content-type", http::kJsonType}}, body.ToJson()};
}

int StatusOf(const Refusal& refusal) {
  switch (refusal.code) {
    case ErrorCode::Unavailable:
      return http::kUnavailable;
    case ErrorCode::UnknownFunction:
      return http::kNotFound;
    case ErrorCode::NotSignedIn:
    case ErrorCode::Forbidden:
    case ErrorCode::ProofRequired:
      return http::kForbidden;
    // Codes without a case of their own, such as WrongPassword or UserNameTaken, count as bad
    // requests.
    default:
      return http::kBadRequest;
  }
}

http::Response RefuseInBody(const Refusal& refusal) {
  // The refusal's status is written into the body only. The HTTP status is left at JsonResponse's
  // default, unlike in RefuseOrder.
  return JsonResponse(Failed(StatusOf(refusal), refusal.message));
}

}  // namespace rummy::services
