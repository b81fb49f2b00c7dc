/*
 * Joins two ends in one process and carries messages between them as delayed calls on the
 * listener's tasks. Dialling returns the near end at once; one delay later the far end is made,
 * joined and handed to the listener, and `Opened` takes another delay to come back. The dialer
 * shares one route with its ends, so a new delay or a cut also reaches links that already exist.
 */
#include "platform/net/memory_link.h"

#include <QPointer>

#include "platform/http/connection_gate.h"

namespace net {

struct MemoryDialer::Route {
  double delay_seconds = 0.01;
  // Each end remembers this count from its birth, so a cut silences older ends while later ones
  // work.
  int cuts = 0;
  bool reachable = true;
};

class MemoryDialer::End final : public Link {
 public:
  End(engine::Tasks& in_flight, std::shared_ptr<Route> route, QByteArray peer_key = {})
      : in_flight_(in_flight),
        route_(std::move(route)),
        peer_key_(std::move(peer_key)),
        cuts_at_birth_(route_->cuts) {}
  ~End() override {
    // Travels like a message, so the peer closes only after receiving what was sent before.
    Deliver([](End& peer) { peer.Break(); });
  }

  QByteArray PeerKey() const override { return peer_key_; }

  void Join(End& other) {
    peer_ = &other;
    other.peer_ = this;
  }

  void Send(const QByteArray& message) override {
    Deliver([message](End& peer) {
      if (message.size() > kLargestMessageBytes) return peer.Break();
      Q_EMIT peer.Received(message);
    });
  }

  void Deliver(std::function<void(End&)> arrival) {
    if (!peer_) return;
    // Strictly later than the message before, so that rounding cannot swap the two.
    constexpr double kSpacing = 1e-7;
    const double now = in_flight_.scheduler().Now();
    // With a delay of 0.5 a message sent at 0 arrives at 0.5. If the delay then drops to 0.01, one
    // sent at 0.1 arrives at 0.5000001 and not at 0.11.
    last_arrival_ = std::max(last_arrival_ + kSpacing, now + route_->delay_seconds);
    in_flight_.Invoke(last_arrival_ - now, [peer = peer_, arrival = std::move(arrival)] {
      // Tested on arrival, so a cut also loses what is under way. The sender is not captured and
      // may be gone by then.
      if (peer && !peer->broken_ && peer->route_->cuts == peer->cuts_at_birth_) arrival(*peer);
    });
  }

  void Break() {
    // Set before the signal, whose slots may destroy this end; nothing may touch it afterwards.
    broken_ = true;
    Q_EMIT Closed();
  }

 private:
  engine::Tasks& in_flight_;
  std::shared_ptr<Route> route_;
  QByteArray peer_key_;
  int cuts_at_birth_;
  QPointer<End> peer_;
  double last_arrival_ = 0;
  bool broken_ = false;
};

MemoryDialer::MemoryDialer(MemoryListener& listener, const QHostAddress& address)
    : listener_(listener),
      address_key_(http::AddressKey(address)),
      route_(std::make_shared<Route>()) {}

std::unique_ptr<Link> MemoryDialer::Dial() {
  auto near = std::make_unique<End>(listener_.in_flight_, route_);
  const auto arrive = [&listener = listener_, key = address_key_, route = route_,
                       near = QPointer(near.get())] {
    if (!near) return;
    // Reachability counts when the dial arrives, not when it starts.
    if (!route->reachable) return near->Break();
    auto far = std::make_unique<End>(listener.in_flight_, route, key);
    far->Join(*near);
    // Queued before the listener gets the link, so that `Opened` arrives ahead of anything the
    // acceptor sends.
    far->Deliver([](End& peer) { Q_EMIT peer.Opened(); });
    listener.Accept(std::move(far));
  };
  listener_.in_flight_.Invoke(route_->delay_seconds, arrive);
  return near;
}

void MemoryDialer::SetDelay(double seconds) {
  route_->delay_seconds = seconds;
}

void MemoryDialer::Cut() {
  ++route_->cuts;
}

void MemoryDialer::SetReachable(bool reachable) {
  route_->reachable = reachable;
}

}  // namespace net
