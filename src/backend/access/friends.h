// Friend requests, the friends list and the leaderboards.
#pragma once

#include "backend/access/backend_link.h"

namespace rummy {

// The values index the array of field names in `AddPlayerToFriendsList`, so they must stay
// contiguous from 0, and a new one needs its field name at the same position.
enum class BackendFriendIdType { BackendId = 0, Username = 1, Email = 2, DisplayName = 3 };

class Friends {
 public:
  using OnList = ResultAction<const json::Node::Items&>;

  // Keeps a reference and owns nothing, so the link must outlive this object.
  explicit Friends(BackendLink& link) : link_(link) {}

  // Takes no actions because the outcome is only logged; an empty id does nothing.
  void SendFriendRequestECS(const QString& backendId);
  void ResponseOnFriendRequestECS(const QString& backendId, bool isAccepted);

  // The list is passed by reference out of the reply, so an action that needs it later should copy
  // it.
  void GetFriendsList(bool includeFBFriends, OnList successAction, FailureAction failureAction,
                      bool showLocations = false);
  // Gives true when the friendship is new.
  void AddPlayerToFriendsList(const QString& playerBackendId, ResultAction<bool> successAction,
                              FailureAction failureAction,
                              BackendFriendIdType idType = BackendFriendIdType::BackendId);
  void RemovePlayerFromFriendsList(const QString& playerBackendId, SuccessAction successAction,
                                   FailureAction failureAction);

  // Gives {"Leaderboard": [entry, ...]}.
  void GetLeaderboardData(const QString& statisticName, int maxResultsCount,
                          BackendLink::OnResult successAction, FailureAction failureAction);
  // Gives the entries themselves, without the object around them.
  void GetFriendLeaderboardData(const QString& statisticName, int maxResultsCount,
                                OnList successAction, FailureAction failureAction,
                                bool showLocations = false);

 private:
  void RunLogged(const QString& operation, const QString& function, const QString& backendId);

  BackendLink& link_;
};

}  // namespace rummy
