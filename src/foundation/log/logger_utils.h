// The device log: time-stamped lines, kept in memory and printed as the profile says.
#pragma once

#include <QStringList>
#include <functional>

#include "platform/engine/scene_singleton.h"

namespace rummy {

enum class LogLevel : std::uint8_t { None = 0, Normal = 1, Verbose = 2 };
enum class LogOutput : std::uint8_t { Engine = 0, Console = 1, FileOnly = 2 };

struct LogProfile {
  LogLevel Level;
  LogOutput Output;
  bool SaveToFile = false;
};

class LoggerUtils : public engine::SceneSingleton<LoggerUtils> {
 public:
  static constexpr LogProfile EngineDebug{LogLevel::Verbose, LogOutput::Engine};
  static constexpr LogProfile ConsoleDebug{LogLevel::Verbose, LogOutput::Console};
  static constexpr LogProfile Release{LogLevel::None, LogOutput::FileOnly, true};
  static constexpr int MaxLogCount = 8;
  static constexpr int kMaxMessages = 2000;

  using SceneSingleton::SceneSingleton;

  // These three do nothing in a scene whose logger is missing or switched off.
  // Ordinary messages of level Normal are dropped.
  static void Log(const engine::Scene& scene, const QString& message,
                  LogLevel level = LogLevel::Normal);
  static void LogWarning(const engine::Scene& scene, const QString& message,
                         LogLevel level = LogLevel::Normal);
  static void LogError(const engine::Scene& scene, const QString& message);

  // Whether `Log` at this level would keep the line, so that a caller builds no line that is
  // dropped anyway.
  static bool Records(const engine::Scene& scene, LogLevel level = LogLevel::Normal);
  using Line = std::function<void(const QString&)>;
  // Logs each line it is given at this level; empty when nothing of that level is recorded.
  static Line Listener(const engine::Scene& scene, LogLevel level = LogLevel::Normal);

  // Straight to the program's own log, past this one: kept nowhere, and printed whatever the
  // profile and whether the logger is on.
  static void Print(QtMsgType kind, const QString& line);

  void ToogleLogOnDevice(bool isEnable) { EnableLogginOnDevice = isEnable; }
  void SetLogProfile(LogProfile profile) { profile_ = profile; }
  // The latest lines, oldest first.
  const QStringList& Messages() const { return messages_; }
  // Replaces the recorded lines; only the latest `kMaxMessages` of them are kept.
  void SetMessages(QStringList lines);
  // Writes the lines to a new file under the app's data folder, if the profile saves at all.
  void SaveLogFile() const;

 private:
  void Record(QtMsgType kind, const QString& marked_message, LogLevel level);

  bool EnableLogginOnDevice = false;
  LogProfile profile_ = Release;
  QStringList messages_;
};

}  // namespace rummy
