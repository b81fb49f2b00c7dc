#include "platform/net/heartbeat.h"

#include <cmath>

namespace net {
namespace {

constexpr double kWeightOfNewSample = 0.5;
constexpr double kJitterSeconds = 0.05;

}  // namespace

bool Heartbeat::Measure(double sent, double server_time, double now) {
  const double trip = now - sent;
  const double offset = server_time + trip / 2 - now;
  if (!std::isfinite(offset) || trip < 0) return false;

  // A slow trip says little about the server's clock, since either half may have been the slow one.
  if (!round_trip_ || trip <= *round_trip_ + kJitterSeconds) clock_offset_ = offset;
  round_trip_ = std::lerp(round_trip_.value_or(trip), trip, kWeightOfNewSample);
  return true;
}

}  // namespace net
