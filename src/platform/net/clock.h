// The clock that a server and its clients agree on. Both provide it to their scene.
#pragma once

namespace net {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on the server's clock.
  virtual double NetworkTime() const = 0;
};

}  // namespace net
