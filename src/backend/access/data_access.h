// Reads and writes of the backend's three stores: user data, read-only data and title data.
#pragma once

#include <QStringList>
#include <map>

#include "backend/access/backend_link.h"

namespace rummy {

enum class UserDataPermission { Private, Public };

// Which sections a combined read brings.
struct CombinedInfoRequest {
  bool GetPlayerProfile = false;
  bool GetTitleData = false;
  bool GetAccountInfo = false;
  bool GetUserData = false;
  bool GetUserReadOnlyData = false;
  std::vector<QString> StatisticNames;

  JSON_FIELDS(GetPlayerProfile, GetTitleData, GetAccountInfo, GetUserData, GetUserReadOnlyData,
              StatisticNames)
};

// Copies those of the members that `from` has.
void CopyMembers(const json::Node& from, std::initializer_list<const char*> keys, json::Node& to);
// {"Data": {key: {"Value": v}}} becomes {key: v}.
json::Node CleanBackendFromJson(const json::Node& jsonData);
// Adds the addresses that the title data "PaymentUrls" hold.
json::Node GetPaymentURLsFromTitleData(json::Node resultJson, const QString& paymentURLJson);
// The user data, balances and verification records of a combined read, as one flat object.
json::Node FlattenPlayerData(const json::Node& combined);

class DataAccess {
 public:
  using OnResult = BackendLink::OnResult;

  explicit DataAccess(BackendLink& link) : link_(link) {}

  void UpdatePlayerData(UserDataPermission permission, const std::map<QString, QString>& playerData,
                        SuccessAction successAction, FailureAction failureAction);
  void UpdatePlayerProfilePic(const QString& ImageUrl, SuccessAction successAction,
                              FailureAction failureAction);
  void UpdateDisplayName(const QString& name, SuccessAction successAction,
                         FailureAction failureAction);

  // Gives {"Data": {key: text}}.
  void FetchTitleData(const QStringList& keys, OnResult successAction, FailureAction failureAction);
  // Gives {"Data": {key: {"Value": text}}}; of another player, only the public keys.
  void FetchPlayerData(const QString& backendId, const QStringList& keys, OnResult successAction,
                       FailureAction failureAction = {});
  // Reads those keys of the signed-in player's user data into the player record.
  void LoadPlayerData(const QStringList& keys, SuccessAction successAction = {},
                      FailureAction failureAction = {});
  // The wallet refresh: loads the balances and `keys` into the player record. Does nothing while
  // no player is signed in.
  void FetchPlayerReadOnlyData(const QStringList& keys = {}, FailureAction failureAction = {});
  // Gives the same values as a flat object and leaves the record alone.
  void FetchPlayerReadOnlyData(const QStringList& keys, OnResult onSuccess,
                               FailureAction failureAction);
  void GetPlayerCombinedInfo(const CombinedInfoRequest& request, OnResult successAction,
                             FailureAction failureAction);

  void GetContactEmailVerifyStatus(ResultAction<bool> successAction, FailureAction failureAction);
  void FetchTitleDataWithCustomIDForSignUp(ResultAction<bool, const QString&> onResultAction);
  void GetCurrentTime(ResultAction<const QDateTime&> successAction, FailureAction failureAction);
  // Sets `isServerUnderMaintainence` from the title data.
  void IsServerUnderMaintainence();
  bool isServerUnderMaintainence = false;

  // An action that loads a flat object into the player record and then runs `onComplete`. It loads
  // nothing when the session has changed since it was made: the values are another account's.
  OnResult IntoRecord(SuccessAction onComplete = {});
  // The same for a reply of the form {"Data": {key: {"Value": v}}}.
  OnResult DataIntoRecord(SuccessAction onComplete = {});

 private:
  BackendLink& link_;
};

}  // namespace rummy
