/*
 * Serves text requests over sockets from a single event loop. Each accepted link is kept for the
 * relay's life and its messages go to one handler: a join files the link under its group, an act
 * sends filler messages to the whole group, and a ping is answered to its sender. A link must
 * therefore join before an act can reach it. The functions at the end build the requests in the
 * form that the handler parses.
 */
#include "table_bench/relay.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <array>

namespace bench {
namespace {

// The numbers after a request's first word, read in place: the relay does no more work for a
// message than it must.
template <std::size_t N>
std::array<int, N> NumbersAfter(QByteArrayView request, qsizetype from) {
  // Numbers that are missing stay 0, and trailing padding is ignored: "act 7 2 120   " read from
  // index 3 gives 7, 2 and 120.
  std::array<int, N> numbers{};
  for (int& number : numbers) {
    while (from < request.size() && request[from] == ' ') ++from;
    for (; from < request.size() && request[from] >= '0' && request[from] <= '9'; ++from) {
      number = number * 10 + (request[from] - '0');
    }
  }
  return numbers;
}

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
    if (message.startsWith("ping ")) {
      const auto [bytes] = NumbersAfter<1>(message, 4);
      from->Send(PayloadOf(pongs_, bytes, 'p'));
    } else if (message.startsWith("act ")) {
      const auto [group, messages, bytes] = NumbersAfter<3>(message, 3);
      const QByteArray& payload = PayloadOf(answers_, bytes, 'x');
      // The sender gets its copies too, since it is a member like the others.
      for (net::Link* member : groups_[group]) {
        for (int sent = 0; sent < messages; ++sent) member->Send(payload);
      }
    } else if (message.startsWith("join ")) {
      groups_[NumbersAfter<1>(message, 4)[0]].push_back(from);
    }
  }

  // Each size is built once and then reused. The filler is not part of the key, so pongs and
  // answers need separate maps: in a shared one, an answer could get a pong's bytes and pass for
  // one in IsPong.
  static const QByteArray& PayloadOf(std::map<int, QByteArray>& made, int bytes, char filler) {
    auto [found, added] = made.try_emplace(bytes);
    if (added) found->second = QByteArray(std::clamp(bytes, 1, net::kLargestMessageBytes), filler);
    return found->second;
  }

  net::SocketListener listener_;
  std::vector<std::unique_ptr<net::Link>> links_;
  // Borrowed pointers into links_: they stay valid because no link is ever removed from there.
  std::map<int, std::vector<net::Link*>> groups_;
  std::map<int, QByteArray> answers_;
  std::map<int, QByteArray> pongs_;
};

QByteArray Padded(QByteArray request, int padded_to) {
  // Only lengthens: "act 7 2 120 " is 12 bytes, so padding to 20 adds 8 spaces, and padding to 5
  // adds none.
  if (request.size() < padded_to) request.append(padded_to - request.size(), ' ');
  return request;
}

}  // namespace

QByteArray JoinRequest(int group) {
  return "join " + QByteArray::number(group);
}

QByteArray ActRequest(int group, int messages, int bytes, int padded_to) {
  return Padded("act " + QByteArray::number(group) + ' ' + QByteArray::number(messages) + ' ' +
                    QByteArray::number(bytes) + ' ',
                padded_to);
}

QByteArray PingRequest(int pong_bytes, int padded_to) {
  return Padded("ping " + QByteArray::number(pong_bytes) + ' ', padded_to);
}

bool IsPong(const QByteArray& message) {
  return message.startsWith('p');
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
      // At end of input the descriptor stays readable, so the notifier would keep firing.
      input.setEnabled(false);
      QCoreApplication::quit();
    }
  });
  return QCoreApplication::exec();
}

}  // namespace bench
