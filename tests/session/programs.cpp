/*
 * Runs the services and table server programs as child processes and drives them from phones
 * living in the test's own process. The services start first, since the server is launched with
 * their address and with a credential file from their data directory. A phone signs in, builds its
 * scene and joins a table; the tests then poll its copy of the game state. Waits go through Until,
 * so sockets and timers here keep working meanwhile. Balances come from running the services
 * program again as an operator.
 */
#include "session/programs.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include "foundation/constants/deployment.h"
#include "foundation/foundation.h"
#include "platform/hosted/client.h"

namespace rummy::test {

using json::Node;

// Waiting keeps the event loop turning, for the phones and relays of the test's own process.
QUrl Launch(QProcess& process, const QString& program, const QStringList& words) {
  process.start(QCoreApplication::applicationDirPath() + '/' + program, words);
  // A process that has ended may still have lines buffered, so the loop reads on until none is
  // left. Exit without an address, or a wait that runs out, gives an invalid URL, which callers
  // check with isValid().
  while (Until([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; })) {
    if (!process.canReadLine()) break;
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (line.contains("listening on ")) return QUrl(line.section(' ', -1));
  }
  return {};
}

bool Until(const std::function<bool()>& holds, int patience_ms) {
  return QTest::qWaitFor(holds, patience_ms);
}

// Also true at once for a process that never started, as its state is NotRunning too.
bool Finished(QProcess& process) {
  return Until([&] { return process.state() == QProcess::NotRunning; });
}

RemotePhone::RemotePhone(const QUrl& services, const QUrl& server, const QString& device_id,
                         const QVariantMap& preferences)
    : own_dialer(server), device(device_id), scene(clock, random) {
  device.preferences.values = preferences;
  Start(services, *own_dialer);
}

// The dialer stays the caller's, so a test can route the phone through a relay.
RemotePhone::RemotePhone(const QUrl& services, net::Dialer& dialer, const QString& device_id,
                         const QVariantMap& preferences)
    : device(device_id), scene(clock, random) {
  device.preferences.values = preferences;
  Start(services, dialer);
}

// Signing in must come first: the callback fills the record and ticket that the scene gets through
// SignedInPlayer. No error handler is given, so a refusal shows only as signed_in being false once
// the wait runs out. The scene is built even then, hence tests assert signed_in before going on.
void RemotePhone::Start(const QUrl& services, net::Dialer& dialer) {
  hosted::Client backend(clock, web, services.toString());
  backend.SignIn("SignInByDevice",
                 Node::Object({{"DeviceId", device.system.id}, {"CreateAccount", true}}),
                 [this](const hosted::Session& session) {
                   record = {.BackendID = session.PlayerId,
                             .NickName = device.system.id,
                             .MaxPing = StaticStrings::maxPing};
                   ticket = session.SessionTicket;
                 },
                 {});
  signed_in = Until([this] { return !ticket.isEmpty(); });
  Deployment deployment;
  deployment.BASE_URL = services.toString() + '/';
  deployment.probe_url = deployment.BASE_URL + "generate_204";
  AddFoundation(scene, device, web, deployment);
  scene.Provide<SignedInPlayer>(*this);
  AddPhoneSession(scene, dialer);
  scene.Start();
}

void RemotePhone::Enter(const RummyGameData& table) {
  // JoinRummy takes no argument, so the table has to be set beforehand.
  scene.Get<GameController>().SetCurrentGameData(table);
  scene.Get<TableEntry>().JoinRummy();
}

bool RemotePhone::Seated() const {
  return Until([this] { return scene.Get<GameController>().isInGame; });
}

// Null while the phone has no table controller. The pointer leads into that controller, so ask
// again after waiting rather than keep it.
const GameState* RemotePhone::State() const {
  const GameManager* table = scene.Get<TableSession>().table();
  return table ? &table->gameState : nullptr;
}

const PlayerState* RemotePhone::Seat() const {
  const GameState* state = State();
  return state ? state->FindSeat(record.BackendID) : nullptr;
}

bool SitDownForTurns(const std::vector<RemotePhone*>& phones, const RummyGameData& table) {
  for (RemotePhone* phone : phones) {
    phone->Enter(table);
    if (!phone->Seated()) return false;
  }
  // Only the first phone's view is awaited; the others may hear of the turns a little later. The
  // list must not be empty.
  return Until([&] { return phones.front()->State()->currentState == TablePhase::Turns; });
}

RemotePhone& DropOnTurn(RemotePhone& one, RemotePhone& other) {
  const QString dropper = one.State()->GetCurrentPlayingPlayerID();
  // Any dropper other than `one` is taken to be `other`, so this suits tables of just these two
  // phones.
  RemotePhone& on_turn = dropper == one.record.BackendID ? one : other;
  on_turn.Player().PlayerDrop(0, dropper, 0);
  return on_turn;
}

bool RoundOver(const RemotePhone& phone) {
  return Until([&] {
    // A missing seat counts as not over yet, and the check also guards the State() call after it.
    return phone.Seat() && phone.Seat()->currentState != SeatState::Playing &&
           phone.State()->currentState != TablePhase::Turns;
  });
}

QUrl Programs::StartServices(int port, const QStringList& more) {
  services_url = Launch(services, "rummy-services",
                        QStringList{"--data-dir", data.filePath("services"), "--port",
                                    QString::number(port), "--rooms-port", "0"} +
                            more);
  return services_url;
}

QUrl Programs::StartServer(bool scripts, const QStringList& more) {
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
  if (scripts) {
    // Single quotes keep paths with spaces whole. The scripts work on the same data directory as
    // the running services.
    const QString program = QCoreApplication::applicationDirPath() + "/rummy-services";
    words << "--local-server"
          << "--script-prefix"
          << QString("'%1' --data-dir '%2' script").arg(program, data.filePath("services"));
  }
  server_url = Launch(server, "rummy", words + more);
  return server_url;
}

double Programs::Chips(const QString& player) {
  const QString line = Operate({"details", player}).section('\n', 0, 0);
  // A first line with "chips 10019.6" gives 10019.6; without a match the capture is empty and the
  // result is 0.
  return QRegularExpression("chips ([0-9.]+)").match(line).captured(1).toDouble();
}

double Programs::Cash(const QString& player) {
  const QString line = Operate({"details", player}).section('\n', 0, 0);
  // Cash is both purses together: "deposits 50, winnings 49.8" gives 99.8.
  const auto found = QRegularExpression("deposits ([0-9.]+), winnings ([0-9.]+)").match(line);
  return found.captured(1).toDouble() + found.captured(2).toDouble();
}

QString Programs::Operate(const QStringList& words) {
  QProcess process;
  process.start(QCoreApplication::applicationDirPath() + "/rummy-services",
                QStringList{"--data-dir", data.filePath("services"), "operator"} + words);
  Finished(process);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

Programs::~Programs() {
  // Ends whatever a failed test left running, before the members are destroyed.
  for (QProcess* program : {&server, &services}) {
    program->kill();
    program->waitForFinished();
  }
}

bool Programs::StopBoth() {
  bool clean = true;
  for (QProcess* program : {&server, &services}) {
    if (program->state() == QProcess::NotRunning) continue;
    program->terminate();
    // Finished stands first so that the wait happens even when `clean` is already false; exit
    // status and code mean something only after it.
    clean = Finished(*program) && clean && program->exitStatus() == QProcess::NormalExit &&
            program->exitCode() == 0;
  }
  return clean;
}

}  // namespace rummy::test
