// table-bench: plays many six-seat tables against the real table server over loopback sockets
// and measures how long each action takes to reach every phone, and what it costs the server.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "platform/engine/epoll_event_dispatcher.h"
#include "table_bench/orchestrator.h"
#include "table_bench/relay.h"
#include "table_bench/worker.h"

int main(int argc, char** argv) {
  // The same event loop as the table server's, for the relay and the thousands of phones alike.
  qputenv("QT_NO_GLIB", "1");
  engine::EpollEventDispatcher::InstallOnMainThread();
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Starts rummy-services and the table server from this folder, plays TABLES six-seat tables "
      "at one action every 3 seconds a table for SECONDS, then a bare relay that sends the same "
      "bytes to as many sockets for as long, and prints one JSON line: tables (those played), "
      "unfilled (those left out), actions, p50Ms and p99Ms (from a command to the last phone that "
      "holds its result), cpuUsPerAction, floorActions, "
      "floorCpuUsPerAction (null when the floor played fewer than nine in ten of the tables' "
      "actions) and kbPerTable. Progress goes to standard error.");
  parser.addHelpOption();
  const QCommandLineOption tables("tables", "Six-seat tables to play.", "TABLES", "10");
  const QCommandLineOption seconds("seconds", "Seconds to play, and as many for the floor.",
                                   "SECONDS", "60");
  const QCommandLineOption fill("fill-seconds",
                                "Seconds to wait for the tables to fill; those that have not by "
                                "then are counted and left out.",
                                "SECONDS", "900");
  const QCommandLineOption worker("worker", "Internal: plays as worker INDEX.", "INDEX");
  const QCommandLineOption relay("relay", "Internal: runs the floor's relay.");
  const QCommandLineOption server("server", "Internal: the table server's address.", "URL");
  const QCommandLineOption services("services", "Internal: the services' address.", "URL");
  const QCommandLineOption relay_url("relay-url", "Internal: the relay's address.", "URL");
  parser.addOptions({tables, seconds, fill, worker, relay, server, services, relay_url});
  parser.process(application);

  if (parser.isSet(relay)) return bench::RunRelay();
  bool tables_ok = false;
  bool seconds_ok = false;
  bool fill_ok = false;
  const int table_count = parser.value(tables).toInt(&tables_ok);
  const int second_count = parser.value(seconds).toInt(&seconds_ok);
  const int fill_count = parser.value(fill).toInt(&fill_ok);
  if (!tables_ok || !seconds_ok || !fill_ok || table_count < 1 || second_count < 1 ||
      fill_count < 1) {
    QTextStream(stderr)
        << "table-bench: --tables, --seconds and --fill-seconds take whole numbers from 1\n";
    return EXIT_FAILURE;
  }
  if (parser.isSet(worker)) {
    return bench::RunWorker({.index = parser.value(worker).toInt(),
                             .tables = table_count,
                             .server = QUrl(parser.value(server)),
                             .services = QUrl(parser.value(services)),
                             .relay = QUrl(parser.value(relay_url))});
  }
  return bench::RunBench(
      {.tables = table_count, .seconds = second_count, .fill_seconds = fill_count});
}
