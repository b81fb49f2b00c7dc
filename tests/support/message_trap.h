// Keeps every message of this process, phones and services included, while it lives.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace rummy::test {

class MessageTrap {
 public:
  MessageTrap() { previous_ = qInstallMessageHandler(&MessageTrap::Keep); }
  ~MessageTrap() { qInstallMessageHandler(previous_); }
  MessageTrap(const MessageTrap&) = delete;
  MessageTrap& operator=(const MessageTrap&) = delete;

  static QByteArray& Kept() {
    static QByteArray kept;
    return kept;
  }

 private:
  static void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
    Kept() += message.toUtf8() + '\n';
  }
  QtMessageHandler previous_;
};

}  // namespace rummy::test
