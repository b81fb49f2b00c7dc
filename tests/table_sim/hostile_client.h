// A signed-in phone whose owner has taken it apart: it sends any command, with any arguments, at
// any time, and now and then bytes that mean nothing.
#pragma once

#include "support/world.h"

namespace rummy::sim {

class HostileClient final : public engine::Component {
 public:
  // `others` are the ids it may claim to be or name. Whatever it reads off its wire that its
  // player may not know goes to `report`.
  HostileClient(engine::Scene& scene, test::Phone& phone, QStringList others,
                std::function<void(const QString&)> report);

 private:
  engine::Routine Attack();
  // Looks for another seat's cards, and for cards of the closed deck, in what has arrived.
  void Spy();
  void SendAnyCommand();
  void SendGarbage();

  template <class T>
  T Any();
  template <net::Route kRoute, class... Args>
  void Send(const net::TypedOperation<kRoute, Args...>& operation);

  test::Phone& phone_;
  const QStringList others_;
  std::function<void(const QString&)> report_;
  std::size_t picks_seen_ = 0;
};

}  // namespace rummy::sim
