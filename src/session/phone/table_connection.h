// Connects the phone to the table server. Before it asks for a table it proves, step by step, that
// there is a network, an internet, a connection, a player object and a short enough round trip.
#pragma once

#include "session/phone/table_session.h"

namespace rummy {

class TableConnection : public engine::SceneSingleton<TableConnection> {
 public:
  explicit TableConnection(engine::Scene& scene);

  // Searches that lobby; at a table, returns to its room instead.
  void StartGame(int gameType, const QString& lobbyName);
  // Asks for a table at which the player still has a seat.
  void CheckAndConnectTableNetworkForceCheck();
  void Reconnect();

 private:
  enum class Step { Passed, NoNetwork, NoInternet, NoServer, Unmeasured, TooSlow };

  struct Patience {
    double connect_seconds;
    double connect_poll_seconds;
    int latency_samples;
    double sample_pause_seconds = 0;
    // The check for an unfinished game, which logs the probe's answers and the latency limit.
    bool previous_game = false;
  };

  void CheckAndConnect(int gameType, const QString& lobbyName);
  bool BeginAttempt();
  engine::Routine CheckAndConnectTableNetwork(int gameType, QString lobbyName);
  engine::Routine CheckForPreviousGame();
  // Each leaves in `step` how far it came.
  engine::Routine InitializeGame(Patience patience, Step& step);
  engine::Routine CheckInternet(Patience patience, Step& step);
  engine::Routine Connect(Patience patience, Step& step);
  engine::Routine CheckLatency(Patience patience, Step& step);
  void ShowFailure(Step step, const QString& header);

  GameController& app_;
  UIController& pages_;
  net::Client& client_;
  TableSession& session_;
};

}  // namespace rummy
