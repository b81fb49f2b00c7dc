/*
 * Chooses the table's one line of text from the phase of the game and the time left in it. Each
 * remaining time is worked out afresh as the phase's start plus its length minus `now`, so the
 * caller has to ask again for the number to count down. `now`, the start time and the timings must
 * share one clock, in seconds.
 */
#include "practice_table/app/table_notice.h"

namespace rummy::practice {
namespace {

// How far into the deal the cut joker is turned up.
constexpr double kJokerNoticeSeconds = 7;
constexpr int kMostSecondsShown = 35;

int Seconds(double seconds) {
  // Drops the fraction and keeps the number in range: 12.9 shows 12, a deadline already passed
  // shows 0, and 50 shows 35.
  return std::clamp(static_cast<int>(seconds), 0, kMostSecondsShown);
}

QString ResultText(const GameState& state, const QString& me, double now,
                   const TableTimings& timings) {
  const PlayerState* mine = state.Seat(me);
  const auto winner = std::ranges::find(state.players, kWinner, &PlayerState::currentState);
  const QString name = winner == state.players.end() ? "" : winner->playerData.playerName;
  // A player without a seat has no `mine` and falls through to the waiting text or the winner's.
  if (mine && mine->IsStillPlaying()) {
    return name + "has Declared \n Group your Card and declare. " +
           QString::number(Seconds(state.gameStartTime + timings.declaration - now)) + " Sec";
  }
  if (std::ranges::any_of(state.players, &PlayerState::IsStillPlaying)) {
    return "Waiting for opponent declared. " +
           QString::number(Seconds(state.gameStartTime + timings.declaration +
                                   timings.declarationGrace - now)) +
           " Sec";
  }
  return name.isEmpty() ? "" : name + " won the game";
}

int CountdownSeconds(const GameState& state, double now, const TableTimings& timings) {
  // The added one rounds a started second up: 4.2 seconds left shows 5. The count therefore stays
  // at 1, not 0, once the time has run out.
  return Seconds(state.gameStartTime + timings.countdown - now) + 1;
}

}  // namespace

QString NewGameText(const GameState& state, double now, const TableTimings& timings) {
  return "New game begins in " + QString::number(CountdownSeconds(state, now, timings)) +
         " seconds";
}

QString NoticeText(const GameState& state, const QString& me, double now,
                   const TableTimings& timings) {
  switch (state.currentState) {
    case kWaiting:
      return "Waiting for players to join";
    case kCountdown:
      return "Game starts in " + QString::number(CountdownSeconds(state, now, timings));
    case kTossAndDeal: {
      const PlayerState* winner = state.TossWinner();
      const double left = state.gameStartTime + timings.toss - now;
      if (left > 0 && winner) {
        return winner->playerData.playerName + " Won the toss. Wait till " +
               QString::number(Seconds(left) + 1) + " sec.";
      }
      // Below zero, `left` counts the time since the toss ended: at -7.5 the joker is announced,
      // at -3 the cards. Without a toss winner the text is about the cards even while the toss
      // time runs.
      return -left >= kJokerNoticeSeconds ? "DEALING JOKER WILDCARD" : "DEALING CARDS";
    }
    case kTurns:
      if (!TurnOf(state, me)) {
        const PlayerState* mine = state.Seat(me);
        // All of these must hold, so a player with no chips who is still in the hand is not told
        // that they are lost.
        const bool broke =
            mine && mine->hasDrop && mine->amountLost > 0 && mine->playerData.money <= 0;
        return broke ? kNoChipsLeft : "";
      }
      return state.isTakeCard ? "Your Turn Discard A Card" : "Your Turn Pick A Card";
    case kResult:
      return ResultText(state, me, now, timings);
    default:
      return "";
  }
}

}  // namespace rummy::practice
