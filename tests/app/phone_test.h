// The phone's whole scene on screen, with the local services behind it, and with the table server
// and its computer players or with a counter in its place.
#pragma once

#include <gmock/gmock.h>

#include "app/phone_scene.h"
#include "app/server_scene.h"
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
  void CheckPreviousGame() override { ++checks; }

  int joins = 0;
  int checks = 0;
};

struct PhoneTest : testing::Test {
  // Entries counted in place of the table server, the table server, or none that answers.
  enum class Tables { Counted, Served, Unserved };

  explicit PhoneTest(Tables tables = Tables::Counted) : tables_(tables) {
    if (tables == Tables::Served) {
      server.emplace(clock, server_random);
      AssembleServer(*server, listener, server_client, {.backend = services.ServerSettings()});
      server->Start();
    }
    Restart();
  }

  // The phone alone: the table server, if any, keeps running.
  void Restart() {
    screen.reset();
    scene.emplace(clock, random);
    AssemblePhone(*scene, device, client, dialer, settings);
    if (extend) extend(*scene);
    if (tables_ == Tables::Counted) scene->Provide<TableEntry>(entry);
    screen.emplace(*scene, clock);
    scene->Start();
    screen->Wait(2);
    screen->Settle();
  }

  void Tap(const QString& name) {
    screen->Click(name);
    screen->Settle();
  }

  // Into the game's own date picker, which is open.
  void PickDate(QDate date) {
    screen->Type("dateDay", QString::number(date.day()));
    screen->Type("dateMonth", QString::number(date.month()));
    screen->Type("dateYear", QString::number(date.year()));
    Tap("datePositive");
  }

  const BackendPlayerData& player() { return scene->Get<CurrentPlayer>().CurrentPlayerData; }

  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  TestServices services{clock, web};
  net::MemoryListener listener{clock};
  net::MemoryDialer dialer{listener};
  http::MemoryClient server_client{web};
  engine::SeededRandom server_random{2};
  std::optional<engine::Scene> server;
  CountingEntry entry;
  PhoneSettings settings;
  // Adds to the scene that ships, before it starts.
  std::function<void(engine::Scene&)> extend;
  device::FakeDevice device;
  std::optional<Screen> screen;
  std::optional<engine::Scene> scene;

 private:
  Tables tables_;
};

}  // namespace rummy::test
