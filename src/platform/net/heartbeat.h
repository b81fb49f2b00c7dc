// What a client learns from pinging: that its server is there, how far away, and what its clock
// reads. Times are seconds on the client's own clock.
#pragma once

#include <optional>

namespace net {

inline constexpr double kPingSeconds = 3;
inline constexpr double kDeadPeerSeconds = 10;

class Heartbeat {
 public:
  explicit Heartbeat(double now = 0) : last_heard_(now) {}

  void Heard(double now) { last_heard_ = now; }
  bool IsSilent(double now) const { return now - last_heard_ > kDeadPeerSeconds; }

  // Takes in the answer to a ping. False when it cannot be one.
  bool Measure(double sent, double server_time, double now);
  // Nothing until the first answer.
  std::optional<double> round_trip() const { return round_trip_; }
  // What to add to the client's clock to get the server's.
  double clock_offset() const { return clock_offset_; }

 private:
  double last_heard_;
  double clock_offset_ = 0;
  std::optional<double> round_trip_;
};

}  // namespace net
