/*
 * Builds a JSON argument for each table operation, encodes it and hands the finished command line
 * to the scene's ScriptRunner. Run is the way out for all of them. The four money operations go
 * through RunMoneyScript, which adds the request id and sorts the output into applied, refused or
 * unconfirmed; the match and bot operations judge the output in their own callbacks or leave it
 * unread.
 */
#include "backend/table/backend_scripts.h"

#include "backend/table/script_arguments.h"
#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

using json::Node;

// The services' own word that the operation was not applied because their store was busy.
constexpr int kCodeUnavailable = 503;

}  // namespace

// Base64 text has no spaces or quotes, so JSON of any content stays one word on the command line:
// "{}" becomes "e30=". Going through UTF-8 first keeps characters outside Latin-1.
QString Base64Encode(const QString& plainText) {
  return plainText.toUtf8().toBase64();
}

BackendScripts::BackendScripts(engine::Scene& scene, ScriptCommands commands, QString creatorId)
    : scene_(scene),
      commands_(std::move(commands)),
      creator_id_(std::move(creatorId)),
      tasks_(scene.scheduler()) {}

// The player's field is spelled playerID here and in AddWin but player_id in Add and
// UpdateStatics, so an initialiser cannot be copied between them unchanged.
void BackendScripts::Subtract(double amount, const MatchSeat& seat, const MoneyCall& call) {
  const SubtractAmountFromOpponentECSStruct argument{.cashType = static_cast<int>(seat.cash),
                                                     .playerID = seat.playerID,
                                                     .amount = amount,
                                                     .matchToken = seat.matchToken,
                                                     .isBot = int{seat.hasBot}};
  RunMoneyScript(StaticStrings::SubractAmountFromOpponentECSCommand, json::ToNode(argument), call);
}

void BackendScripts::Add(double amount, const MatchSeat& seat, const MoneyCall& call) {
  const AddAmountToOpponentECSStruct argument{.cashType = static_cast<int>(seat.cash),
                                              .player_id = seat.playerID,
                                              .amount = amount,
                                              .matchToken = seat.matchToken,
                                              .isBot = int{seat.hasBot}};
  RunMoneyScript(StaticStrings::AddAmountToOpponentECSCommand, json::ToNode(argument), call);
}

// Both amounts are sent as given; no net win is worked out here.
void BackendScripts::AddWin(double winAmount, double spentAmount, const MatchSeat& seat,
                            const MoneyCall& call) {
  const AddWinningAmountToOpponentECSStruct argument{.cashType = static_cast<int>(seat.cash),
                                                     .playerID = seat.playerID,
                                                     .winAmount = winAmount,
                                                     .spentAmount = spentAmount,
                                                     .matchToken = seat.matchToken,
                                                     .isBot = int{seat.hasBot}};
  RunMoneyScript(StaticStrings::AddWinningAmountToOpponentECSCommand, json::ToNode(argument), call);
}

// Moves through the money path like the others, with a request id and the same judgement of the
// reply, but its argument leaves out the seat's match token.
void BackendScripts::UpdateStatics(double winAmount, double spendAmount, const MatchSeat& seat,
                                   const MoneyCall& call) {
  const UpdateStaticsECSStruct argument{.player_id = seat.playerID,
                                        .cashType = static_cast<int>(seat.cash),
                                        .winAmount = winAmount,
                                        .spendAmount = spendAmount,
                                        .isBot = int{seat.hasBot}};
  RunMoneyScript(StaticStrings::UpdateStaticesECSCommand, json::ToNode(argument), call);
}

// The mode's name fills both match_type and game_type. The reply decides the outcome: text that is
// not JSON becomes an empty node and ends in failureAction, which is told no reason.
void BackendScripts::MatchCreate(const RummyGameData& table, bool hasBot,
                                 OnMatchCreated successAction, SuccessAction failureAction) {
  const QString mode = NameOf(table.CurrentGameMode);
  const MatchCreateECStruct argument{.created_by = creator_id_,
                                     .match_type = mode,
                                     .match_date_time = Now(),
                                     .game_type = mode,
                                     .cash_type = static_cast<int>(table.CurrentAmountType),
                                     .poolPoint = table.poolPoint,
                                     .isBot = int{hasBot}};
  Run(StaticStrings::MatchCreateECSCommand, json::ToNode(argument),
      [=, this](const ScriptOutput& output) {
        LoggerUtils::LogError(scene_, output.text);
        const Node reply = Node::Parse(output.text).value_or(Node());
        if (IsCode200(reply)) return ReportMatchCreated(reply, successAction);
        Notify(failureAction);
      });
}

void BackendScripts::MatchPlayer(const QString& token, const QStringList& players) {
  const MatchPlayersECStruct argument{
      .created_by = creator_id_, .token = token, .players = players, .date_time = Now()};
  Run(StaticStrings::MatchPlayersECSCommand, json::ToNode(argument));
}

// The time is taken when the call is made, not when the script runs. No callback is passed, as in
// MatchPlayer, so the caller does not learn the outcome.
void BackendScripts::MatchLogs(const QString& token, const QString& action,
                               const QString& actionBody, bool hasBot, int round) {
  const MatchLogsECSStruct argument{.created_by = creator_id_,
                                    .token = token,
                                    .action = action,
                                    .action_body = actionBody,
                                    .date_time = Now(),
                                    .isBot = int{hasBot},
                                    .currentRound = round};
  Run(StaticStrings::MatchLogECSCommand, json::ToNode(argument));
}

// True needs both a successful exit and code 200; output that cannot be parsed gives false.
void BackendScripts::ReleaseMatches(const QStringList& tokens, ResultAction<bool> done) {
  Run(StaticStrings::ReleaseMatchesECSCommand, Node::Object({{"tokens", json::ToNode(tokens)}}),
      [=](const ScriptOutput& output) {
        Notify(done, output.succeeded && IsCode200(Node::Parse(output.text).value_or(Node())));
      });
}

// The output's text is passed on unparsed and without the exit result, so the receiver has to
// interpret it.
void BackendScripts::GetABot(double pot, const QString& gameName, const QStringList& botList,
                             ResultAction<const QString&> onOutput) {
  const GetABotECStruct argument{.potLimit = pot, .gameName = gameName, .botListInGame = botList};
  Run(StaticStrings::GetABotECSCommand, json::ToNode(argument),
      [onOutput](const ScriptOutput& output) { Notify(onOutput, output.text); });
}

// The line is the script's command, one space and the encoded argument. The callback is captured
// by copy, since the script's output may come after the caller has returned.
void BackendScripts::Run(const QString& script, const Node& argument,
                         ResultAction<const ScriptOutput&> onOutput) {
  scene_.Get<ScriptRunner>().ExecuteProcessTerminal(
      commands_.Line(script) + ' ' + Base64Encode(argument.ToText()),
      tasks_.Guard([=](const ScriptOutput& output) { Notify(onOutput, output); }));
}

// The request id goes last, after the fields that the operator's scripts have always read.
void BackendScripts::RunMoneyScript(const QString& script, const Node& argument,
                                    const MoneyCall& call) {
  // The argument is const, so the id is added to a copy.
  Node identified = argument;
  identified.Set("requestId", call.requestId);
  Run(script, identified, [=](const ScriptOutput& output) {
    const Node reply = Node::Parse(output.text).value_or(Node());
    // This test must come before the one for 200, since a script that failed to exit well proves
    // nothing even if it printed 200. With a good exit, {"code": 200} passes on to success and
    // {"code": 402} to refusal, while {"code": "200"}, which is text, {"code": 503} and plain text
    // all count as unconfirmed.
    if (!output.succeeded || !reply["code"].IsNumber() || reply["code"] == kCodeUnavailable) {
      const QString what = output.succeeded ? "no readable code" : "no success";
      // MoneyQueue repeats an operation on exactly this error code, so another code here would
      // turn an open outcome into a final refusal. The output is cut to 200 characters to keep the
      // message short.
      return Notify(call.failureAction,
                    BackendControllerError{static_cast<int>(hosted::ErrorCode::Unavailable),
                                           "Unconfirmed, " + what + ": " + output.text.left(200)});
    }
    // What is left is a numeric code other than 503, hence a real answer: anything but 200 is a
    // refusal, with its error built from the reply.
    if (!IsCode200(reply)) return Notify(call.failureAction, ErrorOfReply(reply, "message"));
    Notify(call.successAction);
  });
}

}  // namespace rummy
