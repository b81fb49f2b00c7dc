// Runs the operator's backend scripts with the system shell, off the main loop.
#pragma once

#include <QThreadPool>

#include "backend/table/script_runner.h"
#include "platform/engine/component.h"

namespace rummy {

// Destroying it waits for the commands that were given to it.
class DynamicECSRequest final : public engine::Component, public ScriptRunner {
 public:
  static constexpr double kDefaultTimeLimit = 30;

  // A command still running after `time_limit` seconds is ended, with everything it started.
  explicit DynamicECSRequest(engine::Scene& scene, QString shell = "/bin/bash",
                             double time_limit = kDefaultTimeLimit);

  // A shell that cannot start gives the empty text.
  void ExecuteProcessTerminal(const QString& command,
                              std::function<void(const ScriptOutput&)> onComplete) override;
  // Blocks until every command has ended. Their completions still come on the main loop.
  void WaitForCommands() { workers_.waitForDone(); }

 private:
  // On a worker thread: runs the command and hands its output to the main loop.
  void RunLoadInNewThread(const QString& processArgs,
                          const std::function<void(const ScriptOutput&)>& onComplete);

  const QString shell_;
  const double time_limit_;
  QThreadPool workers_;
};

}  // namespace rummy
