// Carries TCP connections from a port of its own to another one on this machine, and can stand in
// for a network that fails: it holds back what comes back, or stops carrying without a word.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>
#include <vector>

namespace rummy::test {

class Relay : public QObject {
 public:
  explicit Relay(quint16 target_port);

  QUrl Url(const QString& scheme) const;
  // While held, what the target answers is recorded but never passed on.
  void HoldAnswers(bool hold) { hold_ = hold; }
  // Like a pulled cable: from now on nothing passes either way, and neither end is told.
  void Freeze() { frozen_ = true; }

  // Everything carried to the target, and back from it.
  QByteArray carried;
  QByteArray answered;

 private:
  struct Pair {
    std::unique_ptr<QTcpSocket> near;
    std::unique_ptr<QTcpSocket> far;
  };

  void Accept();
  void Pass(QTcpSocket& from, QTcpSocket& to, QByteArray& record, bool held);
  void Close(Pair& pair);

  quint16 target_port_;
  QTcpServer listener_;
  std::vector<std::unique_ptr<Pair>> pairs_;
  bool hold_ = false;
  bool frozen_ = false;
};

}  // namespace rummy::test
