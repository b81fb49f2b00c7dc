/*
 * Passes requests straight to handlers registered by origin, with waits on the scheduler in place
 * of a network. Each send starts a routine that waits out the way there, asks the web for the
 * answer, waits out the way back and then reports.
 */
#include "platform/http/memory_web.h"

namespace http {
namespace {

QString Origin(const QUrl& url) {
  return url.scheme() + "://" + url.authority();
}

}  // namespace

void MemoryWeb::Serve(const QUrl& origin, Handler handler) {
  hosts_[Origin(origin)] = std::move(handler);
}

void MemoryWeb::Withdraw(const QUrl& origin) {
  hosts_.erase(Origin(origin));
}

Response MemoryWeb::Answer(const Request& request) const {
  const auto host = hosts_.find(Origin(request.url));
  if (host == hosts_.end()) return {.failure = kUnreachableError};
  return host->second(request);
}

void MemoryClient::Send(const Request& request, Callback done) {
  tasks_.Start(Exchange(request, std::move(done)));
}

engine::Routine MemoryClient::Exchange(Request request, Callback done) {
  // Read before the first wait, so a later `SetFault` leaves this exchange as it is.
  const Fault fault = fault_;
  const bool times_out = fault == Fault::LoseRequests || fault == Fault::LoseReplies ||
                         round_trip_seconds_ > request.timeout_seconds;
  const double total = times_out ? request.timeout_seconds : round_trip_seconds_;
  // With a round trip of 30 seconds and a timeout of 20, the handler still runs at 15 and the
  // timeout is reported at 20.
  const double outward = std::min(round_trip_seconds_ / 2, total);
  request.peer_address = "127.0.0.1";

  co_await engine::Seconds(outward);
  Response response{.failure = kUnreachableError};
  if (fault == Fault::None || fault == Fault::LoseReplies) response = web_.Answer(request);
  co_await engine::Seconds(total - outward);
  if (times_out) response = {.failure = kTimeoutError};
  done(response);
}

}  // namespace http
