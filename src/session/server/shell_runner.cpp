#include "session/server/shell_runner.h"

#include <QProcess>

#include "platform/engine/scene.h"

namespace rummy {
namespace {

// Scripts mostly wait for their database, so more of them run than there are cores.
constexpr int kMostCommandsAtOnce = 16;

QString OutputOf(const QString& shell, const QString& command) {
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(shell, {"-c", command + ' '});
  process.waitForFinished(-1);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

DynamicECSRequest::DynamicECSRequest(engine::Scene& scene, QString shell)
    : Component(scene), shell_(std::move(shell)) {
  workers_.setMaxThreadCount(kMostCommandsAtOnce);
}

void DynamicECSRequest::ExecuteProcessTerminal(const QString& command,
                                               std::function<void(const QString&)> onComplete) {
  auto complete = tasks().Guard([onComplete](const QString& output) {
    if (onComplete) onComplete(output);
  });
  workers_.start([shell = shell_, command, complete, &main_loop = scene().scheduler()] {
    main_loop.Post(std::bind_front(complete, OutputOf(shell, command)));
  });
}

}  // namespace rummy
