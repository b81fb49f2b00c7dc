/*
 * Builds the player record of a new computer player, either under a locally numbered name or from
 * a script's JSON reply. Both ways check the id against the table first and then share MakeBot,
 * which draws the balances at random.
 */
#include "bots/bot_identity.h"

namespace rummy {
namespace {

constexpr int kAvatars = 9;
constexpr int kLowestBalance = 10'000;
constexpr int kBalanceLimit = 50'000;
constexpr int kOk = 200;
constexpr int kShortestStatus = 20;

PlayerData MakeBot(const QString& id, const QString& name, QString picture, const GameState& state,
                   engine::RandomSource& random) {
  if (picture.trimmed().isEmpty()) picture = QString::number(random.Range(0, kAvatars));
  PlayerData bot{.playerID = id,
                 .playerName = name,
                 .isBot = true,
                 .profilePicURL = picture,
                 .avatarIndex = 1};
  bot.silver = random.Range(kLowestBalance, kBalanceLimit);
  bot.gold = random.Range(kLowestBalance, kBalanceLimit);
  // The stake follows the table: gold where it plays for cash, silver elsewhere.
  bot.money = state.gameController.IsCash() ? bot.gold : bot.silver;
  return bot;
}

}  // namespace

PlayerData LocalBot(const GameState& state, engine::RandomSource& random) {
  // Numbers are reused: with "bot 1" and "bot 3" seated, the next is "bot 2".
  for (int number = 1;; ++number) {
    const QString id = "bot " + QString::number(number);
    if (!state.FindPlayerInGame(id)) return MakeBot(id, id, "", state, random);
  }
}

std::optional<PlayerData> ScriptedBot(const QString& reply, const GameState& state,
                                      engine::RandomSource& random) {
  if (reply.contains("Too Many Requests")) return std::nullopt;
  // A reply that does not parse becomes an empty node, which then fails the code check.
  const json::Node answer = json::Node::Parse(reply).value_or(json::Node());
  const json::Node& status = answer["status"];
  // An empty status such as {} is far below the shortest length and counts as no player.
  if (answer["code"] != kOk || status.ToJson().size() < kShortestStatus) return std::nullopt;

  const QString id = status["player_backend_id"].ToText();
  if (id.isEmpty() || state.FindPlayerInGame(id)) return std::nullopt;
  return MakeBot(id, status["player_name"].ToText().replace(' ', '_'), status["avatar_id"].ToText(),
                 state, random);
}

}  // namespace rummy
