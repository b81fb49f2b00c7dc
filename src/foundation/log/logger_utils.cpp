#include "foundation/log/logger_utils.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTextStream>

#include "foundation/utils/file_utils.h"
#include "platform/device/device.h"

namespace rummy {
namespace {

Q_LOGGING_CATEGORY(kDeviceLog, "rummy")

constexpr auto LogFileDirectory = "AppLogs";
constexpr auto LogFileExtension = "txt";

void PrintThroughQt(QtMsgType kind, const QString& line) {
  if (kind == QtInfoMsg) qCInfo(kDeviceLog).noquote() << line;
  if (kind == QtWarningMsg) qCWarning(kDeviceLog).noquote() << line;
  if (kind == QtCriticalMsg) qCCritical(kDeviceLog).noquote() << line;
}

QByteArray ToAscii(const QString& text) {
  QByteArray bytes = text.toLatin1();
  std::ranges::replace_if(
      bytes, [](char byte) { return (byte & 0x80) != 0; }, '?');
  return bytes;
}

}  // namespace

void LoggerUtils::Print(QtMsgType kind, const QString& line) {
  PrintThroughQt(kind, line);
}

void LoggerUtils::Log(const engine::Scene& scene, const QString& message, LogLevel level) {
  if (level == LogLevel::Normal) return;
  if (auto* log = Instance(scene)) log->Record(QtInfoMsg, ": " + message, level);
}

bool LoggerUtils::Records(const engine::Scene& scene, LogLevel level) {
  const LoggerUtils* log = Instance(scene);
  return level != LogLevel::Normal && log && log->EnableLogginOnDevice;
}

LoggerUtils::Line LoggerUtils::Listener(const engine::Scene& scene, LogLevel level) {
  if (!Records(scene, level)) return {};
  return [&scene, level](const QString& line) { Log(scene, line, level); };
}

void LoggerUtils::LogWarning(const engine::Scene& scene, const QString& message, LogLevel level) {
  if (auto* log = Instance(scene)) log->Record(QtWarningMsg, ": WARNING: " + message, level);
}

void LoggerUtils::LogError(const engine::Scene& scene, const QString& message) {
  if (auto* log = Instance(scene)) {
    log->Record(QtCriticalMsg, ": ERROR: " + message, LogLevel::None);
  }
}

void LoggerUtils::Record(QtMsgType kind, const QString& marked_message, LogLevel level) {
  if (!EnableLogginOnDevice) return;
  // "Ap" keeps the current locale's own AM and PM texts as they are written.
  const QString line =
      QLocale().toString(scene().scheduler().UtcNow().toLocalTime(), "h:mm:ss Ap") + marked_message;
  if (messages_.size() == kMaxMessages) messages_.removeFirst();
  messages_ << line;

  const bool within_level = level != LogLevel::None && level <= profile_.Level;
  if (kind != QtCriticalMsg && !within_level) return;
  if (profile_.Output == LogOutput::Engine) PrintThroughQt(kind, line);
  if (profile_.Output == LogOutput::Console) QTextStream(stdout) << line << '\n';
}

void LoggerUtils::SetMessages(QStringList lines) {
  if (lines.size() > kMaxMessages) lines.remove(0, lines.size() - kMaxMessages);
  messages_ = std::move(lines);
}

void LoggerUtils::SaveLogFile() const {
  if (!profile_.SaveToFile) return;
  Log(scene(), "Saving log file");
  QByteArray content;
  for (const QString& line : messages_) content += ToAscii(line) + '\n';
  const QString folder = scene().Get<device::Device>().system.DataFolder() + '/' + LogFileDirectory;
  // The names carry their time, so name order is age order.
  while (FileUtils::GetFileCount(folder) >= MaxLogCount) {
    if (!FileUtils::DeleteFileAtIndex(folder, 0)) break;
  }

  const QString stamp = scene().scheduler().UtcNow().toLocalTime().toString("yyyy-MM-dd-HH-mm-ss");
  const QString name = "AppLogFile" + stamp + '.' + LogFileExtension;
  PrintThroughQt(QtInfoMsg, "fullLogFileName::" + name);
  FileUtils::SaveFile(folder, name, content, false);
}

}  // namespace rummy
