#include "bots/bot_seating.h"

#include "bots/bot_identity.h"
#include "foundation/log/logger_utils.h"
#include "table_core/state/timings.h"

namespace rummy {
namespace {

constexpr int kShortestWait = 2;
constexpr int kLongestWait = 3;
// So many people make a game by themselves, except in Deals, which needs every seat taken.
constexpr int kEnoughPeople = 3;

}  // namespace

void BotSeating::AddBotIfRequired() {
  wait_.Stop();
  if (!WantsBot()) return;
  wait_ = table_.tasks().Invoke(table_.random().Range(kShortestWait, kLongestWait + 1),
                                [this] { FetchBot(); });
}

bool BotSeating::WantsBot() const {
  const int people = state_.Occupied() - state_.GetBotCountInGame();
  const bool in_time = state_.currentState == TablePhase::Waiting ||
                       (state_.currentState == TablePhase::Countdown &&
                        !table_.HasPassed(timings::kCountdown - timings::kLastSeating));
  return people > 0 && (people < kEnoughPeople || table_.choice.IsDeals()) && in_time &&
         HasRoomForBot() && table_.room.IsOpen();
}

bool BotSeating::HasRoomForBot() const {
  return state_.GetBotCountInGame() < botLimit &&
         state_.Occupied() < table_.choice.CurrentGamePlayerCount;
}

void BotSeating::FetchBot() {
  if (!HasRoomForBot()) return;
  LoggerUtils::Log(table_.scene(), "7");
  state_.hasBot = true;
  if (!script_) return Seat(LocalBot(state_, table_.random()));

  const std::vector<QString> bots = state_.GetBotList();
  script_(table_.choice.Boot(), NameOf(table_.choice.CurrentGameMode), {bots.begin(), bots.end()},
          table_.tasks().Guard([this](const QString& reply) {
            const std::optional<PlayerData> bot = ScriptedBot(reply, state_, table_.random());
            if (bot && HasRoomForBot()) Seat(*bot);
          }));
}

void BotSeating::Seat(const PlayerData& bot) {
  // The room may be holding the free seat for a person who is still on the way to it.
  if (!table_.room.AddBot(bot)) return AddBotIfRequired();
  CheckBotStatus(bot);
}

void BotSeating::CheckBotStatus(const PlayerData& bot) {
  if (state_.FindSeat(bot.playerID)) return;
  seating_.AddPlayersToWaitingList(bot, /*isSpectator=*/false);
  table_.Publish();
}

}  // namespace rummy
