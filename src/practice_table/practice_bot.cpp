#include "practice_table/practice_bot.h"

#include "bots/arrangement/sort_card.h"
#include "foundation/log/logger_utils.h"
#include "practice_table/bot_name.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

using engine::Routine;
using engine::Seconds;
using rooms::Target;

constexpr int kLongestName = 6;
constexpr int kShortestName = 4;
// The computer player's turn is looked at again this often, and a run that has not taken its
// card within the guard may be started again.
constexpr double kCheckBotTurnSeconds = 9;
constexpr double kRunGuardSeconds = 8;
// Each plan is weighed, and the move waits a second before it is made.
constexpr double kPlanSeconds = 0.1;
constexpr double kBeforeMoveSeconds = 1;

// The suit as the table's log names it.
QString SuitOf(const CardData& card) {
  static const QStringList kNames = {"None", "Clubs", "Diamonds", "Hearts", "Spade", "Joker"};
  return kNames.value(card.Suit());
}

bool HasBotSeat(const GameState& state) {
  const auto bot = [](const PlayerState& seat) { return seat.playerData.isBot; };
  return std::ranges::any_of(state.players, bot) || std::ranges::any_of(state.waitingPlayers, bot);
}

}  // namespace

int PickValue(CardList hand, const CardData& candidate, int wild_rank) {
  hand.push_back(candidate);
  const ArrangedHand plan = SortCard(std::move(hand), wild_rank, kPracticeTableStyle);
  return plan.points - (plan.discard ? plan.discard->FaceValue() : 0);
}

PracticeBot::PracticeBot(engine::Scene& scene, rooms::Client& client, StateLink& link,
                         SeatObjects& seats, const RoundRules& rules, ConnectivityProbe probe)
    : scene_(scene),
      random_(scene.random()),
      client_(client),
      link_(link),
      seats_(seats),
      rules_(rules),
      probe_(std::move(probe)),
      tasks_(scene.scheduler()) {
  QObject::connect(&seats_, &SeatObjects::BotArrived, &seats_,
                   [this](const PlayerData& bot) { CheckBotStatus(bot); });
}

void PracticeBot::AddBotIfNeeded(double seconds) {
  if (!joining_.IsRunning()) joining_ = tasks_.Start(AddBotIfRequired(seconds));
}

Routine PracticeBot::AddBotIfRequired(double seconds) {
  for (double waited = 0; waited < seconds; ++waited) {
    co_await Seconds(1);
    if (link_.state().currentState != kWaiting) co_return;
  }
  AddBot();
}

// `hasBot` stays set after the computer player has left: a table that has none sitting gets one.
void PracticeBot::AddBot() {
  if (!client_.IsMaster() || seats_.HasBot() || HasBotSeat(link_.state())) return;
  link_.Publish(
      [](GameState& state) {
        if (HasBotSeat(state)) return false;
        state.hasBot = true;
        state.botCount += 1;
        return true;
      },
      tasks_.Guard([this] {
        PlayerData bot;
        bot.playerID = "botId" + QString::number(link_.state().botCount);
        bot.playerName = GenerateName(random_, random_.Range(kShortestName, kLongestName + 1));
        bot.isBot = true;
        bot.profilePicURL = QString::number(random_.Range(0, 9));
        bot.avatarIndex = 1;
        bot.silver = bot.money = random_.Range(9000, 10000);
        Log("Bot add");
        seats_.MakeBot(bot);
      }));
}

void PracticeBot::CheckBotStatus(const PlayerData& data) {
  if (!client_.IsMaster()) return;
  if (link_.state().Seat(data.playerID)) {
    return LoggerUtils::LogError(scene_, "Already in game. Rejoining");
  }
  PlayerState bot;
  bot.ResetState();
  bot.playerData = data;
  link_.Publish([bot](GameState& state) {
    if (state.Holds(bot.id())) return false;
    state.waitingPlayers.push_back(bot);
    return true;
  });
}

void PracticeBot::CheckBotTurn() {
  check_.Stop();
  const GameState& state = link_.state();
  const PlayerState* on_turn = state.OnTurn();
  // The computer player plays through its object: without one here, it does not play.
  if (!client_.IsMaster() || state.currentState != kTurns || !on_turn ||
      !on_turn->playerData.isBot || !GetCurrentPlayingPlayerNetworked(state, seats_)) {
    return;
  }
  SetBotAction({on_turn->id(), on_turn->myTurnTime});
  check_ = tasks_.Invoke(kCheckBotTurnSeconds, [this] { CheckBotTurn(); });
}

void PracticeBot::SetBotAction(const TurnKey& key) {
  if (turn_ != key) {
    turn_ = key;
    isTurnCompleted = true;
  }
  // A run under way is left to finish, unless it has hung for longer than a run takes.
  if (!isTurnCompleted && client_.Time() <= cardTakenTime + kRunGuardSeconds) return;
  cardTakenTime = client_.Time();
  isTurnCompleted = false;
  tasks_.Restart(run_, BotActivities(key));
}

void PracticeBot::Log(const QString& line) const {
  LoggerUtils::Log(scene_, line, LogLevel::Verbose);
}

Routine PracticeBot::BotActivities(TurnKey key) {
  const GameState& state = link_.state();
  if (!StillTurn(state, key)) co_return;
  const int wild = state.wildRank();
  if (!state.isTakeCard) {
    // It looks at the closed deck's top card, and takes whichever card leaves it less.
    const CardList hand = state.Seat(key.seat)->Hand();
    const bool may_open = state.CanPickOpenCard();
    const int open = may_open ? PickValue(hand, state.opencard.back(), wild) : kMaxPoints * 10;
    co_await Seconds(kPlanSeconds);
    const int closed =
        state.currentDeck.empty() ? kMaxPoints * 10 : PickValue(hand, state.currentDeck[0], wild);
    co_await Seconds(kPlanSeconds);
    co_await Seconds(kBeforeMoveSeconds);
    if (!StillTurn(state, key) || state.isTakeCard) co_return;
    const bool take_open = may_open && open < closed;
    link_.Publish(
        [this, key, take_open](GameState& next) { return rules_.Pick(next, key, take_open); },
        tasks_.Guard([this, key, take_open] {
          const GameState& state = link_.state();
          const CardData& card = state.TakenCard;
          if (take_open) {
            // The card that the pile holds next after the one that comes to light.
            const CardData next = state.opencard.empty() ? CardData{} : state.GetNextOpenCard();
            seats_.Call(key.seat, "TakeOpenCard",
                        Arguments({card.rankCard, card.Suit(), next.IsBlank() ? -1 : next.rankCard,
                                   next.IsBlank() ? -1 : next.Suit()}),
                        Target::All);
          } else {
            seats_.Call(key.seat, "TakeCloseCard", Arguments({card.rankCard, card.Suit()}),
                        Target::All);
          }
          isTurnCompleted = true;
        }));
    co_return;
  }
  const PlayerState& bot = *state.Seat(key.seat);
  const ArrangedHand plan = SortCard(bot.Hand(), wild, kPracticeTableStyle);
  // With no choice of its own it gives back what it took.
  const CardData discard = plan.discard.value_or(state.TakenCard);
  if (discard.rankCard == 0) {
    LoggerUtils::LogError(
        scene_, "discard card " + SuitOf(discard) + "---" + QString::number(discard.rankCard));
  }
  GroupList rest = WithoutCard(plan.groups, discard);
  const bool complete =
      RummyRules::IsValidDeclaredGroup(rest, wild, LoggerUtils::Listener(scene_, LogLevel::Verbose))
          .points == 0;
  co_await Seconds(kBeforeMoveSeconds);
  engine::Reply<bool> gate;
  probe_(gate.Callback());
  const bool reachable = co_await gate;
  // A gate that stops leaves the turn to the next look, 9 s on.
  if (!reachable || !StillTurn(link_.state(), key)) co_return;
  if (complete) {
    botDeclare(key, discard, rest);
  } else {
    BotDiscard(key, discard, rest);
  }
}

// The groups that the plan made go with the move, so that the result shows them.
void PracticeBot::Finish(const TurnKey& key, const CardData& discard, const GroupList& rest,
                         bool show, engine::Action accepted) {
  link_.Publish(
      [this, key, discard, rest, show](GameState& next) {
        if (!StillTurn(next, key) || !next.isTakeCard) return false;
        PlayerState& seat = *next.Seat(key.seat);
        const CardList hand = seat.Hand();
        if (auto arranged = ArrangeLike(WithCard(rest, discard), hand)) {
          seat.declaredDeck = std::move(*arranged);
        }
        return show ? rules_.Show(next, key, discard) : rules_.Discard(next, key, discard);
      },
      std::move(accepted));
}

void PracticeBot::BotDiscard(const TurnKey& key, const CardData& discard, const GroupList& rest) {
  Finish(key, discard, rest, false, tasks_.Guard([this, key, discard] {
    Log(SuitOf(discard) + "-----" + QString::number(discard.rankCard));
    LoggerUtils::LogError(scene_, "isTakecard false");
    seats_.Call(key.seat, "PutCard", Arguments({discard.rankCard, discard.Suit(), 0}), Target::All);
    check_.Stop();
  }));
}

void PracticeBot::botDeclare(const TurnKey& key, const CardData& discard, const GroupList& rest) {
  Finish(key, discard, rest, true, {});
}

}  // namespace rummy::practice
