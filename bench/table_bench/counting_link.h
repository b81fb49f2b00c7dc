// A link that counts what crosses it and notes when its owner first sends after being asked to.
#pragma once

#include <chrono>
#include <memory>

#include "platform/net/link.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// What every link of one process has carried. Pings and their pongs are counted apart from the
// rest, and are not in the other figures.
struct Traffic {
  qint64 sent_bytes = 0;
  qint64 received_bytes = 0;
  qint64 received_messages = 0;
  qint64 sent_pings = 0;
  qint64 sent_ping_bytes = 0;
  qint64 received_pongs = 0;
  qint64 received_pong_bytes = 0;

  Traffic operator-(const Traffic& start) const;
};

class CountingLink final : public net::Link {
 public:
  CountingLink(std::unique_ptr<net::Link> inner, Traffic& traffic);

  void Send(const QByteArray& message) override;
  // The next message that is sent stamps `first_send`.
  void AwaitSend() { awaiting_send_ = true; }
  // Whether a message went out since `AwaitSend`; if not, stops waiting for one.
  bool TakeSent() { return !std::exchange(awaiting_send_, false); }
  Clock::time_point first_send() const { return first_send_; }

 private:
  std::unique_ptr<net::Link> inner_;
  Traffic& traffic_;
  bool awaiting_send_ = false;
  Clock::time_point first_send_;
};

// Dials through `inner` and keeps a pointer to the last link that it made.
class CountingDialer final : public net::Dialer {
 public:
  CountingDialer(net::Dialer& inner, Traffic& traffic) : inner_(inner), traffic_(traffic) {}

  std::unique_ptr<net::Link> Dial() override;
  CountingLink* last() const { return last_; }

 private:
  net::Dialer& inner_;
  Traffic& traffic_;
  QPointer<CountingLink> last_;
};

}  // namespace bench
