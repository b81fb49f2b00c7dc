#include "table_bench/counting_link.h"

namespace bench {

CountingLink::CountingLink(std::unique_ptr<net::Link> inner, Traffic& traffic)
    : inner_(std::move(inner)), traffic_(traffic) {
  connect(inner_.get(), &net::Link::Opened, this, &net::Link::Opened);
  connect(inner_.get(), &net::Link::Closed, this, &net::Link::Closed);
  connect(inner_.get(), &net::Link::Received, this, [this](const QByteArray& message) {
    traffic_.received_bytes += message.size();
    ++traffic_.received_messages;
    Q_EMIT Received(message);
  });
}

void CountingLink::Send(const QByteArray& message) {
  traffic_.sent_bytes += message.size();
  if (std::exchange(awaiting_send_, false)) first_send_ = Clock::now();
  inner_->Send(message);
}

std::unique_ptr<net::Link> CountingDialer::Dial() {
  auto link = std::make_unique<CountingLink>(inner_.Dial(), traffic_);
  last_ = link.get();
  return link;
}

}  // namespace bench
