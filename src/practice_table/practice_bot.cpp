#include "practice_table/practice_bot.h"

#include "bots/arrangement/sort_card.h"
#include "practice_table/bot_name.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

using engine::Routine;
using engine::Seconds;
using rooms::Target;

constexpr int kLongestName = 6;
constexpr int kShortestName = 4;
// A pick, a look at the hand, and another try if the write is lost.
constexpr int kMostAttempts = 3;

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
    : random_(scene.random()),
      client_(client),
      link_(link),
      seats_(seats),
      rules_(rules),
      probe_(std::move(probe)),
      tasks_(scene.scheduler()) {
  QObject::connect(&seats_, &SeatObjects::BotArrived, &seats_,
                   [this](const PlayerData& bot) { Sit(bot); });
}

void PracticeBot::JoinAfter(double seconds) {
  if (!joining_.IsRunning()) joining_ = tasks_.Start(WaitAlone(seconds));
}

Routine PracticeBot::WaitAlone(double seconds) {
  for (double waited = 0; waited < seconds; ++waited) {
    co_await Seconds(1);
    if (link_.state().currentState != kWaiting) co_return;
  }
  Join();
}

// `hasBot` stays set after the computer player has left: a table that has none sitting gets one.
void PracticeBot::Join() {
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
        seats_.MakeBot(bot);
      }));
}

void PracticeBot::Sit(const PlayerData& data) {
  if (!client_.IsMaster()) return;
  PlayerState bot;
  bot.ResetState();
  bot.playerData = data;
  link_.Publish([bot](GameState& state) {
    if (state.Holds(bot.id())) return false;
    state.waitingPlayers.push_back(bot);
    return true;
  });
}

void PracticeBot::Play(const TurnKey& key) {
  if (played_ == key) return;
  tasks_.Restart(turn_, PlayTurn(key));
  played_ = key;
}

Routine PracticeBot::PlayTurn(TurnKey key) {
  co_await Seconds(1);
  for (int attempt = 0;
       attempt < kMostAttempts && StillTurn(link_.state(), key) && client_.IsMaster(); ++attempt) {
    const GameState& state = link_.state();
    const PlayerState& bot = *state.Seat(key.seat);
    const int wild = state.wildRank();
    if (!state.isTakeCard) {
      // It looks at the closed deck's top card, and takes whichever card leaves it less.
      const bool may_open = state.CanPickOpenCard();
      const int open =
          may_open ? PickValue(bot.Hand(), state.opencard.back(), wild) : kMaxPoints * 10;
      const int closed = state.currentDeck.empty()
                             ? kMaxPoints * 10
                             : PickValue(bot.Hand(), state.currentDeck[0], wild);
      const bool take_open = may_open && open < closed;
      link_.Publish(
          [this, key, take_open](GameState& next) { return rules_.Pick(next, key, take_open); },
          tasks_.Guard([this, key, take_open] {
            const GameState& state = link_.state();
            const CardData& card = state.TakenCard;
            if (take_open) {
              const CardData under = state.opencard.empty() ? CardData{} : state.opencard.back();
              seats_.Call(
                  key.seat, "TakeOpenCard",
                  Arguments({card.rankCard, card.Suit(), under.IsBlank() ? -1 : under.rankCard,
                             under.IsBlank() ? -1 : under.Suit()}),
                  Target::All);
            } else {
              seats_.Call(key.seat, "TakeCloseCard", Arguments({card.rankCard, card.Suit()}),
                          Target::All);
            }
          }));
      co_await Seconds(1);
      continue;
    }
    const ArrangedHand plan = SortCard(bot.Hand(), wild, kPracticeTableStyle);
    // With no choice of its own it gives back what it took.
    const CardData discard = plan.discard.value_or(state.TakenCard);
    GroupList rest = WithoutCard(plan.groups, discard);
    const bool complete = RummyRules::IsValidDeclaredGroup(rest, wild).points == 0;
    engine::Reply<bool> gate;
    probe_(gate.Callback());
    const bool reachable = co_await gate;
    if (!reachable || !StillTurn(link_.state(), key)) {
      co_await Seconds(1);
      continue;
    }
    link_.Publish(
        [this, key, discard, rest, complete](GameState& next) {
          if (!StillTurn(next, key) || !next.isTakeCard) return false;
          PlayerState& seat = *next.Seat(key.seat);
          const CardList hand = seat.Hand();
          if (auto arranged = ArrangeLike(WithCard(rest, discard), hand)) {
            seat.declaredDeck = std::move(*arranged);
          }
          return complete ? rules_.Show(next, key, discard) : rules_.Discard(next, key, discard);
        },
        tasks_.Guard([this, key, discard, complete] {
          if (!complete) {
            seats_.Call(key.seat, "PutCard", Arguments({discard.rankCard, discard.Suit(), 0}),
                        Target::All);
          }
        }));
    co_return;
  }
}

}  // namespace rummy::practice
