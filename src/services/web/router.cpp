#include "services/web/router.h"

#include "services/api/call.h"
#include "services/web/html.h"

namespace rummy::services {
namespace {

bool Serves(const Route& route, const QByteArray& method, const QString& path) {
  if (route.method != (method == "HEAD" ? "GET" : method)) return false;
  return route.path.endsWith('*') ? path.startsWith(route.path.chopped(1)) : path == route.path;
}

}  // namespace

http::Response Router::Handle(const http::Request& request) {
  const QString path = request.url.path();
  const auto route = std::ranges::find_if(
      routes_, [&](const Route& r) { return Serves(r, request.method, path); });
  http::Response response =
      route != routes_.end()
          ? Run(*route, request)
          : HtmlPage("Not found", "<p>There is no such page.</p>", http::kNotFound);
  response.headers.insert({{"cache-control", "no-store"}, {"x-content-type-options", "nosniff"}});
  return response;
}

http::Response Router::Run(const Route& route, const http::Request& request) try {
  if (request.body.size() > route.largest_body) throw Refusal{"The request is too large"};
  Transaction transaction(db_);
  http::Response response = route.handle(request);
  transaction.Commit();
  return response;
} catch (const Refusal& refusal) {
  return route.refuse(refusal);
} catch (const StorageError& error) {
  qWarning("The database failed: %s", error.what());
  return route.refuse({"The service is unavailable. Try again later.", ErrorCode::Unavailable});
}

qsizetype Router::LargestBody() const {
  return routes_.empty() ? 0 : std::ranges::max(routes_, {}, &Route::largest_body).largest_body;
}

http::Form FieldsOf(const http::Request& request) {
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
    default:
      return http::kBadRequest;
  }
}

http::Response RefuseInBody(const Refusal& refusal) {
  return JsonResponse(Failed(StatusOf(refusal), refusal.message));
}

}  // namespace rummy::services
