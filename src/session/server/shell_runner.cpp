#include "session/server/shell_runner.h"

#include <signal.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QProcess>
#include <cmath>

#include "foundation/log/logger_utils.h"
#include "foundation/utils/main_thread_queue.h"
#include "platform/engine/scene.h"

namespace rummy {
namespace {

Q_LOGGING_CATEGORY(kScriptConsole, "rummy.scripts")

// Scripts mostly wait for their database, so more of them run than there are cores.
constexpr int kMostCommandsAtOnce = 16;

// The command runs in a process group of its own, so that ending it at its time limit ends what
// it started too: a child left behind would hold the output open.
ScriptOutput OutputOf(const QString& shell, const QString& command, double time_limit) {
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setChildProcessModifier([] { setpgid(0, 0); });
  process.start(shell, {"-c", command + ' '});
  const int limit_ms = static_cast<int>(std::ceil(time_limit * 1000));
  if (!process.waitForFinished(limit_ms) && process.state() != QProcess::NotRunning) {
    ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
    process.kill();  // In case the group could not be made.
    process.waitForFinished(-1);
    return {QString::fromUtf8(process.readAllStandardOutput()), false};
  }
  const bool succeeded = process.exitStatus() == QProcess::NormalExit &&
                         process.error() == QProcess::UnknownError && process.exitCode() == 0;
  return {QString::fromUtf8(process.readAllStandardOutput()), succeeded};
}

}  // namespace

DynamicECSRequest::DynamicECSRequest(engine::Scene& scene, QString shell, double time_limit)
    : Component(scene), shell_(std::move(shell)), time_limit_(time_limit) {
  workers_.setMaxThreadCount(kMostCommandsAtOnce);
}

void DynamicECSRequest::ExecuteProcessTerminal(
    const QString& command, std::function<void(const ScriptOutput&)> onComplete) {
  LoggerUtils::LogError(scene(), "ExecuteProcessTerminal : " + command);
  auto complete = tasks().Guard([this, onComplete](const ScriptOutput& output) {
    if (onComplete) onComplete(output);
    LoggerUtils::Log(scene(), output.text);
  });
  workers_.start([this, command, complete] { RunLoadInNewThread(command, complete); });
}

void DynamicECSRequest::RunLoadInNewThread(
    const QString& processArgs, const std::function<void(const ScriptOutput&)>& onComplete) {
  // Written from this thread, so to the console and not to the scene's log.
  const int idle = workers_.maxThreadCount() - workers_.activeThreadCount();
  qCInfo(kScriptConsole).noquote().nospace()
      << idle << " :: " << workers_.maxThreadCount() << " :: command : " << processArgs;
  MainThreadQueue::executeInUpdate(
      scene().scheduler(), std::bind_front(onComplete, OutputOf(shell_, processArgs, time_limit_)));
}

}  // namespace rummy
