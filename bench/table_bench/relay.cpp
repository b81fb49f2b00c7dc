#include "table_bench/relay.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

namespace bench {
namespace {

class Relay {
 public:
  Relay() {
    listener_.SetAcceptor([this](std::unique_ptr<net::Link> link) { Accept(std::move(link)); });
  }

  std::optional<QString> Listen() {
    return listener_.Listen(
        {.connections = {.in_all = kEveryConnection, .per_address = kEveryConnection}});
  }
  QUrl url() const { return listener_.url(); }

 private:
  void Accept(std::unique_ptr<net::Link> link) {
    net::Link* raw = link.get();
    QObject::connect(raw, &net::Link::Received, raw,
                     [this, raw](const QByteArray& message) { Handle(raw, message); });
    links_.push_back(std::move(link));
  }

  void Handle(net::Link* from, const QByteArray& message) {
    const QList<QByteArray> words = message.left(64).simplified().split(' ');
    if (words.size() >= 2 && words[0] == "join") {
      groups_[words[1].toInt()].push_back(from);
    } else if (words.size() >= 4 && words[0] == "act") {
      const int messages = words[2].toInt();
      const QByteArray& payload = PayloadOf(words[3].toInt());
      for (net::Link* member : groups_[words[1].toInt()]) {
        for (int sent = 0; sent < messages; ++sent) member->Send(payload);
      }
    }
  }

  const QByteArray& PayloadOf(int bytes) {
    auto [found, added] = payloads_.try_emplace(bytes);
    if (added) found->second = QByteArray(std::clamp(bytes, 1, net::kLargestMessageBytes), 'x');
    return found->second;
  }

  net::SocketListener listener_;
  std::vector<std::unique_ptr<net::Link>> links_;
  std::map<int, std::vector<net::Link*>> groups_;
  std::map<int, QByteArray> payloads_;
};

}  // namespace

QByteArray JoinRequest(int group) {
  return "join " + QByteArray::number(group);
}

QByteArray ActRequest(int group, int messages, int bytes, int padded_to) {
  QByteArray request = "act " + QByteArray::number(group) + ' ' + QByteArray::number(messages) +
                       ' ' + QByteArray::number(bytes) + ' ';
  if (request.size() < padded_to) request.append(padded_to - request.size(), ' ');
  return request;
}

int RunRelay() {
  Relay relay;
  if (const auto error = relay.Listen()) {
    QTextStream(stderr) << "table-bench relay: " << *error << '\n';
    return EXIT_FAILURE;
  }
  QTextStream(stdout) << "relay listening on " << relay.url().toString() << Qt::endl;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char buffer[256];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
      input.setEnabled(false);
      QCoreApplication::quit();
    }
  });
  return QCoreApplication::exec();
}

}  // namespace bench
