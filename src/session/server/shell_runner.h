// Runs the operator's backend scripts with the system shell, off the main loop.
#pragma once

#include <QThreadPool>

#include "backend/table/script_runner.h"
#include "platform/engine/component.h"

namespace rummy {

// Destroying it waits for the commands that were given to it.
class DynamicECSRequest final : public engine::Component, public ScriptRunner {
 public:
  explicit DynamicECSRequest(engine::Scene& scene, QString shell = "/bin/bash");

  // A shell that cannot start gives the empty text.
  void ExecuteProcessTerminal(const QString& command,
                              std::function<void(const QString&)> onComplete) override;
  // Blocks until every command has ended. Their completions still come on the main loop.
  void WaitForCommands() { workers_.waitForDone(); }

 private:
  const QString shell_;
  QThreadPool workers_;
};

}  // namespace rummy
