#include "session/phone/table_connection.h"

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
  if (BeginAttempt()) tasks().Start(CheckAndConnectTableNetwork(gameType, lobbyName));
}

void TableConnection::CheckAndConnectTableNetworkForceCheck() {
  if (BeginAttempt()) tasks().Start(CheckForPreviousGame());
}

void TableConnection::Reconnect() {
  app_.currentLobbyName =
      scene().Get<CommonFunctions>().preferences().Get(kLastEnteredRoom).toString();
  app_.isInGame ? StartGame(0, app_.currentLobbyName) : pages_.HideLoading();
}

// Every attempt has a connection of its own, on which the server reads the balances afresh.
bool TableConnection::BeginAttempt() {
  if (std::exchange(app_.isAttemptingToReconnect, true)) {
    pages_.HideLoading();
    return false;
  }
  client_.Shutdown();
  pages_.ShowLoading();
  return true;
}

Routine TableConnection::CheckAndConnectTableNetwork(int gameType, QString lobbyName) {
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
    MatchRequests& requests = session_.requests();
    requests.UpdatePlayerData();
    app_.isForceJoin = false;
    returning ? requests.JoinGame(app_.currentRoomName) : requests.SearchGame(gameType, lobbyName);
  } else if (returning) {
    session_.OfferLobby(step != Step::NoServer);
  } else {
    ShowFailure(step, step <= Step::NoInternet ? "Internet Issue" : "Alert");
    pages_.HideLoading();
  }
}

Routine TableConnection::CheckForPreviousGame() {
  Step step = Step::Passed;
  Routine checks = InitializeGame(
      {.connect_seconds = 5, .connect_poll_seconds = kFrameSeconds, .latency_samples = 1}, step);
  co_await checks;
  app_.isAttemptingToReconnect = false;
  pages_.HideLoading();
  if (step == Step::Passed) {
    app_.isForceJoin = true;
    session_.requests().SearchPreviousGame();
  } else if (step != Step::NoServer) {  // Nobody asked for a table, so that needs no message.
    ShowFailure(step, step == Step::NoNetwork    ? "Alert"
                      : step == Step::NoInternet ? "Internet Issue"
                                                 : "ALERT");
  }
}

Routine TableConnection::InitializeGame(Patience patience, Step& step) {
  Routine stages[] = {CheckInternet(step), Connect(patience, step), CheckLatency(patience, step)};
  for (Routine& stage : stages) {
    co_await stage;
    if (step == Step::Passed) continue;
    client_.Shutdown();
    co_return;
  }
  session_.localPlayer()->CmdPresentSession(scene().Get<SignedInPlayer>().Ticket());
}

Routine TableConnection::CheckInternet(Step& step) {
  const device::System& system = scene().Get<device::Device>().system;
  step = Step::NoNetwork;
  for (int checks = 1; system.Network() == device::Reachability::NotReachable; ++checks) {
    co_await Seconds(kNetworkPauseSeconds);
    if (checks == kNetworkChecks) co_return;
  }
  step = Step::NoInternet;
  for (int probes = 0; probes < kProbes && step != Step::Passed; ++probes) {
    engine::Reply<bool> reachable;
    ProbeConnectivity(scene(), reachable.Callback());
    if (co_await reachable) step = Step::Passed;
  }
}

Routine TableConnection::Connect(Patience patience, Step& step) {
  step = Step::NoServer;
  client_.Connect();
  pages_.Prepare(pages_.rummygame);  // Built while the connection check waits anyway.
  Routine connecting = PollUntil([this] { return client_.IsConnected(); },
                                 patience.connect_poll_seconds, patience.connect_seconds);
  co_await connecting;
  if (!client_.IsConnected()) co_return;

  client_.AddPlayer();
  Routine adding =
      PollUntil([this] { return session_.localPlayer() != nullptr; }, 1, kPlayerObjectSeconds);
  co_await adding;
  if (session_.localPlayer()) step = Step::Passed;
}

Routine TableConnection::CheckLatency(Patience patience, Step& step) {
  Routine measuring = PollUntil([this] { return client_.RoundTrip().has_value(); }, kFrameSeconds,
                                kFirstSampleSeconds);
  co_await measuring;
  for (int sample = 0; sample < patience.latency_samples && client_.RoundTrip(); ++sample) {
    if (session_.GetPing() > scene().Get<SignedInPlayer>().Record().MaxPing) step = Step::TooSlow;
    co_await Seconds(patience.sample_pause_seconds);
  }
  if (!client_.RoundTrip() || !session_.localPlayer()) step = Step::Unmeasured;
}

void TableConnection::ShowFailure(Step step, const QString& header) {
  scene().Get<AlertPopuphandler>().ShowMessage(
      step == Step::TooSlow ? StaticStrings::NetworkIssue : StaticStrings::InternetWarning, header);
}

}  // namespace rummy
