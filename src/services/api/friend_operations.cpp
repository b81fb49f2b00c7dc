// The friends list and the leaderboards.

#include "services/api/endpoints.h"

namespace rummy::services {
namespace {

using json::Node;

// The services keep no locations, so a request for them adds nothing.
Node PublicProfile(const Call& call, const QString& player) {
  const Account account = call.domain.accounts.Get(player);
  const Node& fields = call.argument["ProfileFields"];
  Node profile = Node::Object({{"PlayerId", player},
                               {"DisplayName", account.display_name},
                               {"AvatarUrl", account.avatar_url}});
  if (fields["LastSignIn"].Bool()) profile.Set("LastSignIn", IsoTime(account.last_sign_in));
  if (fields["Statistics"].Bool()) {
    Node statistics = Node::Object();
    for (const auto& [name, value] : call.domain.data.PublicStatistics(player))
      statistics.Set(name, value);
    profile.Set("Statistics", statistics);
  }
  return profile;
}

std::optional<QString> NamedFriend(const Call& call) {
  Accounts& accounts = call.domain.accounts;
  const Node& named = call.argument;
  const std::optional<QString> id =
      named.Has("FriendUsername")      ? accounts.WithMobile(call.Text("FriendUsername"))
      : named.Has("FriendEmail")       ? accounts.WithEmail(call.Text("FriendEmail"))
      : named.Has("FriendDisplayName") ? accounts.WithDisplayName(call.Text("FriendDisplayName"))
                                       : call.Text("FriendBackendId");
  if (!id || *id == call.caller.id || !accounts.IsPlayer(*id)) return std::nullopt;
  return id;
}

// The friends, then those who ask to be one, so that the player can answer them by their ids.
Node GetFriends(const Call& call) {
  Friends& known = call.domain.friends;
  Node friends = Node::Array();
  for (const QString& id : known.Of(call.caller.id)) {
    friends.Append(PublicProfile(call, id).Set("Request", false));
  }
  for (const QString& id : known.AskingFor(call.caller.id)) {
    friends.Append(PublicProfile(call, id).Set("Request", true));
  }
  return Node::Object({{"Friends", friends}});
}

// Asks; the friendship begins when the other side accepts. The answer is the same whether or not
// anyone has that number, address or name, so it tells nobody who plays here.
Node AddFriend(const Call& call) {
  if (const std::optional<QString> other = NamedFriend(call)) {
    call.domain.friends.Request(call.caller.id, *other);
  }
  return Node::Object({{"Created", false}});
}

Node RemoveFriend(const Call& call) {
  call.domain.friends.Remove(call.caller.id, call.Text("FriendBackendId"));
  return {};
}

Node GetLeaderboard(const Call& call) {
  Friends& friends = call.domain.friends;
  const QString statistic = call.Text("StatisticName");
  if (!PlayerData::IsPublicStatistic(statistic)) throw Refusal{"There is no such leaderboard"};
  const int count = call.argument["MaxResultsCount"].Int().value_or(0);
  Node entries = Node::Array();
  for (const Friends::Rank& rank : call.argument["AmongFriends"].Bool()
                                       ? friends.LeaderboardAround(call.caller.id, statistic, count)
                                       : friends.Leaderboard(statistic, count)) {
    entries.Append(PublicProfile(call, rank.player)
                       .Set("Position", entries.items().size())
                       .Set("Value", rank.value));
  }
  return Node::Object({{"Leaderboard", entries}});
}

}  // namespace

Endpoints FriendOperations() {
  return {
      {"GetFriends", {Access::Player, GetFriends}},
      {"AddFriend", {Access::Player, AddFriend}},
      {"RemoveFriend", {Access::Player, RemoveFriend}},
      {"GetLeaderboard", {Access::Player, GetLeaderboard}},
  };
}

}  // namespace rummy::services
