#include "services/web/routes.h"

namespace rummy::services {
namespace {

using http::Request;
using http::Response;

// A page that reads like the public address echoes that phones know: a label, a colon, the
// caller's address, then markup.
Response EchoAddress(const Request& request) {
  const QString page =
      "<html><body>Current IP Address: " + request.peer_address.toHtmlEscaped() + "</body></html>";
  return {http::kOk, {{"content-type", "text/html; charset=utf-8"}}, page.toUtf8()};
}

// The stand-ins run where no address has a known place, so the lookup answers as public lookups
// do for a private address.
Response LocateAddress(const Request& request) {
  return JsonResponse(json::Node::Object(
      {{"status", "fail"}, {"message", "private range"}, {"query", request.peer_address}}));
}

}  // namespace

void AddAddressPages(Router& router) {
  router.Add({"GET", "/ip", EchoAddress, RefuseInBody});
  router.Add({"GET", "/ip/location", LocateAddress, RefuseInBody});
}

}  // namespace rummy::services
