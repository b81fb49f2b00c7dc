/*
 * Polls a local file for a message that holds a code. Start() replaces the running Listen()
 * routine, which rereads the outbox every second until the latest suitable message matches the
 * pattern, then reports the whole match and ends.
 */
#include "platform/device/desktop/outbox_sms_listener.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/json/node.h"

namespace device {
namespace {

constexpr double kPollSeconds = 1;
// Listening starts once the sending is confirmed, so the message is a little older than that.
constexpr int kLookBackSeconds = 20;

}  // namespace

void OutboxSmsListener::Start(const QString& number, const QString& pattern, Callback on_code) {
  tasks_.Restart(listening_, Listen(number, pattern, std::move(on_code)));
}

// The texts are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
engine::Routine OutboxSmsListener::Listen(QString number, QString pattern, Callback on_code) {
  const QDateTime since = tasks_.scheduler().UtcNow().addSecs(-kLookBackSeconds);
  QRegularExpressionMatch code;
  while (!code.hasMatch()) {
    co_await engine::Seconds(kPollSeconds);
    code = QRegularExpression(pattern).match(LatestMessage(number, since));
  }
  on_code(code.captured(), kCodeRead);
}

QString OutboxSmsListener::LatestMessage(const QString& number, const QDateTime& since) const {
  QFile file(outbox_);
  if (outbox_.isEmpty() || !file.open(QFile::ReadOnly)) return {};
  QString latest;
  while (!file.atEnd()) {
    const json::Node message = json::Node::Parse(file.readLine()).value_or(json::Node());
    const bool fresh = message["time"].Number() >= double(since.toMSecsSinceEpoch());
    // Later lines overwrite earlier ones, so the order in the file, not "time", decides between
    // fresh messages.
    if (fresh && message["to"] == number) latest = message["text"].Text();
  }
  return latest;
}

}  // namespace device
