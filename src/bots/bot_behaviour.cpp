#include "bots/bot_behaviour.h"

#include "bots/arrangement/sort_card.h"
#include "foundation/log/logger_utils.h"
#include "table_core/connectivity_probe.h"
#include "table_core/server/arrangement.h"

namespace rummy {
namespace {

constexpr double kShortestThought = 1;
constexpr double kLongestThought = 3;
constexpr double kPauseBeforeThrow = 1;
// A player that has not taken a card this long after its turn began takes the closed one.
constexpr double kLateSeconds = 15;
constexpr double kCheckAgainSeconds = 6;
// A run younger than this is taken as still at work.
constexpr double kRunAtWorkSeconds = 5;
constexpr double kRetrySeconds = 2;
constexpr int kMostRetries = 5;

}  // namespace

using engine::Seconds;

void BotBehaviour::CheckBotTurn() {
  ArrangeDealtHands();
  if (table_.state.currentState != TablePhase::Turns) return;
  const PlayerState* seat = table_.state.SeatOnTurn();
  if (!seat || !seat->isMyTurn || !seat->IsBot()) return;
  SetBotAction(seat->Id());
  check_again_.Stop();
  check_again_ = table_.tasks().Invoke(kCheckAgainSeconds, [this] { CheckBotTurn(); });
}

void BotBehaviour::SetBotAction(const QString& playerId) {
  const auto on_turn = [&] { return flow_.turns.SeatToAct(playerId) != nullptr; };
  if (!on_turn()) return;
  Bot& bot = bots_[playerId];
  if (!bot.isTurnCompleted && table_.Now() - bot.cardTakenTime <= kRunAtWorkSeconds) {
    if (bot.retryCount > kMostRetries || !on_turn()) return;
    ++bot.retryCount;
    table_.tasks().Invoke(kRetrySeconds, [this, playerId] { SetBotAction(playerId); });
    return;
  }
  bot.cardTakenTime = table_.Now();
  bot.isTurnCompleted = false;
  bot.retryCount = 0;
  table_.tasks().Restart(bot.run, BotActivities(playerId));
}

// The turn timer may take the turn away during any wait; the moves are refused then.
engine::Routine BotBehaviour::BotActivities(QString playerId) {
  co_await Seconds(ThinkingTime());
  const PlayerState* seat = flow_.turns.SeatToAct(playerId);
  if (!seat) co_return;
  Bot& bot = bots_[playerId];
  const bool planned = bot.plan && bot.planned_turn == seat->myTurnTime;
  // Measured as the turn clock shows it, to the precision of a float.
  if (static_cast<float>(table_.Now() - seat->myTurnTime) > kLateSeconds) {
    if (!table_.state.isTakeCard) {
      PickandDropCloseCard(playerId);
      co_return;
    }
    if (!planned) co_return;
    engine::Routine discard = VerifyAndBotDiscard(playerId, *bot.plan);
    co_await discard;
    co_return;
  }
  if (!table_.state.isTakeCard) {
    bot.plan = Plan(*seat);
    bot.planned_turn = seat->myTurnTime;
    table_.discardbot = bot.plan->discard;
    Take(playerId, *bot.plan);
    bot.isTurnCompleted = true;
    co_return;
  }
  if (!planned) co_return;
  TellKeptCards(bot.plan->groups, Log());
  co_await Seconds(kPauseBeforeThrow);
  // The rules have the last word on a hand that the player takes to be complete.
  if (bot.plan->isFinish && VerifyAndBotDeclard(playerId, *bot.plan)) co_return;
  engine::Routine discard = VerifyAndBotDiscard(playerId, *bot.plan);
  co_await discard;
}

// Takes the closed card, which is then the card to throw.
void BotBehaviour::PickandDropCloseCard(const QString& playerId) {
  const PlayerState* seat = flow_.turns.SeatToAct(playerId);
  if (!seat || table_.state.isTakeCard) return;
  Bot& bot = bots_[playerId];
  bot.plan = rummy::PickandDropCloseCard(table_.state, *seat);
  bot.planned_turn = seat->myTurnTime;
  table_.discardbot = bot.plan->discard;
  Take(playerId, *bot.plan);
  bot.isTurnCompleted = true;
}

// Shows when the rules find the planned hand finished.
bool BotBehaviour::VerifyAndBotDeclard(const QString& playerId, const TurnPlan& plan) {
  if (!flow_.turns.SeatToAct(playerId) ||
      !flow_.declarations.botDeclare(playerId, table_.discardbot, plan.groups)) {
    return false;
  }
  TurnEnded(playerId);
  return true;
}

// A throw goes only while the internet answers; otherwise the next run tries again.
engine::Routine BotBehaviour::VerifyAndBotDiscard(QString playerId, TurnPlan plan) {
  if (!flow_.turns.SeatToAct(playerId)) co_return;
  engine::Reply<bool> probe;
  ProbeConnectivity(table_.scene(), probe.Callback());
  if (co_await probe) BotDiscard(playerId, plan);
}

// One throw a turn; a refused one may be tried again.
void BotBehaviour::BotDiscard(const QString& playerId, const TurnPlan& plan) {
  if (std::exchange(table_.isBotDiscard, true)) return;
  const CardData discard = table_.discardbot;
  const QByteArray record = json::ToJson(DeclareData{plan.groups, discard});
  if (!flow_.moves.UpdateSetCardAsDiscardMaster(playerId, discard, record)) {
    table_.isBotDiscard = false;
    return;
  }
  LogOpenPile();
  TurnEnded(playerId);
}

void BotBehaviour::TurnEnded(const QString& playerId) {
  bots_[playerId].plan.reset();
  check_again_.Stop();
  table_.Publish();
}

TurnPlan BotBehaviour::Plan(const PlayerState& seat) const {
  return PlanTurn(table_.state, seat,
                  table_.isBotWin || table_.state.GetActiveRealPlayerCount() == 0, Log(),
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
void BotBehaviour::Take(const QString& playerId, const TurnPlan& plan) {
  plan.pile == Pile::Open ? flow_.moves.GetCardFromOpenCardMaster(playerId, {}, {})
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
    seat.SetJudgedHand(Rearrange(seat.declaredDeck, sorted.groups, wild_rank, log), card_count_);
  }
}

double BotBehaviour::ThinkingTime() const {
  return table_.random().Real(kShortestThought, kLongestThought);
}

}  // namespace rummy
