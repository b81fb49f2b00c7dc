// The services on the test's clock, with the table server's session and two players.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/virtual_scheduler.h"
#include "support/test_services.h"

namespace rummy::test {

struct TwoPlayers : testing::Test {
  engine::VirtualScheduler clock;
  http::MemoryWeb web{clock};
  TestServices host{clock, web};
  services::Domain& domain = host.domain();
  const QString server = host.IssueTicket(domain.accounts.IdOf(services::Role::TableServer));
  const QString asha = host.CreatePlayer();
  const QString bala = host.CreatePlayer();
};

}  // namespace rummy::test
