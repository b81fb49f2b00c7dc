// The real program, over real HTTP, on a real database file.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

#include "platform/engine/real_scheduler.h"
#include "platform/hosted/client.h"
#include "platform/http/socket_client.h"
#include "services/options.h"
#include "services/store/secrets.h"
#include "support/printers.h"
#include "table_core/state/timings.h"

namespace rummy::test {
namespace {

using json::Node;

// Runs the services as a child process on a temporary data folder and checks them from outside: by
// exit codes and printed lines, through a client over HTTP, and by the memory the system reports.
// Serve must come before SignIn or Memory, since it starts the server and builds the client for
// the address that the server prints. Output runs a second, short-lived process on the same
// folder, so it sees what the server has stored.
struct Program : testing::Test {
  void Launch(QProcess& process, const QStringList& words) {
    process.start(QCoreApplication::applicationDirPath() + "/rummy-services",
                  QStringList{"--data-dir", data.path()} + words);
  }
  void Serve() {
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer keeps what is freed aside for a while, which would count as held.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value("ASAN_OPTIONS");
    // Options already set are kept, joined by a colon: "a=1" becomes "a=1:quarantine_size_mb=0".
    environment.insert("ASAN_OPTIONS",
                       options + (options.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    server.setProcessEnvironment(environment);
#endif
    // Port 0 lets the system pick a free port, so the real one has to be read from the program's
    // first line, as its last word.
    Launch(server, {"--port", "0", "--rooms-port", "0"});
    ASSERT_TRUE(server.waitForReadyRead());
    url = QUrl(QString(server.readLine()).trimmed().section(' ', -1));
    // Built anew on each call, because a restarted server may listen on another port.
    client.emplace(clock, web, url.toString());
  }
  QString Output(const QStringList& words) {
    QProcess process;
    Launch(process, words);
    process.waitForFinished();
    return process.readAllStandardOutput();
  }
  void SignIn(const QString& operation, const Node& request) {
    // Dropping the old session first makes the wait below end only on the new one.
    client->SetSession({});
    client->SignIn(operation, request, [&](const auto& session) { client->SetSession(session); },
                   {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->HasSession(); }, kPatienceMs));
  }

  // The most memory that the program has held so far, and what it holds now, in kB.
  qint64 Memory(const char* field) const {
    QFile status(QString("/proc/%1/status").arg(server.processId()));
    if (!status.open(QFile::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
      // A line such as "VmRSS:   5120 kB" gives 5120. Without the file or the field the result is
      // 0, which the caller has to rule out.
      if (line.startsWith(field))
        return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLongLong();
    }
    return 0;
  }

  static constexpr int kPatienceMs = 60000;
  QUrl url;
  QTemporaryDir data;
  // Declared after the folder and so destroyed before it: a process still running is killed before
  // its data is deleted.
  QProcess server;
  engine::RealScheduler clock;
  http::SocketClient web{clock};
  std::optional<hosted::Client> client;
};

TEST_F(Program, RefusesAnIdlePotLimitThatALiveRoundCouldOutlast) {
  // A round in which no seat moves: countdown, toss and deal, shuffle, six turns that run out,
  // both declarations, score card and the offer to rejoin.
  using namespace timings;
  constexpr double kTossAndDeal = 15;
  constexpr double kScoreCard = 5;
  constexpr double kSeats = 6;
  // The limit must be strictly longer than the whole round, with each of the six seats using up
  // its full turn.
  EXPECT_GT(services::kShortestIdlePotSeconds, kCountdown + kTossAndDeal + kReshuffle +
                                                   kSeats * kTurn + kShowerDeclares +
                                                   kLoserDeclares + kScoreCard + kOffer);

  const QString shortest = QString::number(services::kShortestIdlePotSeconds);
  // One second below the limit is refused and the limit itself is accepted further down, which
  // pins the boundary exactly.
  for (const QString& seconds :
       {QString("10"), QString::number(services::kShortestIdlePotSeconds - 1)}) {
    QProcess process;
    Launch(process, {"--idle-pot-seconds", seconds, "operator", "players"});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_NE(process.exitCode(), 0) << seconds.toStdString();
    const QStringList lines = QString(process.readAllStandardError()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << seconds.toStdString();
    EXPECT_THAT(lines[0].toStdString(), testing::HasSubstr("idle-pot-seconds"));
  }
  QProcess accepted;
  Launch(accepted, {"--idle-pot-seconds", shortest, "operator", "players"});
  ASSERT_TRUE(accepted.waitForFinished());
  EXPECT_EQ(accepted.exitCode(), 0) << accepted.readAllStandardError().toStdString();
}

TEST_F(Program, KilledDuringPaymentsItAppliesEachExactlyOnce) {
  constexpr int kPayments = 60;
  Serve();
  SignIn("SignInByDevice", Node::Object({{"DeviceId", "phone"}, {"CreateAccount", true}}));
  const Node entry =
      Node::Object({{"cashType", 1}, {"amount", 10}, {"playerID", client->session().PlayerId}});
  const QString credential = services::ReadFile(data.filePath("table-server.credential")).trimmed();

  int answered = 0;
  // Sends all the payments under the ids "0" to "59", the same in both runs, so the second run
  // repeats what the first may already have applied. The server is killed at the given answer,
  // unless that is the last one.
  const auto payAllUntil = [&](int answers) {
    SignIn("SignInByCredential", Node::Object({{"Credential", credential}}));
    answered = 0;
    for (int payment = 0; payment < kPayments; ++payment) {
      client->ExecuteFunction(
          {"SubtractAmountFromOpponentECS", entry, false, QString::number(payment)},
          [&, answers](const auto&) {
            if (++answered == answers && answers < kPayments) server.kill();
          },
          {});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered >= answers; }, kPatienceMs));
  };
  // Killed at the 20th answer, with the other 40 payments applied or not: the client cannot tell.
  payAllUntil(kPayments / 3);
  // The same QProcess is started again next, which works only once the killed one has ended.
  server.waitForFinished();
  Serve();
  payAllUntil(kPayments);

  EXPECT_EQ(Output({"script", "SubtractAmountFromOpponent", entry.ToJson().toBase64()}),
            "{\"code\":200,\"success\":1}\n");
  // 60 payments of 10 and the script's one of 10 take 610 from the 10000 chips at the start. A
  // payment applied twice would leave less, a lost one more.
  EXPECT_TRUE(Output({"operator", "players"}).contains("chips 9390,"));
  EXPECT_TRUE(Output({"operator", "audit"}).startsWith("clean"));
  EXPECT_FALSE(QFile::permissions(data.filePath("table-server.credential")) & QFile::ReadOther);
  server.terminate();
  server.waitForFinished();
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
}

// Each body's size is judged from its head, so the strangers are refused before they have sent it.
TEST_F(Program, ThirtyStrangersSendingSixteenMegabytesAreRefusedAtOnceAndCostNoMemory) {
  constexpr int kPeers = 30;
  constexpr qint64 kBody = 16 << 20;
  Serve();
  const qint64 idle = Memory("VmRSS:");
  ASSERT_GT(idle, 0);
  const QByteArray chunk(64 * 1024, 'x');
  std::vector<std::unique_ptr<QTcpSocket>> peers;
  std::vector<qint64> sent(kPeers);
  QByteArrayList answers(kPeers);
  for (int i = 0; i < kPeers; ++i) {
    QTcpSocket& peer = *peers.emplace_back(std::make_unique<QTcpSocket>());
    const QString path = i % 2 ? "/api/fileUpload" : "/api/login";
    // Tops up the socket only while less than one chunk is waiting, so the test itself never
    // buffers whole bodies. Each bytesWritten signal calls it again until 16 MB, or 256 chunks,
    // are handed over.
    const auto more = [&, i] {
      if (sent[i] < kBody && peers[i]->bytesToWrite() < chunk.size()) {
        sent[i] += peers[i]->write(chunk);
      }
    };
    // Takes its own copy of the sender, since the loop's one is gone by the time the connection is
    // made.
    QObject::connect(&peer, &QTcpSocket::connected, [&, i, path, more] {
      peers[i]->write("POST " + path.toUtf8() +
                      " HTTP/1.1\r\nContent-Length: " + QByteArray::number(kBody) +
                      "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n");
      more();
    });
    QObject::connect(&peer, &QTcpSocket::bytesWritten, more);
    QObject::connect(&peer, &QTcpSocket::readyRead, [&, i] { answers[i] += peers[i]->readAll(); });
    peer.connectToHost(QHostAddress::LocalHost, url.port());
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The blank line ends the head of an answer, so each peer has its status by then.
        return std::ranges::all_of(answers, [](const auto& a) { return a.contains("\r\n\r\n"); });
      },
      kPatienceMs));
  // Each goes on sending until its body is out or the services close the connection.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (int i = 0; i < kPeers; ++i) {
          const bool open = peers[i]->state() == QAbstractSocket::ConnectedState;
          // A connection that the services closed counts as done, however little of its body went
          // out.
          if (open && (sent[i] < kBody || peers[i]->bytesToWrite() > 0)) return false;
        }
        return true;
      },
      kPatienceMs));
  for (const QByteArray& answer : answers) {
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413") || answer.startsWith("HTTP/1.1 403"))
        << answer.left(40).toStdString();
  }
  // The peak is compared, not the present size, so memory held only for a moment counts too.
  // Thirty bodies come to 480 MB, far above the 64 MB allowed.
  const qint64 above_idle = Memory("VmHWM:") - idle;
  RecordProperty("kilobytes_above_idle", QString::number(above_idle).toStdString());
  RecordProperty(
      "megabytes_sent",
      QString::number(std::accumulate(sent.begin(), sent.end(), qint64{0}) >> 20).toStdString());
  EXPECT_LT(above_idle, 64 * 1024) << "kB above the idle size at the most";
  // The sockets go while the counters and answers that their handlers write to still exist; left
  // to the end of the test, they would outlive them.
  peers.clear();
  server.terminate();
  server.waitForFinished();
}

}  // namespace
}  // namespace rummy::test
