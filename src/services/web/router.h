// Hands each request to its route, as one transaction: a refused request changes nothing.
#pragma once

#include <vector>

#include "platform/http/form.h"
#include "platform/http/http.h"
#include "platform/json/node.h"
#include "services/refusal.h"
#include "services/store/database.h"

namespace rummy::services {

struct Route {
  QByteArray method;
  // A closing "*" stands for any rest.
  QString path;
  http::Handler handle;
  // Puts a refusal in the form that the route's callers read.
  std::function<http::Response(const Refusal&)> refuse;
  qsizetype largest_body = 512 * 1024;
};

class Router {
 public:
  explicit Router(Database& db) : db_(db) {}

  void Add(Route route) { routes_.push_back(std::move(route)); }
  http::Response Handle(const http::Request& request);
  // The most that any route takes.
  qsizetype LargestBody() const;

 private:
  http::Response Run(const Route& route, const http::Request& request);

  Database& db_;
  std::vector<Route> routes_;
};

// The fields of a form's body, or of a GET's query.
http::Form FieldsOf(const http::Request& request);
http::Response JsonResponse(const json::Node& body, int status = http::kOk);
int StatusOf(const Refusal& refusal);
// The web API's way: the request is answered, and its "code" and "message" say what was wrong.
http::Response RefuseInBody(const Refusal& refusal);

}  // namespace rummy::services
