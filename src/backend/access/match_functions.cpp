/*
 * Records a match in the backend by building one argument per step and running the matching cloud
 * function. A match is created first, and the token from that reply is what the calls for players
 * and log rows must carry. Inputs are checked before anything is sent, and a refusal goes to the
 * same failure action as a failed call. Every argument is stamped with the device's local time
 * through `BackendTimestamp`.
 */
#include "backend/access/match_functions.h"

#include <cstdio>
#include <ctime>

#include "backend/access/input_checks.h"
#include "foundation/constants/static_strings.h"

namespace rummy {
namespace {

using json::Node;

// Shared by the checks below, so a caller can tell their faults apart by the message but not by
// the code.
constexpr auto kGeneral = BackendErrorCode::General_Http_Error;

}  // namespace

// Only a "makeWin" of exactly 1 gives true.
void ReportMatchCreated(const Node& reply, const OnMatchCreated& successAction) {
  Notify(successAction, reply["success"]["token"].ToText(), reply["success"]["makeWin"] == 1);
}

// Local time in `StaticStrings::DateTimeFormat`. Qt's own conversion to local time looks up the
// zone's rules each time, which costs more than the rest of a match-log row.
QString BackendTimestamp(const engine::Scheduler& clock) {
  constexpr qint64 kMilliseconds = 1000;
  const qint64 since_epoch = clock.UtcNow().toMSecsSinceEpoch();
  // Adding a full second before the second remainder keeps the result between 0 and 999 for times
  // before 1970 too. For -1 ms the first remainder is -1, and the result is 999.
  const qint64 milliseconds = (since_epoch % kMilliseconds + kMilliseconds) % kMilliseconds;
  // With the milliseconds taken off, the division is exact and nothing is rounded: -1 ms gives (-1
  // - 999) / 1000 = -1 second.
  const std::time_t seconds = (since_epoch - milliseconds) / kMilliseconds;
  std::tm local{};
  // Fills the caller's own struct, where `localtime` would use a shared one.
  localtime_r(&seconds, &local);
  char text[32];
  // `tm` counts years from 1900 and months from 0, hence the two additions. The fixed widths keep
  // the text at 17 digits for four-digit years: 5 March 2024, 14:07:09.045 gives
  // "20240305140709045".
  const int length = std::snprintf(
      text, sizeof text, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900, local.tm_mon + 1,
      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(milliseconds));
  return QString::fromLatin1(text, length);
}

// The number of seats travels as text in "MainGameMode", so 2 is sent as "2".
void MatchFunctions::GetMatchToken(GameMode MatchType, int subMatchType, CashType cashType,
                                   OnMatchCreated successAction, FailureAction failureAction,
                                   bool isBot) {
  CreateMatch(MatchType, QString::number(subMatchType), cashType, isBot, successAction,
              failureAction);
}

void MatchFunctions::GetMatchToken(GameMode MatchType, CashType cashType,
                                   ResultAction<const QString&> successAction,
                                   FailureAction failureAction, bool isBot) {
  // Without a number of seats the main mode is the word "none", and the second value of the reply
  // is dropped because this caller takes just the token.
  CreateMatch(
      MatchType, "none", cashType, isBot,
      [=](const QString& token, bool) { Notify(successAction, token); }, failureAction);
}

void MatchFunctions::CreateMatch(GameMode mode, const QString& mainGameMode, CashType cashType,
                                 bool isBot, OnMatchCreated successAction,
                                 FailureAction failureAction) {
  // Both overloads pass through here, so neither can create a match without a mode.
  if (mode == GameMode::NONE)
    return Notify(failureAction, GeneralError("Match Type cannot be empty"));
  // The cash type is sent as its enum number, so renumbering that enum would change what the
  // backend receives. `isBot` goes out as 1 or 0, not as a JSON boolean.
  const Node argument = Node::Object({{"MatchType", NameOf(mode)},
                                      {"MainGameMode", mainGameMode},
                                      {"CashType", static_cast<int>(cashType)},
                                      {"MatchDateTime", Now()},
                                      {"isBot", int{isBot}}});
  link_.RunStatusFunction(
      StaticStrings::MatchCreateECS, argument,
      [=](const Node& reply) { ReportMatchCreated(reply, successAction); }, failureAction, true);
}

void MatchFunctions::SetMatchPlayer(const QString& MatchToken, const QStringList& PlayersInMatch,
                                    SuccessAction successAction, FailureAction failureAction) {
  // If both inputs are missing, the caller hears about the token alone.
  if (Refuses({CheckGiven(MatchToken, kGeneral, "Match token"),
               FaultIf(PlayersInMatch.isEmpty(), kGeneral, "Players in match cannot be empty")},
              failureAction)) {
    return;
  }
  const Node argument = Node::Object(
      {{"Token", MatchToken}, {"Players", json::ToNode(PlayersInMatch)}, {"DateTime", Now()}});
  link_.RunStatusFunction(StaticStrings::MatchPlayersECS, argument, IgnoringResult(successAction),
                          failureAction, true);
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
  // "DateTime" is taken when the row is built, so it tells when the action was logged here and not
  // when the backend received it. `round` is passed on unchecked.
  const Node argument = Node::Object({{"Token", MatchToken},
                                      {"Action", Action},
                                      {"ActionDetails", ActionDetails},
                                      {"currentRound", round},
                                      {"DateTime", Now()}});
  link_.RunStatusFunction(StaticStrings::MatchLogsECS, argument, IgnoringResult(successAction),
                          failureAction);
}

}  // namespace rummy
