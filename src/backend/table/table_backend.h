// All that the table server asks of the backend: who a phone is, the money of its tables and the
// records of its matches. Money and records take one of two roads, cloud functions or scripts.
#pragma once

#include "backend/backend_manager.h"
#include "backend/table/backend_scripts.h"
#include "backend/table/money_queue.h"
#include "backend/table/open_matches.h"
#include "platform/engine/scene_singleton.h"

namespace rummy {

struct SessionVerdict {
  enum class Outcome { Verified, Refused, Unreachable };

  Outcome outcome = Outcome::Unreachable;
  QString playerID;
  QString NickName;
  double GoldVal = 0;
  double SilverVal = 0;
};

// Needs the scene's `BackendManager` and `CurrentPlayer`, and on the script road a `ScriptRunner`.
// Every failure is logged with its player, amount and token.
class TableBackend : public engine::SceneSingleton<TableBackend> {
 public:
  struct Settings {
    bool isLocalServer = false;  // Takes the script road.
    ScriptCommands scripts;
    QString creator_id = "table-server";
    // Where the matches that are open are kept for the next run; empty keeps none.
    QString open_matches_file;
    // A script still running after this many seconds is ended and counts as unanswered.
    double script_seconds = 30;
  };

  TableBackend(engine::Scene& scene, const Settings& settings);

  const bool isLocalServer;

  // Says whose session a phone's `PlayerTicket` is. A banned player is refused.
  void VerifySession(const QString& ticket, ResultAction<const SessionVerdict&> done);

  // One player's operations are applied in order, each exactly once, and are repeated until the
  // backend answers. `onRefused` runs, always later, when it says no; on the script road also when
  // a script leaves a debit unconfirmed, which is then given back if a repeat finds it taken.
  void SubtractFromCoinsOpponent(double value, const MatchSeat& seat, FailureAction onRefused = {},
                                 SuccessAction onApplied = {});
  void AddToCoinsOpponent(double value, const MatchSeat& seat, FailureAction onRefused = {});
  void AddWinningAmountOpponent(double value, double spendAmount, const MatchSeat& seat,
                                FailureAction onRefused = {});
  void UpdateMatchDetailsStatics(double winAmount, double spendAmount, const MatchSeat& seat);

  void MatchCreateECS(const RummyGameData& table, bool hasBot, OnMatchCreated successAction,
                      SuccessAction failureAction);
  void AddMatchPlayersECS(const QString& token, const QStringList& playerList);
  void SetMatchLogs(const QString& matchToken, const QString& action, const QString& actionBody,
                    bool hasBot, int round, SuccessAction successAction = {},
                    FailureAction failureAction = {});
  // Script road only. Gives what the script printed, unchanged.
  void GetABotECS(double pot, const QString& gameName, const QStringList& botList,
                  ResultAction<const QString&> success);

  // Tells the services which matches the run before left open, so that their entries go back;
  // repeated until they have heard of every one. Waits for a run that is still stopping to end.
  void ReleaseEarlierMatches() { tasks().Start(ReleaseEarlier()); }

  // For a clean shutdown: a call once every money operation has been answered.
  void WhenSettled(SuccessAction action) { queue_.WhenEmpty(std::move(action)); }
  // Logs what is still unanswered, for the operator to settle by hand.
  void LogUnanswered() const { queue_.LogUnanswered(); }

 private:
  engine::Routine ReleaseEarlier();
  void Release(const QStringList& tokens, ResultAction<bool> done);
  void Submit(const QString& what, double amount, const MatchSeat& seat,
              MoneyQueue::Operation operation);

  BackendManager& backend_;
  BackendScripts scripts_;
  MoneyQueue queue_;
  OpenMatches open_matches_;
};

}  // namespace rummy
