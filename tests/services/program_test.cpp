// The real program, over real HTTP, on a real database file.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/engine/real_scheduler.h"
#include "platform/hosted/client.h"
#include "platform/http/socket_client.h"
#include "services/store/secrets.h"
#include "support/printers.h"

namespace rummy::test {
namespace {

using json::Node;

struct Program : testing::Test {
  void Launch(QProcess& process, const QStringList& words) {
    process.start(QCoreApplication::applicationDirPath() + "/rummy-services",
                  QStringList{"--data-dir", data.path()} + words);
  }
  void Serve() {
    Launch(server, {"--port", "0", "--rooms-port", "0"});
    ASSERT_TRUE(server.waitForReadyRead());
    client.emplace(clock, web, QString(server.readLine()).trimmed().section(' ', -1));
  }
  QString Output(const QStringList& words) {
    QProcess process;
    Launch(process, words);
    process.waitForFinished();
    return process.readAllStandardOutput();
  }
  void SignIn(const QString& operation, const Node& request) {
    client->SetSession({});
    client->SignIn(operation, request, [&](const auto& session) { client->SetSession(session); },
                   {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->HasSession(); }, kPatienceMs));
  }

  static constexpr int kPatienceMs = 60000;
  QTemporaryDir data;
  QProcess server;
  engine::RealScheduler clock;
  http::SocketClient web{clock};
  std::optional<hosted::Client> client;
};

TEST_F(Program, KilledDuringPaymentsItAppliesEachExactlyOnce) {
  constexpr int kPayments = 60;
  Serve();
  SignIn("SignInByDevice", Node::Object({{"DeviceId", "phone"}, {"CreateAccount", true}}));
  const Node entry =
      Node::Object({{"cashType", 1}, {"amount", 10}, {"playerID", client->session().PlayerId}});
  const QString credential = services::ReadFile(data.filePath("table-server.credential")).trimmed();

  int answered = 0;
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
  payAllUntil(kPayments / 3);
  server.waitForFinished();
  Serve();
  payAllUntil(kPayments);

  EXPECT_EQ(Output({"script", "SubtractAmountFromOpponent", entry.ToJson().toBase64()}),
            "{\"code\":200,\"success\":1}\n");
  EXPECT_TRUE(Output({"operator", "players"}).contains("chips 9390,"));
  EXPECT_TRUE(Output({"operator", "audit"}).startsWith("clean"));
  EXPECT_FALSE(QFile::permissions(data.filePath("table-server.credential")) & QFile::ReadOther);
  server.terminate();
  server.waitForFinished();
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
}

}  // namespace
}  // namespace rummy::test
