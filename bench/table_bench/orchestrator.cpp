#include "table_bench/orchestrator.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cmath>
#include <list>
#include <memory>
#include <numeric>

#include "platform/engine/stop_signals.h"
#include "table_bench/proc_stats.h"
#include "table_bench/relay.h"
#include "table_bench/worker.h"

namespace bench {
namespace {

constexpr int kTablesPerWorker = 100;
// Filling stops early when no phone has started to play for so long.
constexpr int kStalledSeconds = 60;
constexpr int kStartPatienceMs = 30000;
constexpr int kProgressSeconds = 5;
constexpr int kSeats = 6;
constexpr int kCheckMs = 50;

QTextStream& Progress() {
  static QTextStream err(stderr);
  return err;
}

// One child process and the lines that it has printed.
struct Child {
  QProcess process;
  QByteArray partial;
  std::function<void(const QByteArray&)> on_line;

  // Without `log`, what the child writes to its standard error is passed on.
  void Start(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment, const QString& log = {}) {
    process.setProcessEnvironment(environment);
    // This process blocks the stop signals to read them itself, and a child would inherit that
    // and outlive `terminate`. A child also ends when the benchmark does, however it ends.
    process.setChildProcessModifier([parent = getpid()] {
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(EXIT_FAILURE);
    });
    if (log.isEmpty()) {
      process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
      process.setStandardErrorFile(log);
    }
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
      partial += process.readAllStandardOutput();
      for (qsizetype end = partial.indexOf('\n'); end >= 0; end = partial.indexOf('\n')) {
        const QByteArray line = partial.left(end).trimmed();
        partial.remove(0, end + 1);
        if (on_line) on_line(line);
      }
    });
    process.start(program, arguments);
  }
  // The last word of the first line that holds `marker`, or empty after the patience is out.
  QString WaitForWord(const char* marker) {
    QString found;
    on_line = [&](const QByteArray& line) {
      if (found.isEmpty() && line.contains(marker))
        found = QString::fromUtf8(line.split(' ').last());
    };
    QElapsedTimer waited;
    waited.start();
    while (found.isEmpty() && waited.elapsed() < kStartPatienceMs &&
           process.state() != QProcess::NotRunning) {
      process.waitForReadyRead(100);
    }
    on_line = nullptr;
    return found;
  }
  void Tell(const char* word) { process.write(QByteArray(word) + '\n'); }
  void Terminate() {
    if (process.state() != QProcess::NotRunning) process.terminate();
  }
  void Stop() {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished();
  }
};

struct Sample {
  qint64 cpu_us = 0;
  qint64 rss_kb = 0;
};

Sample Read(const Child& child) {
  return {CpuMicroseconds(child.process.processId()), ResidentKilobytes(child.process.processId())};
}

double Percentile(std::vector<qint64> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto index = static_cast<std::size_t>(std::ceil(share * values.size())) - 1;
  return values[std::min(index, values.size() - 1)] / 1000.0;
}

void Collect(const QJsonObject& report, std::vector<qint64>& latencies) {
  for (const QJsonValue& value : report["latenciesUs"].toArray()) {
    latencies.push_back(value.toInteger());
  }
}

// Lets the event loop run for so long, or until `done` holds.
void RunFor(
    int milliseconds, const std::function<bool()>& done = [] { return false; }) {
  QElapsedTimer waited;
  waited.start();
  // Given a time limit, `processEvents` does not wait for events but spins, and would take a core
  // from the processes that are being measured; the tick ends each wait instead.
  QTimer tick;
  tick.start(kCheckMs);
  while (waited.elapsed() < milliseconds && !done()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// Whether the floor played nine in ten of the tables' actions, or more.
bool FloorIsWhole(qint64 floor_actions, qint64 table_actions) {
  return floor_actions * 10 >= table_actions * 9;
}

class Bench {
 public:
  explicit Bench(const BenchOptions& options) : options_(options) {}

  ~Bench() { StopAll(); }

  // All are asked at once, and then waited for.
  void StopAll() {
    for (Child& worker : workers_) worker.Terminate();
    for (Child& worker : workers_) worker.Stop();
    relay_.Stop();
    server_.Stop();
    services_.Stop();
  }

  int Run() {
    Progress() << "table-bench: open files up to " << RaiseOpenFileLimit() << Qt::endl;
    if (!StartServers()) return EXIT_FAILURE;
    const Sample idle = Read(server_);
    StartWorkers();
    if (!WaitUntilSeated()) return EXIT_FAILURE;
    std::vector<qint64> unfilled(workers_.size(), 0);
    int played_tables = 0;

    const Sample start = Read(server_);
    for (Child& worker : workers_) worker.Tell("go");
    PlayFor(options_.seconds, start);
    const Sample end = Read(server_);

    std::vector<qint64> latencies;
    qint64 actions = 0;
    int reported = 0;
    for (Child& worker : workers_) {
      worker.on_line = [&](const QByteArray& line) {
        if (!line.startsWith("real ")) return;
        const QJsonObject report = QJsonDocument::fromJson(line.mid(5)).object();
        actions += report["actions"].toInteger();
        played_tables += report["tables"].toInt();
        Collect(report, latencies);
        ++reported;
        Progress() << "table-bench: worker played " << report["actions"].toInteger()
                   << " actions at " << report["tables"].toInt() << " tables (left out "
                   << report["unfilled"].toInt() << " that did not fill), gave up on "
                   << report["givenUp"].toInteger() << ", held back by the phone "
                   << report["heldBack"].toInteger() << " times; per action and phone "
                   << QString::number(report["messages"].toDouble(), 'f', 2) << " messages of "
                   << report["bytesPerMessage"].toInt() << " bytes, commands of "
                   << report["commandBytes"].toInt() << " bytes; per action and table "
                   << QString::number(report["pings"].toDouble(), 'f', 2) << " pings of "
                   << report["pingBytes"].toInt() << " bytes, answered with pongs of "
                   << report["pongBytes"].toInt() << " bytes" << Qt::endl;
      };
      worker.Tell("floor");
    }
    int floor_ready = 0;
    for (Child& worker : workers_) {
      auto previous = worker.on_line;
      worker.on_line = [&, previous](const QByteArray& line) {
        if (line == "floor-ready") ++floor_ready;
        previous(line);
      };
    }
    RunFor(kStartPatienceMs, [&] {
      return reported == static_cast<int>(workers_.size()) &&
             floor_ready == static_cast<int>(workers_.size());
    });

    std::vector<qint64> floor_latencies;
    qint64 floor_actions = 0;
    qint64 floor_groups = 0;
    int floor_reported = 0;
    for (Child& worker : workers_) {
      worker.on_line = [&](const QByteArray& line) {
        if (!line.startsWith("floor ")) return;
        const QJsonObject report = QJsonDocument::fromJson(line.mid(6)).object();
        floor_actions += report["actions"].toInteger();
        floor_groups += report["groups"].toInteger();
        Collect(report, floor_latencies);
        ++floor_reported;
      };
    }
    const Sample floor_start = Read(relay_);
    for (Child& worker : workers_) worker.Tell("floor-go");
    Progress() << "table-bench: the floor, " << options_.seconds << " s" << Qt::endl;
    RunFor(options_.seconds * 1000);
    const Sample floor_end = Read(relay_);
    for (Child& worker : workers_) worker.Tell("end");
    RunFor(kStartPatienceMs, [&] { return floor_reported == static_cast<int>(workers_.size()); });

    const double cpu = double(end.cpu_us - start.cpu_us) / std::max<qint64>(actions, 1);
    const double floor_cpu =
        double(floor_end.cpu_us - floor_start.cpu_us) / std::max<qint64>(floor_actions, 1);
    Progress() << "table-bench: server memory " << idle.rss_kb << " kB idle, " << start.rss_kb
               << " kB seated, " << end.rss_kb << " kB at the end; floor p50 "
               << Percentile(floor_latencies, 0.5) << " ms, p99 "
               << Percentile(floor_latencies, 0.99) << " ms over " << floor_actions
               << " actions, in " << floor_groups << " of " << played_tables << " groups"
               << Qt::endl;
    // The relay's time divided by a handful of actions says nothing of what one costs it.
    const bool floor_whole = FloorIsWhole(floor_actions, actions);
    if (floor_whole) {
      Progress() << "table-bench: the server took " << QString::number(cpu / floor_cpu, 'f', 2)
                 << " times the floor's processor time per action" << Qt::endl;
    } else {
      Progress() << "table-bench: the floor played only " << floor_actions << " of the tables' "
                 << actions << " actions, fewer than nine in ten; its processor time per action "
                 << "is no measure, and no ratio is given" << Qt::endl;
    }
    // In this order, which a JSON object of Qt would sort.
    QTextStream(stdout) << "{\"tables\":" << played_tables
                        << ",\"unfilled\":" << options_.tables - played_tables
                        << ",\"actions\":" << actions << ",\"p50Ms\":" << Percentile(latencies, 0.5)
                        << ",\"p99Ms\":" << Percentile(latencies, 0.99)
                        << ",\"cpuUsPerAction\":" << qRound64(cpu)
                        << ",\"floorActions\":" << floor_actions << ",\"floorCpuUsPerAction\":"
                        << (floor_whole ? QString::number(qRound64(floor_cpu)) : "null")
                        << ",\"kbPerTable\":" << (end.rss_kb - idle.rss_kb) / options_.tables << '}'
                        << Qt::endl;
    return actions > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

 private:
  QString Program(const QString& name) const {
    return QCoreApplication::applicationDirPath() + '/' + name;
  }

  bool StartServers() {
    if (!data_.isValid()) return Fail("cannot make a temporary folder");
    environment_.insert("XDG_CONFIG_HOME", data_.filePath("config"));
    environment_.insert("XDG_DATA_HOME", data_.filePath("data"));
    const QString services_dir = data_.filePath("services");
    const QString every = QString::number(kEveryConnection);
    services_.Start(Program("rummy-services"),
                    // Every phone of the bench is a new account from this one address.
                    {"--data-dir", services_dir, "--port", "0", "--rooms-port", "0",
                     "--connections", every, "--connections-per-address", every,
                     "--accounts-per-address", every, "--accounts-per-address-daily", every},
                    environment_, data_.filePath("services.log"));
    services_url_ = services_.WaitForWord("listening on");
    if (services_url_.isEmpty()) return Fail("the services did not start");
    server_.Start(Program("rummy"),
                  // People only: a computer player would take the seat of a phone on its way.
                  {"server", "--data-dir", data_.filePath("server"), "--port", "0", "--bots=false",
                   "--connections", every, "--connections-per-address", every, "--services",
                   services_url_, "--credential-file", services_dir + "/table-server.credential"},
                  environment_, data_.filePath("server.log"));
    server_url_ = server_.WaitForWord("listening on");
    if (server_url_.isEmpty()) return Fail("the table server did not start");
    relay_.Start(QCoreApplication::applicationFilePath(), {"--relay"}, environment_);
    relay_url_ = relay_.WaitForWord("listening on");
    if (relay_url_.isEmpty()) return Fail("the relay did not start");
    Progress() << "table-bench: services " << services_url_ << ", server " << server_url_
               << ", relay " << relay_url_ << Qt::endl;
    RunFor(1000);
    return true;
  }

  void StartWorkers() {
    const int count = (options_.tables + kTablesPerWorker - 1) / kTablesPerWorker;
    seated_.assign(count, 0);
    signed_.assign(count, 0);
    actions_.assign(count, 0);
    for (int index = 0; index < count; ++index) {
      const int tables = options_.tables / count + (index < options_.tables % count ? 1 : 0);
      Child& worker = workers_.emplace_back();
      worker.on_line = [this, index](const QByteArray& line) { HearWorker(index, line); };
      worker.Start(
          QCoreApplication::applicationFilePath(),
          {"--worker", QString::number(index), "--tables", QString::number(tables), "--server",
           server_url_, "--services", services_url_, "--relay-url", relay_url_},
          environment_);
    }
  }

  void HearWorker(int index, const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() < 2) return;
    if (words[0] == "signed") signed_[index] = words[1].toInt();
    if (words[0] == "seated" && words.size() >= 3) seated_[index] = words[2].toInt();
    if (words[0] == "progress") actions_[index] = words[1].toLongLong();
  }

  static int Sum(const std::vector<qint64>& values) {
    return static_cast<int>(std::accumulate(values.begin(), values.end(), qint64{0}));
  }

  // Until every phone plays, or the deadline has passed, or no more phones have begun to play
  // for a while. Tables that did not fill by then are left out; with none full, the run fails.
  bool WaitUntilSeated() {
    const int phones = options_.tables * kSeats;
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer since_progress;
    since_progress.start();
    int last_seated = 0;
    bool seating = false;
    while (Sum(seated_) < phones) {
      if (!seating && Sum(signed_) == phones) {
        seating = true;
        since_progress.restart();
        for (Child& worker : workers_) worker.Tell("seat");
      }
      const bool stalled =
          Sum(signed_) == phones && since_progress.elapsed() > kStalledSeconds * 1000;
      if (waited.elapsed() > options_.fill_seconds * 1000 || stalled) {
        Progress() << "table-bench: " << (stalled ? "no phone has begun to play for " : "after ")
                   << (stalled ? kStalledSeconds : options_.fill_seconds) << " s, only "
                   << Sum(seated_) << " of " << phones
                   << " phones are playing; the tables that did not fill are left out" << Qt::endl;
        if (Sum(seated_) < kSeats) return Fail("no table filled");
        break;
      }
      RunFor(kProgressSeconds * 1000, [&] { return Sum(seated_) >= phones; });
      if (Sum(seated_) != std::exchange(last_seated, Sum(seated_))) since_progress.restart();
      Progress() << "table-bench: " << waited.elapsed() / 1000 << " s, " << Sum(signed_)
                 << " signed in, " << Sum(seated_) << " of " << phones << " playing" << Qt::endl;
    }
    return true;
  }

  void PlayFor(int seconds, Sample start) {
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < seconds * 1000) {
      RunFor(std::min<qint64>(kProgressSeconds * 1000, seconds * 1000 - played.elapsed()));
      const Sample now = Read(server_);
      const double busy = double(now.cpu_us - start.cpu_us) / (played.elapsed() * 10.0);
      Progress() << "table-bench: " << played.elapsed() / 1000 << " s of " << seconds << ", "
                 << Sum(actions_) << " actions, server " << qRound(busy) << " % of a core, "
                 << now.rss_kb / 1024 << " MB" << Qt::endl;
    }
  }

  // Keeps the logs of the services and the server.
  bool Fail(const QString& reason) {
    data_.setAutoRemove(false);
    QTextStream(stderr) << "table-bench: " << reason << "; the logs are in " << data_.path()
                        << Qt::endl;
    return false;
  }

  BenchOptions options_;
  QTemporaryDir data_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  Child services_;
  Child server_;
  Child relay_;
  std::list<Child> workers_;
  QString services_url_;
  QString server_url_;
  QString relay_url_;
  std::vector<qint64> seated_;
  std::vector<qint64> signed_;
  std::vector<qint64> actions_;
};

}  // namespace

int RunBench(const BenchOptions& options) {
  engine::StopSignals stop_signals;
  Bench bench(options);
  // An interrupted run leaves no process behind.
  stop_signals.OnStop([&bench] {
    bench.StopAll();
    std::exit(EXIT_FAILURE);
  });
  return bench.Run();
}

}  // namespace bench
