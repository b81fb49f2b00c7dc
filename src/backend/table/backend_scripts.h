// The script road: each operation is one shell command with its argument as Base64 of JSON.
#pragma once

#include "backend/access/match_functions.h"
#include "backend/access/money_functions.h"
#include "backend/table/script_runner.h"
#include "foundation/constants/script_commands.h"

namespace rummy {

QString Base64Encode(const QString& plainText);

// A money script has applied its operation only when it exits with code 0 and prints the numeric
// "code" 200, and has refused it when it prints another code. Anything else leaves it unconfirmed,
// which fails with `hosted::ErrorCode::Unavailable`: a repeat with the same request id is then
// safe, since the services apply an operation once.
class BackendScripts {
 public:
  BackendScripts(engine::Scene& scene, ScriptCommands commands, QString creatorId);

  void Subtract(double amount, const MatchSeat& seat, const MoneyCall& call);
  void Add(double amount, const MatchSeat& seat, const MoneyCall& call);
  void AddWin(double winAmount, double spentAmount, const MatchSeat& seat, const MoneyCall& call);
  void UpdateStatics(double winAmount, double spendAmount, const MatchSeat& seat,
                     const MoneyCall& call);

  void MatchCreate(const RummyGameData& table, bool hasBot, OnMatchCreated successAction,
                   SuccessAction failureAction);
  void MatchPlayer(const QString& token, const QStringList& players);
  void MatchLogs(const QString& token, const QString& action, const QString& actionBody,
                 bool hasBot, int round);
  // Gives whether the services took the release.
  void ReleaseMatches(const QStringList& tokens, ResultAction<bool> done);
  void GetABot(double pot, const QString& gameName, const QStringList& botList,
               ResultAction<const QString&> onOutput);

 private:
  void Run(const QString& script, const json::Node& argument,
           ResultAction<const ScriptOutput&> onOutput = {});
  void RunMoneyScript(const QString& script, const json::Node& argument, const MoneyCall& call);
  QString Now() const { return BackendTimestamp(scene_.scheduler()); }

  engine::Scene& scene_;
  ScriptCommands commands_;
  QString creator_id_;
  engine::Tasks tasks_;
};

}  // namespace rummy
