// Links without sockets, on the scheduler's clock, that can be delayed and cut.
#pragma once

#include <QHostAddress>

#include "platform/engine/tasks.h"
#include "platform/net/link.h"

namespace net {

// Must outlive its dialers and their links.
class MemoryListener final : public Listener {
 public:
  explicit MemoryListener(engine::Scheduler& scheduler) : in_flight_(scheduler) {}

 private:
  friend class MemoryDialer;

  engine::Tasks in_flight_;
};

// One device's way to a listener.
class MemoryDialer final : public Dialer {
 public:
  // The listener sees the links as coming from `address`.
  explicit MemoryDialer(MemoryListener& listener,
                        const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));

  std::unique_ptr<Link> Dial() override;

  // One way, for what is sent from now on. Messages never overtake each other.
  void SetDelay(double seconds);
  // The links made so far fall silent for good, without either end being told.
  void Cut();
  // While unreachable, dialling fails.
  void SetReachable(bool reachable);

 private:
  struct Route;
  class End;

  MemoryListener& listener_;
  QByteArray address_key_;
  std::shared_ptr<Route> route_;
};

}  // namespace net
