// A signed-in phone whose owner has taken it apart: it sends any command, with any arguments, at
// any time, and now and then bytes that mean nothing.
#pragma once

#include "support/world.h"

namespace rummy::sim {

class HostileClient final : public engine::Component {
 public:
  // `others` are the ids it may claim to be or name.
  HostileClient(engine::Scene& scene, test::Phone& phone, QStringList others);

 private:
  engine::Routine Attack();
  void SendAnyCommand();
  void SendGarbage();

  template <class T>
  T Any();
  template <net::Route kRoute, class... Args>
  void Send(const net::TypedOperation<kRoute, Args...>& operation);

  test::Phone& phone_;
  const QStringList others_;
};

}  // namespace rummy::sim
