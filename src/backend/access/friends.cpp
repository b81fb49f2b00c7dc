/*
 * Turns friend and leaderboard operations into single backend calls and hands back the part of the
 * reply that the caller needs. Listing, adding, removing and ranking go through `link_.Call` and
 * report to the caller's two actions. Sending and answering a friend request instead run cloud
 * functions through `RunLogged`, whose outcome reaches the log and no caller. `FriendProfiles` and
 * `Ranking` build the request parts that the operations share, so a change there affects more than
 * one of them.
 */
#include "backend/access/friends.h"

#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

using json::Node;

// Last sign-in and statistics are requested every time; the caller decides just about social
// friends and locations.
Node FriendProfiles(bool includeSocialFriends, bool showLocations) {
  const Node fields =
      Node::Object({{"LastSignIn", true}, {"Statistics", true}, {"Locations", showLocations}});
  return Node::Object({{"IncludeSocialFriends", includeSocialFriends}, {"ProfileFields", fields}});
}

// Takes the request by value, so the caller can pass a const node or `{}` and the two fields go
// onto this function's own parameter.
Node Ranking(Node request, const QString& statisticName, int maxResultsCount) {
  return request.Set("StatisticName", statisticName).Set("MaxResultsCount", maxResultsCount);
}

}  // namespace

void Friends::SendFriendRequestECS(const QString& backendId) {
  RunLogged("SendFriendRequestECS", StaticStrings::SendFriendRequestECS, backendId);
}

void Friends::ResponseOnFriendRequestECS(const QString& backendId, bool isAccepted) {
  RunLogged(
      "ResponseOnFriendRequestECS",
      isAccepted ? StaticStrings::AcceptFriendRequestECS : StaticStrings::RejectFriendRequestECS,
      backendId);
}

void Friends::GetFriendsList(bool includeFBFriends, OnList successAction,
                             FailureAction failureAction, bool showLocations) {
  // Captures `this` to reach the scene's log, so this object must still exist when the reply
  // arrives.
  const auto onReply = [=, this](const Node& reply) {
    LoggerUtils::Log(link_.scene(), reply.ToText());
    Notify(successAction, reply["Friends"].items());
  };
  link_.Call("GetFriends", FriendProfiles(includeFBFriends, showLocations), onReply, failureAction);
}

void Friends::AddPlayerToFriendsList(const QString& playerBackendId,
                                     ResultAction<bool> successAction, FailureAction failureAction,
                                     BackendFriendIdType idType) {
  // The position in this array is the enum's value: `DisplayName` is 3 and picks
  // "FriendDisplayName". `at` throws for a value outside 0 to 3.
  constexpr std::array kFields = {"FriendBackendId", "FriendUsername", "FriendEmail",
                                  "FriendDisplayName"};
  link_.Call(
      "AddFriend", Node::Object({{kFields.at(static_cast<int>(idType)), playerBackendId}}),
      [=](const Node& reply) { Notify(successAction, reply["Created"].Bool()); }, failureAction);
}

void Friends::RemovePlayerFromFriendsList(const QString& playerBackendId,
                                          SuccessAction successAction,
                                          FailureAction failureAction) {
  link_.Call("RemoveFriend", Node::Object({{"FriendBackendId", playerBackendId}}),
             IgnoringResult(successAction), failureAction);
}

void Friends::GetLeaderboardData(const QString& statisticName, int maxResultsCount,
                                 BackendLink::OnResult successAction, FailureAction failureAction) {
  // The reply goes to the caller whole, unlike the friends' version below, which unpacks
  // "Leaderboard" first.
  link_.Call("GetLeaderboard", Ranking({}, statisticName, maxResultsCount), successAction,
             failureAction);
}

void Friends::GetFriendLeaderboardData(const QString& statisticName, int maxResultsCount,
                                       OnList successAction, FailureAction failureAction,
                                       bool showLocations) {
  // Uses the same "GetLeaderboard" operation, narrowed by `AmongFriends`; social friends are
  // included whatever the caller does.
  const Node request = FriendProfiles(true, showLocations).Set("AmongFriends", true);
  link_.Call(
      "GetLeaderboard", Ranking(request, statisticName, maxResultsCount),
      [=](const Node& reply) { Notify(successAction, reply["Leaderboard"].items()); },
      failureAction);
}

void Friends::RunLogged(const QString& operation, const QString& function,
                        const QString& backendId) {
  // An empty id ends here without a call, a log line or a report.
  if (backendId.isEmpty()) return;
  // The operation's name leads each line, so a failed request reads "SendFriendRequestECS:error:"
  // followed by the message.
  const auto log = [=, this](const QString& text) {
    LoggerUtils::Log(link_.scene(), operation + text);
  };
  link_.RunFunction(
      function, Node::Object({{"FriendBackendId", backendId}}),
      [=](const Node& reply) { log(":result:" + reply.ToText()); },
      [=](const BackendControllerError& error) { log(":error:" + error.errorMessage); });
}

}  // namespace rummy
