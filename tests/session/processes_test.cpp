// The shipped programs, each in its own process, and phones that reach them over real sockets.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/constants/deployment.h"
#include "foundation/foundation.h"
#include "foundation/table_entry.h"
#include "platform/engine/real_scheduler.h"
#include "platform/hosted/client.h"
#include "platform/http/network_client.h"
#include "platform/net/socket_link.h"
#include "session/phone/phone_session.h"
#include "support/world.h"

namespace rummy::test {
namespace {

using json::Node;

constexpr int kPatienceMs = 90'000;

// Starts a program from the build and gives the address that it says it listens on.
QUrl Launch(QProcess& process, const QString& program, const QStringList& words) {
  process.start(QCoreApplication::applicationDirPath() + '/' + program, words);
  while (process.waitForReadyRead(kPatienceMs)) {
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (line.contains("listening on ")) return QUrl(line.section(' ', -1));
  }
  return {};
}

// A phone without screens, signed in as a guest of its own device.
class RemotePhone final : public SignedInPlayer {
 public:
  RemotePhone(const QUrl& services, const QUrl& server, const QString& device_id)
      : device(device_id), dialer(server), scene(clock, random) {
    hosted::Client backend(clock, web, services.toString());
    backend.SignIn("SignInByDevice",
                   Node::Object({{"DeviceId", device_id}, {"CreateAccount", true}}),
                   [this](const hosted::Session& session) {
                     record = {.BackendID = session.PlayerId,
                               .NickName = device.system.id,
                               .MaxPing = StaticStrings::maxPing};
                     ticket = session.SessionTicket;
                   },
                   {});
    signed_in = QTest::qWaitFor([this] { return !ticket.isEmpty(); }, kPatienceMs);
    Deployment deployment;
    deployment.BASE_URL = services.toString() + '/';
    deployment.probe_url = deployment.BASE_URL + "generate_204";
    AddFoundation(scene, device, web, deployment);
    scene.Provide<SignedInPlayer>(*this);
    AddPhoneSession(scene, dialer);
    scene.Start();
  }

  const BackendPlayerData& Record() const override { return record; }
  QString Ticket() const override { return ticket; }

  void Enter(const RummyGameData& table) {
    scene.Get<GameController>().SetCurrentGameData(table);
    scene.Get<TableEntry>().JoinRummy();
  }
  const GameState* State() const {
    const GameManager* table = scene.Get<TableSession>().table();
    return table ? &table->gameState : nullptr;
  }

  bool signed_in = false;
  BackendPlayerData record;
  QString ticket;
  engine::RealScheduler clock;
  engine::SecureRandom random;
  http::NetworkClient web;
  device::FakeDevice device;
  net::SocketDialer dialer;
  engine::Scene scene;
};

// With the parameter set, the table server moves money by running the services' scripts.
class Processes : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    services_url =
        Launch(services, "rummy-services",
               {"--data-dir", data.filePath("services"), "--port", "0", "--rooms-port", "0"});
    ASSERT_TRUE(services_url.isValid());
    QStringList words{"server",
                      "--data-dir",
                      data.filePath("server"),
                      "--port",
                      "0",
                      "--bots=false",
                      "--services",
                      services_url.toString(),
                      "--credential-file",
                      data.filePath("services/table-server.credential")};
    if (GetParam()) {
      const QString program = QCoreApplication::applicationDirPath() + "/rummy-services";
      words << "--local-server"
            << "--script-prefix"
            << QString("'%1' --data-dir '%2' script").arg(program, data.filePath("services"));
    }
    server_url = Launch(server, "rummy", words);
    ASSERT_TRUE(server_url.isValid());
  }

  // What the operator sees of a player's chips.
  double Chips(const QString& player) {
    const QString line = Operate({"details", player}).section('\n', 0, 0);
    return QRegularExpression("chips ([0-9.]+)").match(line).captured(1).toDouble();
  }
  QString Operate(const QStringList& words) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/rummy-services",
                  QStringList{"--data-dir", data.filePath("services"), "operator"} + words);
    process.waitForFinished(kPatienceMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }

  QTemporaryDir data;
  QProcess services;
  QProcess server;
  QUrl services_url;
  QUrl server_url;
};

TEST_P(Processes, TwoPhonesPlayARoundAndTheServerStopsCleanly) {
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  const double chips = Chips(asha.record.BackendID);

  // One after the other, so that the second finds the room of the first.
  for (RemotePhone* phone : {&asha, &bala}) {
    phone->Enter(TableOf(GameMode::POINTRUMMY, 2));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return phone->scene.Get<GameController>().isInGame; }, kPatienceMs));
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return asha.State() && asha.State()->currentState == TablePhase::Turns; },
      kPatienceMs));
  // Whoever is on turn drops at once, which costs twenty points and ends the round.
  const QString dropper = asha.State()->GetCurrentPlayingPlayerID();
  RemotePhone& on_turn = dropper == asha.record.BackendID ? asha : bala;
  PlayerManager& player = *on_turn.scene.Get<TableSession>().localPlayer();
  player.PlayerDrop(0, dropper, 0);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const PlayerState* seat = asha.State()->FindSeat(asha.record.BackendID);
        return seat && seat->currentState != SeatState::Playing &&
               asha.State()->currentState != TablePhase::Turns;
      },
      kPatienceMs));
  for (RemotePhone* phone : {&asha, &bala}) phone->scene.Get<TableSession>().Leave();

  const bool asha_dropped = dropper == asha.record.BackendID;
  const double expected = chips + (asha_dropped ? -20 : 20 * 0.98);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Chips(asha.record.BackendID) == expected; }, kPatienceMs))
      << Chips(asha.record.BackendID) << " chips, not " << expected;
  EXPECT_THAT(Operate({"audit"}).toStdString(), testing::StartsWith("clean"));
  EXPECT_THAT(Operate({"audit"}).toStdString(), testing::HasSubstr("0 pots hold money"));

  server.terminate();
  ASSERT_TRUE(server.waitForFinished(kPatienceMs));
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
  services.terminate();
  services.waitForFinished(kPatienceMs);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, Processes, testing::Bool(),
                         [](const auto& road) { return road.param ? "Scripts" : "Calls"; });

}  // namespace
}  // namespace rummy::test
