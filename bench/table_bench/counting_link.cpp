#include "table_bench/counting_link.h"

#include "platform/net/protocol.h"

namespace bench {
namespace {

// A message that holds packets of this kind and no other.
bool OnlyPackets(const QByteArray& message, net::Packet kind) {
  return !message.isEmpty() && net::ForEachPacket(message, [kind](net::Packet found, net::Reader&) {
    return found == kind;
  });
}

}  // namespace

Traffic Traffic::operator-(const Traffic& start) const {
  return {.sent_bytes = sent_bytes - start.sent_bytes,
          .received_bytes = received_bytes - start.received_bytes,
          .received_messages = received_messages - start.received_messages,
          .sent_pings = sent_pings - start.sent_pings,
          .sent_ping_bytes = sent_ping_bytes - start.sent_ping_bytes,
          .received_pongs = received_pongs - start.received_pongs,
          .received_pong_bytes = received_pong_bytes - start.received_pong_bytes};
}

CountingLink::CountingLink(std::unique_ptr<net::Link> inner, Traffic& traffic)
    : inner_(std::move(inner)), traffic_(traffic) {
  connect(inner_.get(), &net::Link::Opened, this, &net::Link::Opened);
  connect(inner_.get(), &net::Link::Closed, this, &net::Link::Closed);
  connect(inner_.get(), &net::Link::Received, this, [this](const QByteArray& message) {
    if (OnlyPackets(message, net::Packet::Pong)) {
      traffic_.received_pong_bytes += message.size();
      ++traffic_.received_pongs;
    } else {
      traffic_.received_bytes += message.size();
      ++traffic_.received_messages;
    }
    Q_EMIT Received(message);
  });
}

void CountingLink::Send(const QByteArray& message) {
  if (OnlyPackets(message, net::Packet::Ping)) {
    traffic_.sent_ping_bytes += message.size();
    ++traffic_.sent_pings;
  } else {
    traffic_.sent_bytes += message.size();
  }
  if (std::exchange(awaiting_send_, false)) first_send_ = Clock::now();
  inner_->Send(message);
}

std::unique_ptr<net::Link> CountingDialer::Dial() {
  auto link = std::make_unique<CountingLink>(inner_.Dial(), traffic_);
  last_ = link.get();
  return link;
}

}  // namespace bench
