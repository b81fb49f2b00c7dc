// The service that finds out where the device is.
#pragma once

namespace device {

struct Coordinates {
  float latitude = 0;
  float longitude = 0;
};

class Location {
 public:
  enum class State { Stopped, Initializing, Running, Failed };

  virtual ~Location() = default;

  virtual bool IsSwitchedOn() const = 0;
  virtual void AskToSwitchOn() = 0;

  virtual void Start(float accuracy_metres, float update_distance_metres) = 0;
  virtual void Stop() = 0;
  virtual State CurrentState() const = 0;
  // Meaningful while the service is running.
  virtual Coordinates LastFix() const = 0;
};

}  // namespace device
