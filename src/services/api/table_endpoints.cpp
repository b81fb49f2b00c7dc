// What the table server asks for. The cloud functions and the scripts do the same things, but
// spell their arguments differently.

#include "platform/http/http.h"
#include "services/api/endpoints.h"

namespace rummy::services {
namespace {

using json::Node;

// Avatar ids run from 0 to 8. There are twelve names, so the ids start again at the tenth: Nisha
// gets 0, as Aarav does.
constexpr int kBotAvatars = 9;
constexpr const char* kBotNames[] = {"Aarav", "Diya",  "Kabir", "Meera", "Rohan", "Tara",
                                     "Ishan", "Anaya", "Dev",   "Nisha", "Arjun", "Leela"};

// "player_id" is used whenever it is present, even beside the other spelling. A call with neither
// is treated as one that lacks "playerID".
QString PlayerOf(const Call& call) {
  return call.Text(call.argument.Has("player_id") ? "player_id" : "playerID");
}

// Names the player, the match and the currency, but no amount. Entries, refunds and wins all build
// their stake here, so the three agree on which stake they mean; a change to one field changes it
// for all of them.
Stake StakeOf(const Call& call, const QString& player) {
  return {player, call.argument["matchToken"].Text(), call.CurrencyOf("cashType")};
}

void TakeEntry(const Call& call, const QString& player) {
  call.domain.table_money.TakeEntry(StakeOf(call, player), call.Amount("amount"));
}

void Refund(const Call& call, const QString& player) {
  call.domain.table_money.Refund(StakeOf(call, player), call.Amount("amount"));
}

// The amount is read from "winAmount", while entries and refunds read "amount".
void PayWin(const Call& call, const QString& player) {
  call.domain.table_money.PayWin(StakeOf(call, player), call.Amount("winAmount"));
}

// Every call counts one game, won when "winAmount" is above 0; a win of 0 therefore counts as a
// game not won. The match token is not read, so nothing here ties the count to a match.
void CountGame(const Call& call, const QString& player) {
  call.domain.table_money.CountGame(player, call.Amount("winAmount") > 0);
}

// The bonus is paid in chips whatever "cashType" says, since that argument is not read.
void GiveSpinBonus(const Call& call, const QString& player) {
  call.domain.rewards.GiveChips(player, call.Amount("amount"), "spin wheel");
}

using PlayerAction = void (*)(const Call&, const QString&);

// The action is a template argument, so each use is a plain function of the shape that the tables
// hold. The player comes from the arguments, and the reply says only that the action went through.
template <PlayerAction kAction>
Node ForNamedPlayer(const Call& call) {
  kAction(call, PlayerOf(call));
  return Succeeded(1);
}

// Like ForNamedPlayer, but the player is call.caller and the reply carries the balances. They are
// read after the action, so they include the change it made.
template <PlayerAction kAction>
Node ForCaller(const Call& call) {
  kAction(call, call.caller.id);
  return Node::Object({{"Data", ValueRecords(call.domain.data.Balances(call.caller.id))}});
}

// `mode` and `currency` are the names of arguments, not their values: the cloud functions and the
// scripts spell them differently. The same holds for the char pointers of the three functions
// below.
Node CreateMatch(const Call& call, const char* mode, const char* currency) {
  const QString token = call.domain.matches.Create(call.Text(mode), call.CurrencyOf(currency),
                                                   call.argument["isBot"] == 1);
  return Succeeded(
      Node::Object({{"token", token}, {"makeWin", call.domain.context.options.make_win ? 1 : 0}}));
}

Node SetPlayers(const Call& call, const char* token, const char* players) {
  call.domain.matches.SetPlayers(call.Text(token), call.argument[players]);
  return Succeeded(1);
}

Node Log(const Call& call, const char* token, const char* action, const char* details) {
  // A missing round, or one that is not a whole number, is logged as round 0.
  call.domain.matches.Log(call.Text(token), call.argument["currentRound"].Int().value_or(0),
                          call.Text(action), call.Text(details));
  return Succeeded(1);
}

// The table server names the matches that it no longer holds, such as those of its run before.
Node ReleaseMatches(const Call& call, const char* tokens) {
  const Node& list = call.argument[tokens];
  if (!list.IsArray()) throw Refusal{QString("\"%1\" must be a list").arg(tokens)};
  // The whole list is read before any pot is returned, so one item that is not a text refuses the
  // call and leaves every match as it was.
  QStringList named;
  for (const Node& token : list.items()) {
    if (!token.IsText()) throw Refusal{QString("\"%1\" must hold texts").arg(tokens)};
    named << token.Text();
  }
  return Succeeded(call.domain.unsettled_pots.Return(named));
}

// Picks the first name that is not seated yet: with Aarav and Diya at the table it gives Kabir
// with avatar 2. Nothing is reserved, so a second call with the same list gets the same bot. Once
// all twelve are seated, no bot is left.
Node GetABot(const Call& call) {
  const Node::Items& seated = call.argument["botListInGame"].items();
  for (int index = 0; const char* name : kBotNames) {
    const QString id = TableMoney::kBotPrefix + QString(name);
    // The index must move on before a seated bot is skipped. That keeps each avatar tied to its
    // name, whoever else is at the table.
    const QString avatar = QString::number(index++ % kBotAvatars);
    if (std::ranges::count(seated, id) > 0) continue;
    return Succeeded(1).Set(
        "status",
        Node::Object({{"player_backend_id", id}, {"player_name", id}, {"avatar_id", avatar}}));
  }
  return Failed(http::kNotFound, "No bot is free");
}

// Gives every entry the access of the table server, so no entry can be left without it. The list
// holds plain function pointers, so a lambda in it must not capture anything. If a name is listed
// twice, the later entry wins.
Endpoints ForTableServer(
    std::initializer_list<std::pair<const char*, Node (*)(const Call&)>> list) {
  Endpoints endpoints;
  for (const auto& [name, run] : list) endpoints[name] = {Access::TableServer, run};
  return endpoints;
}

}  // namespace

Endpoints TableFunctions() {
  return ForTableServer({
      {"SubtractAmountFromOpponentECS", ForNamedPlayer<TakeEntry>},
      {"AddAmountToOpponentECS", ForNamedPlayer<Refund>},
      {"AddWinningAmountOpponentECS", ForNamedPlayer<PayWin>},
      {"UpdateStaticsECS", ForNamedPlayer<CountGame>},
      {"SubtractAmountFromUserECS", ForCaller<TakeEntry>},
      {"AddAmountToUserECS", ForCaller<Refund>},
      {"AddWinningAmountECS", ForCaller<PayWin>},
      {"AddSpinamountECS", ForCaller<GiveSpinBonus>},
      {"MatchCreateECS", [](const Call& c) { return CreateMatch(c, "MatchType", "CashType"); }},
      {"MatchPlayersECS", [](const Call& c) { return SetPlayers(c, "Token", "Players"); }},
      {"MatchLogsECS", [](const Call& c) { return Log(c, "Token", "Action", "ActionDetails"); }},
      {"ReleaseMatchesECS", [](const Call& c) { return ReleaseMatches(c, "Tokens"); }},
  });
}

// Shares its handlers with TableFunctions, with other names and argument spellings. No entry uses
// ForCaller: where a script acts on a player, the arguments must name that player.
Endpoints Scripts() {
  return ForTableServer({
      {"SubtractAmountFromOpponent", ForNamedPlayer<TakeEntry>},
      {"AddAmountToOpponent", ForNamedPlayer<Refund>},
      {"AddWinAmountFromOpponent", ForNamedPlayer<PayWin>},
      {"UpdateStaticsECS", ForNamedPlayer<CountGame>},
      {"MatchCreate", [](const Call& c) { return CreateMatch(c, "match_type", "cash_type"); }},
      {"MatchPlayer", [](const Call& c) { return SetPlayers(c, "token", "players"); }},
      {"MatchLogs", [](const Call& c) { return Log(c, "token", "action", "action_body"); }},
      {"ReleaseMatches", [](const Call& c) { return ReleaseMatches(c, "tokens"); }},
      {"GetABOT", GetABot},
  });
}

}  // namespace rummy::services
