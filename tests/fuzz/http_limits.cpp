// Any bytes on a connection to the services: the requests that come out are the same however the
// bytes arrive, each was admitted by its head within its route's limits, every refusal is one of
// the statuses that the limits give, and the services answer what comes through.

#include <cstdint>
#include <cstdlib>

#include "platform/engine/virtual_scheduler.h"
#include "platform/http/request_parser.h"
#include "services/services.h"

namespace {

using namespace rummy::services;

struct Parsed {
  std::vector<http::Request> requests;
  int fault = 0;
};

// Feeds `input` in pieces of `piece` bytes.
Parsed Parse(const Router& router, const QByteArray& input, qsizetype piece) {
  http::RequestParser parser(std::bind_front(&Router::Admit, &router));
  Parsed parsed;
  for (qsizetype at = 0; at < input.size(); at += piece) {
    parser.Feed(input.mid(at, piece));
    while (std::optional<http::Request> request = parser.Next()) {
      parsed.requests.push_back(std::move(*request));
    }
  }
  parsed.fault = parser.fault();
  return parsed;
}

bool Same(const Parsed& a, const Parsed& b) {
  if (a.fault != b.fault || a.requests.size() != b.requests.size()) return false;
  for (std::size_t i = 0; i < a.requests.size(); ++i) {
    const http::Request& x = a.requests[i];
    const http::Request& y = b.requests[i];
    if (x.method != y.method || x.url != y.url || x.headers != y.headers || x.body != y.body) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::VirtualScheduler clock;
  static engine::SeededRandom random{1};
  static Services services({.cheap_password_hashes = true}, clock, random);
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QByteArray stream = input;
  stream.replace("\n", "\r\n");

  const Parsed whole = Parse(services.router(), stream, std::max<qsizetype>(stream.size(), 1));
  const Parsed bytewise = Parse(services.router(), stream, 1);
  if (!Same(whole, bytewise)) std::abort();
  static const int refusals[] = {0,
                                 http::kBadRequest,
                                 http::kForbidden,
                                 http::kLengthRequired,
                                 http::kBodyTooLarge,
                                 http::kHeadTooLarge};
  if (!std::ranges::count(refusals, whole.fault)) std::abort();
  for (const http::Request& request : whole.requests) {
    if (services.router().Admit(request, request.body.size()) != 0) std::abort();
    if (!services.Handle(request).Answered()) std::abort();
  }
  return 0;
}
