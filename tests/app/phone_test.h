// The phone's whole scene on screen, with the local services behind it and no table server.
#pragma once

#include <gmock/gmock.h>

#include "app/phone_scene.h"
#include "backend/player/current_player.h"
#include "foundation/table_entry.h"
#include "platform/net/memory_link.h"
#include "support/fake_device.h"
#include "support/printers.h"
#include "support/screen.h"
#include "support/test_services.h"

namespace rummy::test {

struct CountingEntry : TableEntry {
  void JoinRummy() override { ++joins; }
  void JoinDefaultGame(int) override {}
  void DefaultGame(int) override {}
  void previousGameFound() override {}
  void joinPreviousGame() override {}
  void CheckPreviousGame() override { ++checks; }

  int joins = 0;
  int checks = 0;
};

struct PhoneTest : testing::Test {
  PhoneTest() { Restart(); }

  void Restart() {
    screen.reset();
    scene.emplace(clock, random);
    AssemblePhone(*scene, device, client, dialer, settings);
    scene->Provide<TableEntry>(entry);
    screen.emplace(*scene, clock);
    scene->Start();
    screen->Wait(2);
    screen->Settle();
  }

  void Tap(const QString& name) {
    screen->Click(name);
    screen->Settle();
  }

  const BackendPlayerData& player() { return scene->Get<CurrentPlayer>().CurrentPlayerData; }

  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  TestServices services{clock, web};
  net::MemoryListener no_server{clock};
  net::MemoryDialer dialer{no_server};
  CountingEntry entry;
  PhoneSettings settings;
  device::FakeDevice device;
  std::optional<Screen> screen;
  std::optional<engine::Scene> scene;
};

}  // namespace rummy::test
