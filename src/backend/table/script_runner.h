// Runs the operator's backend scripts on the table server's own host.
#pragma once

#include <QString>
#include <functional>

namespace rummy {

// Provided by the table server's scene when it takes the script road.
class ScriptRunner {
 public:
  virtual ~ScriptRunner() = default;

  // Gives the command's whole standard output to `onComplete`: once, later, on the main loop.
  virtual void ExecuteProcessTerminal(const QString& command,
                                      std::function<void(const QString&)> onComplete) = 0;
};

}  // namespace rummy
