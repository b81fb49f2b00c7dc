#include "backend/access/match_functions.h"

#include "backend/access/input_checks.h"
#include "foundation/constants/static_strings.h"

namespace rummy {
namespace {

using json::Node;

constexpr auto kGeneral = BackendErrorCode::General_Http_Error;

}  // namespace

void ReportMatchCreated(const Node& reply, const OnMatchCreated& successAction) {
  Notify(successAction, reply["success"]["token"].ToText(), reply["success"]["makeWin"] == 1);
}

QString BackendTimestamp(const engine::Scheduler& clock) {
  return clock.UtcNow().toLocalTime().toString(StaticStrings::DateTimeFormat);
}

void MatchFunctions::GetMatchToken(GameMode MatchType, int subMatchType, CashType cashType,
                                   OnMatchCreated successAction, FailureAction failureAction,
                                   bool isBot) {
  CreateMatch(MatchType, QString::number(subMatchType), cashType, isBot, successAction,
              failureAction);
}

void MatchFunctions::GetMatchToken(GameMode MatchType, CashType cashType,
                                   ResultAction<const QString&> successAction,
                                   FailureAction failureAction, bool isBot) {
  CreateMatch(
      MatchType, "none", cashType, isBot,
      [=](const QString& token, bool) { Notify(successAction, token); }, failureAction);
}

void MatchFunctions::CreateMatch(GameMode mode, const QString& mainGameMode, CashType cashType,
                                 bool isBot, OnMatchCreated successAction,
                                 FailureAction failureAction) {
  if (mode == GameMode::NONE)
    return Notify(failureAction, GeneralError("Match Type cannot be empty"));
  const Node argument = Node::Object({{"MatchType", NameOf(mode)},
                                      {"MainGameMode", mainGameMode},
                                      {"CashType", static_cast<int>(cashType)},
                                      {"MatchDateTime", Now()},
                                      {"isBot", int{isBot}}});
  link_.RunStatusFunction(
      StaticStrings::MatchCreateECS, argument,
      [=](const Node& reply) { ReportMatchCreated(reply, successAction); }, failureAction);
}

void MatchFunctions::SetMatchPlayer(const QString& MatchToken, const QStringList& PlayersInMatch,
                                    SuccessAction successAction, FailureAction failureAction) {
  if (Refuses({CheckGiven(MatchToken, kGeneral, "Match token"),
               FaultIf(PlayersInMatch.isEmpty(), kGeneral, "Players in match cannot be empty")},
              failureAction)) {
    return;
  }
  const Node argument = Node::Object(
      {{"Token", MatchToken}, {"Players", json::ToNode(PlayersInMatch)}, {"DateTime", Now()}});
  link_.RunStatusFunction(StaticStrings::MatchPlayersECS, argument, IgnoringResult(successAction),
                          failureAction);
}

void MatchFunctions::SetMatchLogs(const QString& MatchToken, const QString& Action,
                                  const QString& ActionDetails, int round,
                                  SuccessAction successAction, FailureAction failureAction) {
  if (Refuses(
          {CheckGiven(MatchToken, kGeneral, "Match token"), CheckGiven(Action, kGeneral, "Action"),
           CheckGiven(ActionDetails, kGeneral, "ActionDetails")},
          failureAction)) {
    return;
  }
  const Node argument = Node::Object({{"Token", MatchToken},
                                      {"Action", Action},
                                      {"ActionDetails", ActionDetails},
                                      {"currentRound", round},
                                      {"DateTime", Now()}});
  link_.RunStatusFunction(StaticStrings::MatchLogsECS, argument, IgnoringResult(successAction),
                          failureAction);
}

}  // namespace rummy
