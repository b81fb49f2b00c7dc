// Strangers spread over many loopback addresses (127.1.x.y), each holding as many connections as
// it may, that send what they send a byte at a time and open again whatever closes.
#pragma once

#include <QTcpSocket>
#include <deque>
#include <limits>

#include "support/run_until.h"

namespace rummy::test {

class Crowd {
 public:
  // `counted` says how many of the crowd's connections the server counts.
  Crowd(engine::VirtualScheduler& clock, quint16 port, int addresses, int per_address,
        QByteArray opening, std::function<int()> counted)
      : clock_(clock), port_(port), opening_(std::move(opening)), counted_(std::move(counted)) {
    for (int address = 0; address < addresses; ++address) {
      const QHostAddress from(QString("127.1.%1.%2").arg(address / 200).arg(address % 200 + 1));
      for (int link = 0; link < per_address; ++link) slots_.push_back({from, nullptr, -1});
    }
  }
  ~Crowd() {
    for (Slot& slot : slots_) {
      if (slot.socket) slot.socket->abort();
    }
  }

  // Opens again the connections that have closed, up to `most` for each address, a batch at a
  // time, and waits for the server's verdicts.
  void Refill(int most = std::numeric_limits<int>::max()) {
    constexpr std::size_t kBatch = 400;
    std::size_t opened = 0;
    QHash<QHostAddress, int> tries;
    for (Slot& slot : slots_) {
      if (slot.socket && slot.socket->state() != QAbstractSocket::UnconnectedState) continue;
      if (++tries[slot.from] > most) continue;
      slot.socket = std::make_unique<QTcpSocket>();
      slot.socket->bind(slot.from);
      slot.socket->connectToHost(QHostAddress::LocalHost, port_);
      slot.socket->write(opening_);
      ++slot.generation;
      if (++opened % kBatch == 0) Settle();
    }
    Settle();
  }
  // One more byte on each open connection.
  void Dribble(char byte) {
    for (Slot& slot : slots_) {
      if (Open(slot)) slot.socket->write(&byte, 1);
    }
    Settle();
  }

  int open() const {
    return static_cast<int>(
        std::ranges::count_if(slots_, [](const Slot& slot) { return Open(slot); }));
  }
  // Connections open since the first fill.
  int first_open() const {
    return static_cast<int>(std::ranges::count_if(
        slots_, [](const Slot& slot) { return slot.generation == 0 && Open(slot); }));
  }
  int opened() const {
    int all = 0;
    for (const Slot& slot : slots_) all += slot.generation + 1;
    return all;
  }

 private:
  struct Slot {
    QHostAddress from;
    std::unique_ptr<QTcpSocket> socket;
    int generation;
  };
  static bool Open(const Slot& slot) {
    return slot.socket && slot.socket->state() == QAbstractSocket::ConnectedState;
  }

  // Until every connection is through or closed, the server counts those that are open, and that
  // stays so for a few turns of the loop.
  void Settle() {
    for (int stable = 0, tries = 0; stable < 5 && tries < 50; ++tries) {
      RunUntil(clock_, [&] {
        const bool through = std::ranges::none_of(slots_, [](const Slot& slot) {
          return slot.socket && (slot.socket->state() == QAbstractSocket::ConnectingState ||
                                 slot.socket->state() == QAbstractSocket::HostLookupState);
        });
        return through && open() == counted_();
      });
      for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
      stable = open() == counted_() ? stable + 1 : 0;
    }
  }

  engine::VirtualScheduler& clock_;
  quint16 port_;
  QByteArray opening_;
  std::function<int()> counted_;
  std::deque<Slot> slots_;
};

}  // namespace rummy::test
