// Plays whole matches between scripted phones and the table server, and checks them as they run.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "table_sim/referee.h"
#include "table_sim/scripted_player.h"

namespace rummy::sim {
namespace {

constexpr double kLongestMatchSeconds = 8 * 3600;
constexpr double kPointsSittingSeconds = 400;

struct Totals {
  int matches = 0;
  int rounds = 0;
  int violations = 0;
  double virtualSeconds = 0;
  double wallSeconds = 0;
  JSON_FIELDS(matches, rounds, violations, virtualSeconds, wallSeconds)
};

// Sixteen seeds in a row give every mode at both sizes, for cash and for chips.
RummyGameData TableFor(quint64 seed) {
  using enum GameMode;
  const GameMode mode = std::array{POINTRUMMY, POOLRUMMY, POOLRUMMY, DEALRUMMY}[seed % 4];
  return test::TableOf(mode, seed / 4 % 2 ? kMaxSeats : 2, mode == POINTRUMMY ? 2 : 25,
                       seed / 8 % 2 ? CashType::CASH : CashType::SILVER, seed % 4 == 2 ? 201 : 101);
}

engine::Routine CauseFaults(test::World& world) {
  for (;;) {
    const double pause = world.random.Real(5, 90);
    co_await engine::Seconds(pause);
    test::Phone& phone = *std::next(world.phones.begin(), world.random.Below(world.phones.size()));
    phone.dialer.SetDelay(world.random.Real(0, 0.6));
    if (world.random.Below(3) == 0) phone.dialer.Cut();
    if (world.random.Below(6) == 0) world.ledger.GoAway(world.random.Real(1, 25));
  }
}

void PlayMatch(quint64 seed, bool faults, QIODevice* trace, Totals& totals) {
  const RummyGameData table = TableFor(seed);
  test::World world(seed);
  Referee referee(world, trace);
  std::vector<ScriptedPlayer*> players;
  for (int seat = 0; seat < table.CurrentGamePlayerCount; ++seat) {
    test::Phone& phone = world.AddPhone(QString("player-%1").arg(seat));
    players.push_back(&phone.scene.Add<ScriptedPlayer>(phone));
    phone.Enter(table);
    world.clock.Advance(0.5);
  }
  engine::Tasks weather(world.clock);
  if (faults) weather.Start(CauseFaults(world));

  // A Points table plays on for as long as people stay; the others end by themselves.
  const auto all_gone = [&] { return world.rooms().roomList().empty(); };
  world.clock.Advance(kPointsSittingSeconds / (table.IsPoints() ? 1 : 10));
  if (!table.IsPoints()) world.clock.AdvanceUntil(all_gone, kLongestMatchSeconds);
  for (ScriptedPlayer* player : players) player->GoHome();
  weather.StopRoutines();
  world.clock.AdvanceUntil(all_gone, kLongestMatchSeconds);
  world.clock.Advance(90);
  referee.CheckAftermath();

  for (const QString& violation : referee.violations().mid(0, 3)) {
    std::printf("seed %llu, %s\n", seed, qPrintable(violation));
  }
  ++totals.matches;
  totals.rounds += referee.rounds();
  totals.violations += static_cast<int>(referee.violations().size());
  totals.virtualSeconds += world.clock.Now();
}

int Run(const QCoreApplication& application) {
  QCommandLineParser options;
  options.setApplicationDescription("Plays and checks whole matches on a virtual clock.");
  options.addHelpOption();
  options.addOptions({
      {"matches", "How many matches to play.", "N", "16"},
      {"seed", "The first match's seed; each further match takes the next.", "S", "1"},
      {"faults", "Delay and cut the phones' links, and take the ledger away for a while."},
      {"trace", "Write the state of each settled round to FILE, one to a line.", "FILE"},
  });
  options.process(application);

  QFile trace(options.value("trace"));
  if (options.isSet("trace") && !trace.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "table-sim: cannot write %s\n", qPrintable(trace.fileName()));
    return 2;
  }
  QElapsedTimer wall;
  wall.start();
  Totals totals;
  for (int match = 0; match < options.value("matches").toInt(); ++match) {
    PlayMatch(options.value("seed").toULongLong() + match, options.isSet("faults"),
              trace.isOpen() ? &trace : nullptr, totals);
  }
  totals.wallSeconds = static_cast<double>(wall.elapsed()) / 1000;
  std::puts(json::ToJson(totals).constData());
  return totals.violations == 0 && totals.rounds > 0 ? 0 : 1;
}

}  // namespace
}  // namespace rummy::sim

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  return rummy::sim::Run(application);
}
