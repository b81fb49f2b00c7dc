/*
 * Sends the table server's requests to the scripts or to the cloud functions. `isLocalServer`
 * decides this for money, match records and releases, while session checks go to the cloud link
 * and bot requests to the scripts. Each money method wraps its call in an `attempt` that can be
 * run again, and `Submit` queues it under the player's id; the other requests bypass the queue. A
 * created match is held in `open_matches_` until a win operation for its token ends. At the start
 * of a run, a routine releases the matches that the run before left there.
 */
#include "backend/table/table_backend.h"

#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

// Each call names at most this many, so that it fits a request and a command line.
constexpr int kTokensPerRelease = 200;
// The pause after a failed release starts here and doubles up to the longest one.
constexpr double kFirstPause = 1;
constexpr double kLongestPause = 60;
constexpr double kSecondsBetweenLockTries = 5;

}  // namespace

using json::Node;

TableBackend::TableBackend(engine::Scene& scene, const Settings& settings)
    : SceneSingleton(scene),
      isLocalServer(settings.isLocalServer),
      backend_(scene.Get<BackendManager>()),
      scripts_(scene, settings.scripts, settings.creator_id),
      queue_(scene),
      open_matches_(scene, settings.open_matches_file) {}

void TableBackend::VerifySession(const QString& ticket, ResultAction<const SessionVerdict&> done) {
  // An answer without a true `Valid` is a refusal. It differs from a call that failed, which is
  // reported below.
  const auto onReply = [=](const Node& reply) {
    using enum SessionVerdict::Outcome;
    done({reply["Valid"].Bool() ? Verified : Refused, reply["PlayerId"].Text(),
          reply["DisplayName"].Text(), reply["GoldVal"].Number(), reply["SilverVal"].Number()});
  };
  // A failed call hands over a default verdict, whose outcome is `Unreachable`, so the caller can
  // tell it from a refused ticket.
  backend_.link.Call("VerifySession", Node::Object({{"SessionTicket", ticket}}), onReply,
                     IgnoringResult([=] { done({}); }));
}

void TableBackend::SubtractFromCoinsOpponent(double value, const MatchSeat& seat,
                                             FailureAction onRefused, SuccessAction onApplied) {
  // Captures the amount and the seat by value, because the queue may run it long after this method
  // has returned, and more than once.
  const auto attempt = [=, this](const MoneyCall& call) {
    if (isLocalServer) return scripts_.Subtract(value, seat, call);
    backend_.money.SubtractAmountFromOpponentECS(value, seat.playerID, seat.matchToken,
                                                 int{seat.hasBot}, call, seat.cash);
  };
  MoneyQueue::Operation operation{attempt, onRefused, onApplied};
  if (isLocalServer) {
    // A script that did not confirm the debit leaves it not taken, at once, so that no table waits
    // for it. Its repeats find out whether it was taken after all, and then it is given back.
    auto told = std::make_shared<bool>(false);
    // Both callbacks share `told`, so the caller hears one outcome at most. A second silence or a
    // late refusal finds it set and stays quiet.
    const FailureAction refuse = [=](const BackendControllerError& error) {
      if (!std::exchange(*told, true)) Notify(onRefused, error);
    };
    // A plain no and a missing answer end alike for the caller. On the cloud road `onUnanswered`
    // stays unset, and the caller hears only a refusal or a success.
    operation.onRefused = operation.onUnanswered = refuse;
    operation.onApplied = [=, this] {
      if (!std::exchange(*told, true)) return Notify(onApplied);
      // For example, an entry of 50 goes unanswered and the table is told no; a repeat then finds
      // it taken, and 50 is queued as a refund operation of its own.
      AddToCoinsOpponent(value, seat);
    };
  }
  Submit("entry", value, seat, std::move(operation));
}

void TableBackend::AddToCoinsOpponent(double value, const MatchSeat& seat,
                                      FailureAction onRefused) {
  const auto attempt = [=, this](const MoneyCall& call) {
    if (isLocalServer) return scripts_.Add(value, seat, call);
    backend_.money.AddAmountToOpponentECS(value, seat.playerID, seat.matchToken, int{seat.hasBot},
                                          call, seat.cash);
  };
  Submit("refund", value, seat, {attempt, onRefused});
}

void TableBackend::AddWinningAmountOpponent(double value, double spendAmount, const MatchSeat& seat,
                                            FailureAction onRefused) {
  const auto attempt = [=, this](const MoneyCall& call) {
    if (isLocalServer) return scripts_.AddWin(value, spendAmount, seat, call);
    backend_.money.AddWinningAmountOpponentECS(value, spendAmount, seat.playerID, seat.matchToken,
                                               int{seat.hasBot}, call, seat.cash);
  };
  // However it ends, the match has been paid out, or will never be by this run.
  const auto paid_out = [=, this] { open_matches_.LetGo(seat.matchToken); };
  // No `onUnanswered` is given, so a win still waiting for its answer keeps the match held. If the
  // run ends then, the token is still there for the next run.
  Submit("win", value, seat,
         {attempt,
          [=](const BackendControllerError& error) {
            // Let go before the caller is told, so that the match is no longer held when the
            // caller's own code runs.
            paid_out();
            Notify(onRefused, error);
          },
          paid_out});
}

void TableBackend::UpdateMatchDetailsStatics(double winAmount, double spendAmount,
                                             const MatchSeat& seat) {
  const auto attempt = [=, this](const MoneyCall& call) {
    if (isLocalServer) return scripts_.UpdateStatics(winAmount, spendAmount, seat, call);
    backend_.money.UpdateStaticsECS(winAmount, spendAmount, int{seat.hasBot}, call, seat.cash,
                                    seat.playerID);
  };
  // Has no callbacks, so a refusal is not reported to the caller. It shares the player's queue
  // with the money operations, and its description names only the win amount.
  Submit("statistics", winAmount, seat, {attempt});
}

void TableBackend::MatchCreateECS(const RummyGameData& table, bool hasBot,
                                  OnMatchCreated successAction, SuccessAction failureAction) {
  // Both roads get this wrapper, so the token is held before the caller learns of it and can seat
  // players or take entries.
  const OnMatchCreated created = [=, this](const QString& token, bool makeWin) {
    open_matches_.Hold(token);
    Notify(successAction, token, makeWin);
  };
  if (isLocalServer) return scripts_.MatchCreate(table, hasBot, created, failureAction);
  backend_.matches.GetMatchToken(table.CurrentGameMode, table.CurrentGamePlayerCount,
                                 table.CurrentAmountType, created, IgnoringResult(failureAction),
                                 hasBot);
}

void TableBackend::AddMatchPlayersECS(const QString& token, const QStringList& playerList) {
  if (isLocalServer) return scripts_.MatchPlayer(token, playerList);
  backend_.matches.SetMatchPlayer(token, playerList, {}, {});
}

void TableBackend::SetMatchLogs(const QString& matchToken, const QString& action,
                                const QString& actionBody, bool hasBot, int round,
                                SuccessAction successAction, FailureAction failureAction) {
  // The script road doesn't take the two callbacks, so a caller can't wait for them there. The
  // cloud road takes them but is not sent `hasBot`.
  if (isLocalServer) return scripts_.MatchLogs(matchToken, action, actionBody, hasBot, round);
  backend_.matches.SetMatchLogs(matchToken, action, actionBody, round, successAction,
                                failureAction);
}

void TableBackend::GetABotECS(double pot, const QString& gameName, const QStringList& botList,
                              ResultAction<const QString&> success) {
  scripts_.GetABot(pot, gameName, botList, success);
}

engine::Routine TableBackend::ReleaseEarlier() {
  while (!open_matches_.TryToKeep()) {
    // Without a file there is no lock to wait for and nothing to release. With one, another table
    // server may still have it, so the routine tries again after a pause.
    if (!open_matches_.HasFile()) co_return;
    co_await engine::Seconds(kSecondsBetweenLockTries);
  }
  for (double pause = kFirstPause;;) {
    // Read anew from the front on each pass, so progress depends on `Released` taking the told
    // tokens out. With 450 tokens the batches are 200, 200 and 50.
    const QStringList batch = open_matches_.Earlier().mid(0, kTokensPerRelease);
    if (batch.isEmpty()) co_return;
    // Made afresh on each pass, so that every release is awaited through its own reply.
    engine::Reply<bool> reply;
    Release(batch, reply.Callback());
    if (co_await reply) {
      LoggerUtils::Log(scene(), QString("Released %1 matches of the run before").arg(batch.size()));
      open_matches_.Released(batch);
      continue;
    }
    LoggerUtils::LogError(
        scene(), QString("Will repeat: release of %1 matches of the run before").arg(batch.size()));
    co_await engine::Seconds(pause);
    // Repeated failures wait 1, 2, 4, 8, 16 and 32 seconds, then 60, since 64 is over the limit. A
    // success does not set the pause back.
    pause = std::min(2 * pause, kLongestPause);
  }
}

// Turns success and failure alike into a call of `done`, because the routine that awaits the reply
// would otherwise never go on.
void TableBackend::Release(const QStringList& tokens, ResultAction<bool> done) {
  if (isLocalServer) return scripts_.ReleaseMatches(tokens, done);
  backend_.link.RunStatusFunction(
      StaticStrings::ReleaseMatchesECS, Node::Object({{"Tokens", json::ToNode(tokens)}}),
      [=](const Node&) { Notify(done, true); },
      [=](const BackendControllerError&) { Notify(done, false); });
}

void TableBackend::Submit(const QString& what, double amount, const MatchSeat& seat,
                          MoneyQueue::Operation operation) {
  // Filled by one `arg` call with all five texts, so a percent sign inside an id is not taken for
  // a placeholder. It might read: entry of 50 cash, player p1, match "m1".
  operation.description =
      QString("%1 of %2 %3, player %4, match \"%5\"")
          .arg(what, PlainNumber(amount), seat.cash == CashType::CASH ? "cash" : "chips",
               seat.playerID, seat.matchToken);
  queue_.Add(seat.playerID, std::move(operation));
}

}  // namespace rummy
