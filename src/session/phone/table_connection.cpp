/*
 * Brings the phone from no connection to a request for a table. A public call passes BeginAttempt,
 * which admits one attempt at a time, and then starts a routine that awaits the checks of
 * InitializeGame: network and internet, server and player object, then latency. The checks report
 * through one Step variable owned by the calling routine. When they pass, that routine joins the
 * player's room, searches a lobby or looks for a previous game; otherwise it shows a message,
 * offers the lobby or stays quiet.
 */
#include "session/phone/table_connection.h"

#include "foundation/log/logger_utils.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "platform/device/device.h"
#include "platform/net/client.h"
#include "session/game_controller.h"
#include "session/phone/match_requests.h"
#include "session/phone/signed_in_player.h"
#include "table_core/connectivity_probe.h"

namespace rummy {
namespace {

using engine::Routine;
using engine::Seconds;

constexpr int kNetworkChecks = 6;
constexpr double kNetworkPauseSeconds = 0.5;
constexpr int kProbes = 4;
constexpr double kPlayerObjectSeconds = 6;
constexpr double kFirstSampleSeconds = 5;
constexpr double kFrameSeconds = 1.0 / engine::kFramesPerSecond;

// Tests before each pause and once more after the last: a limit of 6 with a pause of 1 gives up to
// seven tests and six pauses. It returns no verdict, so callers test the condition again
// themselves.
Routine PollUntil(std::function<bool()> holds, double pause_seconds, double limit_seconds) {
  for (double waited = 0; !holds() && waited < limit_seconds; waited += pause_seconds) {
    co_await Seconds(pause_seconds);
  }
}

}  // namespace

TableConnection::TableConnection(engine::Scene& scene)
    : SceneSingleton(scene),
      app_(scene.Get<GameController>()),
      pages_(scene.Get<UIController>()),
      client_(scene.Get<net::Client>()),
      session_(scene.Get<TableSession>()) {}

void TableConnection::StartGame(int gameType, const QString& lobbyName) {
  LoggerUtils::Log(scene(), lobbyName);
  LoggerUtils::Log(scene(), "Start Game Called");
  CheckAndConnect(gameType, lobbyName);
}

void TableConnection::CheckAndConnect(int gameType, const QString& lobbyName) {
  if (BeginAttempt()) tasks().Start(CheckAndConnectTableNetwork(gameType, lobbyName));
}

void TableConnection::CheckAndConnectTableNetworkForceCheck() {
  if (BeginAttempt()) tasks().Start(CheckForPreviousGame());
}

void TableConnection::Reconnect() {
  LoggerUtils::Log(scene(), "try to reconnect");
  app_.currentLobbyName =
      scene().Get<CommonFunctions>().preferences().Get(kLastEnteredRoom).toString();
  // The 0 is never used for a search: with isInGame set, the routine joins currentRoomName and
  // reads neither argument.
  app_.isInGame ? CheckAndConnect(0, app_.currentLobbyName) : pages_.HideLoading();
}

// Every attempt has a connection of its own, on which the server reads the balances afresh.
bool TableConnection::BeginAttempt() {
  // Sets the flag and tests its old value in one step. Both routines clear it once their checks
  // have ended; while it stays set, further attempts are turned away.
  if (std::exchange(app_.isAttemptingToReconnect, true)) {
    pages_.HideLoading();
    return false;
  }
  client_.Shutdown();
  pages_.ShowLoading();
  return true;
}

Routine TableConnection::CheckAndConnectTableNetwork(int gameType, QString lobbyName) {
  // Read before the checks, because a removal from the table can clear isInGame while they wait.
  const bool returning = app_.isInGame;
  Step step = Step::Passed;
  Routine checks = InitializeGame({.connect_seconds = 6,
                                   .connect_poll_seconds = 1,
                                   .latency_samples = 3,
                                   .sample_pause_seconds = 0.5},
                                  step);
  co_await checks;
  app_.isAttemptingToReconnect = false;
  if (returning && !app_.isInGame) {  // The player left the table meanwhile.
    client_.Shutdown();
  } else if (step == Step::Passed) {
    LoggerUtils::Log(scene(), "Connected to server1");
    MatchRequests& requests = session_.requests();
    requests.UpdatePlayerData();
    app_.isForceJoin = false;
    returning ? requests.JoinGame(app_.currentRoomName) : requests.SearchGame(gameType, lobbyName);
  } else if (returning) {
    session_.OfferLobby(step != Step::NoServer);
  } else {
    // Passed has been handled above, so this comparison covers NoNetwork and NoInternet; it relies
    // on the order of the enumerators.
    ShowFailure(step, step <= Step::NoInternet ? "Internet Issue" : "Alert");
    pages_.HideLoading();
  }
}

Routine TableConnection::CheckForPreviousGame() {
  Step step = Step::Passed;
  Routine checks = InitializeGame({.connect_seconds = 5,
                                   .connect_poll_seconds = kFrameSeconds,
                                   .latency_samples = 1,
                                   .previous_game = true},
                                  step);
  co_await checks;
  app_.isAttemptingToReconnect = false;
  pages_.HideLoading();
  if (step == Step::Passed) {
    // Marks the join to come as one into a previous game; an ordinary connect or a completed
    // forced join clears it.
    app_.isForceJoin = true;
    session_.requests().SearchPreviousGame();
  } else if (step != Step::NoServer) {  // Nobody asked for a table, so that needs no message.
    ShowFailure(step, step == Step::NoNetwork    ? "Alert"
                      : step == Step::NoInternet ? "Internet Issue"
                                                 : "ALERT");
  }
}

// `patience` is copied into the routine, while `step` refers to a local of the awaiting routine,
// which stays alive until this one ends. The first stage that does not end in Passed closes the
// connection and skips the rest.
Routine TableConnection::InitializeGame(Patience patience, Step& step) {
  Routine stages[] = {CheckInternet(patience, step), Connect(patience, step),
                      CheckLatency(patience, step)};
  for (Routine& stage : stages) {
    co_await stage;
    if (step == Step::Passed) continue;
    client_.Shutdown();
    co_return;
  }
  // CheckLatency ends in Passed only with a player object present, which this dereference relies
  // on. The ticket goes out before the caller sends any request.
  session_.localPlayer()->CmdPresentSession(scene().Get<SignedInPlayer>().Ticket());
}

Routine TableConnection::CheckInternet(Patience patience, Step& step) {
  const device::System& system = scene().Get<device::Device>().system;
  step = Step::NoNetwork;
  // Without a network this logs "check 0" to "check 5", pausing half a second after each, and
  // gives up after three seconds with NoNetwork still in `step`.
  for (int checks = 0; system.Network() == device::Reachability::NotReachable;) {
    LoggerUtils::Log(scene(), "check " + QString::number(checks));
    co_await Seconds(kNetworkPauseSeconds);
    if (++checks == kNetworkChecks) co_return;
  }
  step = Step::NoInternet;
  for (int probes = 0; probes < kProbes && step != Step::Passed; ++probes) {
    engine::Reply<int> answer;
    ProbeStatus(scene(), answer.Callback());
    const int status = co_await answer;
    if (patience.previous_game) {
      LoggerUtils::Log(scene(), "Network Status :: " + QString::number(status));
    }
    if (status == kProbeNoContent) step = Step::Passed;
  }
}

Routine TableConnection::Connect(Patience patience, Step& step) {
  // Set first, so that either way out, no connection or no player object, leaves NoServer behind.
  step = Step::NoServer;
  LoggerUtils::Log(scene(), "Starting Client");
  client_.Connect();
  pages_.Prepare(pages_.rummygame);  // Built while the connection check waits anyway.
  Routine connecting = PollUntil([this] { return client_.IsConnected(); },
                                 patience.connect_poll_seconds, patience.connect_seconds);
  co_await connecting;
  if (!client_.IsConnected()) co_return;

  LoggerUtils::Log(scene(), "Connected to server");
  client_.AddPlayer();
  for (double waited = 0; !session_.localPlayer() && waited < kPlayerObjectSeconds; ++waited) {
    LoggerUtils::Log(scene(), "Connected to server 0");
    co_await Seconds(1);
  }
  if (session_.localPlayer()) step = Step::Passed;
}

Routine TableConnection::CheckLatency(Patience patience, Step& step) {
  Routine measuring = PollUntil([this] { return client_.RoundTrip().has_value(); }, kFrameSeconds,
                                kFirstSampleSeconds);
  co_await measuring;
  const int max_ping = scene().Get<SignedInPlayer>().Record().MaxPing;
  if (patience.previous_game) LoggerUtils::Log(scene(), QString::number(max_ping));
  for (int sample = 0; sample < patience.latency_samples && client_.RoundTrip(); ++sample) {
    const int ping = session_.GetPing();
    LoggerUtils::Log(scene(), "Connected to server Ping :: " + QString::number(ping));
    // One slow sample is enough, as later ones never reset the step: with a limit of 300, pings of
    // 80, 400 and 90 end in TooSlow.
    if (ping > max_ping) step = Step::TooSlow;
    co_await Seconds(patience.sample_pause_seconds);
  }
  // Losing the connection or the player object outweighs TooSlow. This also catches a first sample
  // that never came, when the loop above does not run at all.
  if (!client_.RoundTrip() || !session_.localPlayer()) step = Step::Unmeasured;
}

void TableConnection::ShowFailure(Step step, const QString& header) {
  scene().Get<AlertPopuphandler>().ShowMessage(
      step == Step::TooSlow ? StaticStrings::NetworkIssue : StaticStrings::InternetWarning, header);
}

}  // namespace rummy
