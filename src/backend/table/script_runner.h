// Runs the operator's backend scripts on the table server's own host.
#pragma once

#include <QString>
#include <functional>

namespace rummy {

// What a command left when it ended.
struct ScriptOutput {
  QString text;  // Its whole standard output.
  // It exited by itself with code 0. Not so when it failed, could not start or ran past its time.
  bool succeeded = false;
};

// Provided by the table server's scene when it takes the script road.
class ScriptRunner {
 public:
  virtual ~ScriptRunner() = default;

  // Gives what the command left to `onComplete`: once, later, on the main loop.
  virtual void ExecuteProcessTerminal(const QString& command,
                                      std::function<void(const ScriptOutput&)> onComplete) = 0;
};

}  // namespace rummy
