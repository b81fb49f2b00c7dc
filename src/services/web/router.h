// Hands each request to its route, as one transaction: a refused request changes nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/http/form.h"
#include "platform/http/server.h"
#include "platform/json/node.h"
#include "services/refusal.h"
#include "services/slow_work.h"
#include "services/store/database.h"

namespace rummy::services {

// What a request leaves for the pool, and the answer that is made from it on the loop after.
struct Deferred {
  std::function<void()> work;
  std::function<http::Response()> answer;
};

// Stands for the largest body that the services take on any route that says nothing else.
inline constexpr qsizetype kLargestForm = 0;

struct Route {
  QByteArray method;
  // A closing "*" stands for any rest.
  QString path;
  http::Handler handle;
  // Puts a refusal in the form that the route's callers read.
  std::function<http::Response(const Refusal&)> refuse;
  qsizetype largest_body = kLargestForm;
  // Looks at the head alone, before the body is read, and refuses what the route will not read.
  std::function<void(const http::Request& head)> admit = {};
  // Gives the slow part of a request that has one; the rest go to `handle`.
  std::function<std::optional<Deferred>(const http::Request&)> defer = {};
};

class Router {
 public:
  // Routes that take `kLargestForm` take bodies of up to `largest_form` bytes.
  Router(Database& db, SlowWork& slow, qsizetype largest_form = http::kDefaultLargestBody)
      : db_(db), slow_(slow), largest_form_(largest_form) {}

  void Add(Route route) { routes_.push_back(std::move(route)); }
  // Answers at once; the slow part of a request runs on the caller's thread.
  http::Response Handle(const http::Request& request);
  // Answers once the slow part, if any, has run off the loop.
  void Handle(const http::Request& request, const http::Reply& reply);
  // 0 takes a request with this head and body length, a status refuses it unread.
  int Admit(const http::Request& head, qsizetype body_length) const;

 private:
  const Route* Find(const http::Request& request) const;
  qsizetype LargestBody(const Route* route) const;
  // Its first step in a transaction of its own, or the refusal that ended it.
  std::variant<std::optional<Deferred>, http::Response> Prepare(const Route& route,
                                                                const http::Request& request);
  http::Response Run(const Route& route, const std::function<http::Response()>& step);
  static http::Response Decorated(const http::Request& request, http::Response response);

  Database& db_;
  SlowWork& slow_;
  qsizetype largest_form_;
  std::vector<Route> routes_;
};

// Checks `password` and hashes it off the loop; `then` gets the hash on the loop.
Deferred HashingFirst(const QString& password, bool cheap,
                      std::function<http::Response(const QString& hash)> then);

// The fields of a form's body, or of a GET's query.
http::Form FieldsOf(const http::Request& request);
http::Response JsonResponse(const json::Node& body, int status = http::kOk);
int StatusOf(const Refusal& refusal);
// The web API's way: the request is answered, and its "code" and "message" say what was wrong.
http::Response RefuseInBody(const Refusal& refusal);

}  // namespace rummy::services
