// Plays whole matches between scripted phones and the table server, and checks them as they run.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "table_sim/hostile_client.h"
#include "table_sim/referee.h"
#include "table_sim/scripted_player.h"

namespace rummy::sim {
namespace {

constexpr double kLongestMatchSeconds = 8 * 3600;
constexpr double kPointsSittingSeconds = 400;
// People give up on a table that has not filled for so long.
constexpr double kPatienceSeconds = 600;

struct Totals {
  int matches = 0;
  int rounds = 0;
  int botShows = 0;  // Rounds that a computer player won by a valid show.
  int violations = 0;
  double virtualSeconds = 0;
  double wallSeconds = 0;
  JSON_FIELDS(matches, rounds, botShows, violations, virtualSeconds, wallSeconds)
};

// Sixteen seeds in a row give every mode at both sizes, for cash and for chips.
RummyGameData TableFor(quint64 seed) {
  using enum GameMode;
  const GameMode mode = std::array{POINTRUMMY, POOLRUMMY, POOLRUMMY, DEALRUMMY}[seed % 4];
  return test::TableOf(mode, seed / 4 % 2 ? kMaxSeats : 2, mode == POINTRUMMY ? 2 : 25,
                       seed / 8 % 2 ? CashType::CASH : CashType::SILVER, seed % 4 == 2 ? 201 : 101);
}

struct Flags {
  bool faults = false;
  bool hostile = false;
  bool bots = false;
};

// Links slow down and break, and the services go away for a while now and then.
engine::Routine CauseFaults(test::World& world, Referee& referee) {
  double services_back_at = 0;
  engine::Tasks outages(world.clock);
  for (;;) {
    const double pause = world.random.Real(5, 90);
    co_await engine::Seconds(pause);
    test::Phone& phone = *std::next(world.phones.begin(), world.random.Below(world.phones.size()));
    phone.dialer.SetDelay(world.random.Real(0, 0.6));
    if (world.random.Below(3) == 0) phone.dialer.Cut();
    if (world.random.Below(6) == 0 && world.clock.Now() > services_back_at) {
      const double outage = world.random.Real(1, 25);
      services_back_at = world.clock.Now() + outage;
      referee.NoteOutage(services_back_at);
      world.services.SetReachable(false);
      outages.Invoke(outage, [&world] { world.services.SetReachable(true); });
    }
  }
}

// With bots, one or two people sit down, and the bots fill the table.
int PeopleAt(const RummyGameData& table, quint64 seed, const Flags& flags) {
  if (!flags.bots) return table.CurrentGamePlayerCount;
  return table.HasTwoSeats() ? 1 : 1 + static_cast<int>(seed / 16 % 2);
}

void PlayMatch(quint64 seed, const Flags& flags, QIODevice* trace, Totals& totals) {
  const RummyGameData table = TableFor(seed);
  test::World world({.seed = seed, .bots = flags.bots});
  Referee referee(world, trace);
  std::vector<ScriptedPlayer*> players;
  const int people = PeopleAt(table, seed, flags);
  QStringList ids;
  for (int seat = 0; seat < people; ++seat) {
    test::Phone& phone = world.AddPhone(QString("player-%1").arg(seat));
    ids << phone.id();
    referee.NotePlayer(phone.id());
    referee.WatchPhone(phone);
    players.push_back(&phone.scene.Add<ScriptedPlayer>(world, phone, table));
  }
  // The last to sit down plays, and attacks all the while.
  if (flags.hostile) {
    test::Phone& phone = world.phones.back();
    phone.scene.Add<HostileClient>(phone,
                                   QStringList(ids) << "bot 1"
                                                    << "",
                                   [&referee](const QString& leak) { referee.Report(leak); });
  }
  for (test::Phone& phone : world.phones) {
    phone.Enter(table);
    world.clock.Advance(0.5);
  }
  engine::Tasks weather(world.clock);
  if (flags.faults) weather.Start(CauseFaults(world, referee));

  // A Points table plays on for as long as people stay; the others end by themselves.
  const auto all_gone = [&] { return world.rooms().roomList().empty(); };
  world.clock.Advance(kPointsSittingSeconds / (table.IsPoints() ? 1 : 10));
  const auto over = [&] {
    return all_gone() || world.clock.Now() - referee.last_play() > kPatienceSeconds;
  };
  if (!table.IsPoints()) world.clock.AdvanceUntil(over, kLongestMatchSeconds);
  for (ScriptedPlayer* player : players) player->GoHome();
  weather.StopRoutines();
  world.services.SetReachable(true);
  // A seat whose phone has lost its link plays on by itself until the match ends, and a phone on
  // its way back may open another room.
  constexpr double kQuietSeconds = 90;
  do {
    world.clock.AdvanceUntil(all_gone, kLongestMatchSeconds);
    world.clock.Advance(kQuietSeconds);
  } while (!all_gone() && world.clock.Now() < 2 * kLongestMatchSeconds);
  referee.CheckAftermath();

  for (const QString& violation : referee.violations().mid(0, 3)) {
    std::printf("seed %llu, %s\n", seed, qPrintable(violation));
  }
  ++totals.matches;
  totals.rounds += referee.rounds();
  totals.botShows += referee.bot_shows();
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
      {"seeds", "Play one match of each seed of this list instead, such as 7,12,40.", "LIST"},
      {"faults", "Delay and cut the phones' links, and take the services away for a while."},
      {"hostile", "Add a signed-in client that sends any command, and garbage, at any time."},
      {"bots", "Seat one or two people at each table, and let computer players fill it."},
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
  const Flags flags{.faults = options.isSet("faults"),
                    .hostile = options.isSet("hostile"),
                    .bots = options.isSet("bots")};
  std::vector<quint64> seeds;
  for (const QString& seed : options.value("seeds").split(',', Qt::SkipEmptyParts)) {
    seeds.push_back(seed.toULongLong());
  }
  if (seeds.empty()) {
    for (int match = 0; match < options.value("matches").toInt(); ++match) {
      seeds.push_back(options.value("seed").toULongLong() + match);
    }
  }
  for (const quint64 seed : seeds) {
    PlayMatch(seed, flags, trace.isOpen() ? &trace : nullptr, totals);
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
