#include "bots/bot_behaviour.h"

#include "bots/arrangement/sort_card.h"
#include "foundation/log/logger_utils.h"
#include "table_core/connectivity_probe.h"
#include "table_core/server/arrangement.h"

namespace rummy {
namespace {

constexpr double kShortestThought = 1;
constexpr double kLongestThought = 3;
constexpr double kPauseAfterPick = 3;
// A player that gets to its turn later than this does not stop to think.
constexpr double kLateSeconds = 15;

}  // namespace

using engine::Seconds;

void BotBehaviour::CheckBotTurn() {
  ArrangeDealtHands();
  const PlayerState* seat = table_.state.SeatOnTurn();
  if (!seat) return;
  const std::pair turn(seat->Id(), seat->myTurnTime);
  if (std::exchange(turn_in_play_, turn) == turn) return;
  turn_.Stop();
  if (seat->IsBot()) table_.tasks().Restart(turn_, BotActivities(seat->Id()));
}

// The turn timer may take the turn away during any wait; the moves are refused then.
engine::Routine BotBehaviour::BotActivities(QString playerId) {
  co_await Seconds(ThinkingTime());
  const PlayerState* seat = flow_.turns.SeatToAct(playerId);
  if (!seat || table_.state.isTakeCard) co_return;
  const TurnPlan plan = Plan(*seat);
  Take(playerId, plan.pile);
  TellKeptCards(plan.groups, Log());

  const QByteArray record = json::ToJson(DeclareData{plan.groups, plan.discard});
  while (flow_.turns.SeatToAct(playerId)) {
    co_await Seconds(kPauseAfterPick + ThinkingTime());
    if (flow_.declarations.botDeclare(playerId, plan.discard, plan.groups)) break;

    engine::Reply<bool> probe;
    ProbeConnectivity(table_.scene(), probe.Callback());
    const bool reachable = co_await probe;
    if (reachable && flow_.moves.UpdateSetCardAsDiscardMaster(playerId, plan.discard, record)) {
      LogOpenPile();
      break;
    }
  }
  table_.Publish();
}

TurnPlan BotBehaviour::Plan(const PlayerState& seat) const {
  const GameState& state = table_.state;
  if (table_.Now() - seat.myTurnTime > kLateSeconds) return PickandDropCloseCard(state, seat);
  return PlanTurn(state, seat, table_.isBotWin || state.GetActiveRealPlayerCount() == 0, Log(),
                  card_count_);
}

Slots::Log BotBehaviour::Log() const {
  return LoggerUtils::Listener(table_.scene());
}

void BotBehaviour::LogOpenPile() const {
  QString line = "open card added ";
  for (const CardData& card : table_.state.opencard) {
    line += QString::number(card.rankCard) + " : " + SuitName(card.suitCard) + "   |  ";
  }
  LoggerUtils::Log(table_.scene(), line);
}

// The seat keeps its groups until the discard, so that a time-out finds them as they were.
void BotBehaviour::Take(const QString& playerId, Pile pile) {
  pile == Pile::Open ? flow_.moves.GetCardFromOpenCardMaster(playerId, {}, {})
                     : flow_.moves.GetCardFromCloseCardMaster(playerId, {}, {});
  table_.Publish();
}

// A dealt hand is one heap; a computer player sorts it as a person would, so that a round that
// ends before its first discard shows its melds, and is charged what they make.
void BotBehaviour::ArrangeDealtHands() {
  const int wild_rank = table_.state.WildRank();
  for (PlayerState& seat : table_.state.players) {
    if (!seat.IsBot() || !seat.IsPlaying() || seat.turnCount > 0) continue;
    const auto melded = [](const GroupCardData& group) { return !group.cardDataArray.empty(); };
    if (std::ranges::count_if(seat.declaredDeck, melded) > 1) continue;
    const Slots::Log log = Log();
    const ArrangedHand sorted = SortCard(seat.Hand(), wild_rank, {}, log, card_count_);
    seat.SetJudgedHand(Rearrange(seat.declaredDeck, sorted.groups, wild_rank, log));
  }
}

double BotBehaviour::ThinkingTime() const {
  return table_.random().Real(kShortestThought, kLongestThought);
}

}  // namespace rummy
