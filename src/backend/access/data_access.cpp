/*
 * Reads and writes player and title data through the backend link, and reshapes the replies. The
 * backend wraps each value in a record, so the free functions flatten these into plain key and
 * value pairs, which the IntoRecord callbacks hand to CurrentPlayer. The fetches differ in where
 * the result goes: some give the caller the raw reply, some the flattened one, and some fill the
 * player's record.
 */
#include "backend/access/data_access.h"

#include "backend/access/input_checks.h"
#include "backend/player/current_player.h"

namespace rummy {
namespace {

using json::Node;

Node KeyRequest(const QStringList& keys) {
  return Node::Object({{"Keys", Node::Array({keys.begin(), keys.end()})}});
}

Node Values(const Node& records) {
  Node flat = Node::Object();
  // {"SilverVal": {"Value": "50"}} becomes {"SilverVal": "50"}; the record's other members are
  // dropped.
  for (const auto& [key, record] : records.members()) flat.Set(key, record["Value"]);
  return flat;
}

}  // namespace

void CopyMembers(const Node& from, std::initializer_list<const char*> keys, Node& to) {
  for (const char* key : keys) {
    // A key missing from the source leaves the target's value as it was, while one that is there
    // overwrites it.
    if (from.Has(key)) to.Set(key, from[key]);
  }
}

Node CleanBackendFromJson(const Node& jsonData) {
  return Values(jsonData["Data"]);
}

Node GetPaymentURLsFromTitleData(Node resultJson, const QString& paymentURLJson) {
  // Text that does not parse as JSON counts as an empty node, so nothing is copied and the given
  // node comes back unchanged. Names outside this list are left out.
  CopyMembers(Node::Parse(paymentURLJson).value_or(Node())["Data"],
              {"PaymentCollectUrl", "PaymentTransactionUrl", "PaymentValidateUrl",
               "PaymentWithdrawUrl", "TermsUrl", "ContactUs", "RefundPolicy", "PrivacyPolicyUrl",
               "FileUploadUrl", "GetOtpUrl", "ValidateOtpUrl"},
              resultJson);
  return resultJson;
}

Node FlattenPlayerData(const Node& combined) {
  Node flat = Values(combined["UserData"]);
  // Copied second so that the read-only values win: with SilverVal "10" in UserData and "50" in
  // UserReadOnlyData, the result holds "50". Other read-only keys are not taken over.
  CopyMembers(Values(combined["UserReadOnlyData"]),
              {"SilverVal", "GoldDepositVal", "GoldWinningVal", "BankDetails", "KYCDetails"}, flat);
  return flat;
}

void DataAccess::UpdatePlayerData(UserDataPermission permission,
                                  const std::map<QString, QString>& playerData,
                                  SuccessAction successAction, FailureAction failureAction) {
  Node data = Node::Object();
  for (const auto& [key, value] : playerData) data.Set(key, value);
  const char* access = permission == UserDataPermission::Public ? "Public" : "Private";
  link_.Call("SetUserData", Node::Object({{"Data", data}, {"Permission", access}}),
             IgnoringResult(successAction), failureAction);
}

void DataAccess::UpdatePlayerProfilePic(const QString& ImageUrl, SuccessAction successAction,
                                        FailureAction failureAction) {
  // When the check refuses, the failure action is Refuses' to handle, and no request is sent.
  if (Refuses({CheckGiven(ImageUrl, BackendErrorCode::EmailId_Empty, "Image Url")}, failureAction))
    return;
  link_.Call("SetAvatarUrl", Node::Object({{"ImageUrl", ImageUrl}}), IgnoringResult(successAction),
             failureAction);
}

void DataAccess::UpdateDisplayName(const QString& name, SuccessAction successAction,
                                   FailureAction failureAction) {
  link_.Call("SetDisplayName", Node::Object({{"DisplayName", name}}), IgnoringResult(successAction),
             failureAction);
}

void DataAccess::FetchTitleData(const QStringList& keys, OnResult successAction,
                                FailureAction failureAction) {
  link_.Call("GetTitleData", KeyRequest(keys), successAction, failureAction);
}

void DataAccess::FetchPlayerData(const QString& backendId, const QStringList& keys,
                                 OnResult successAction, FailureAction failureAction) {
  link_.Call("GetUserData", KeyRequest(keys).Set("PlayerId", backendId), successAction,
             failureAction);
}

void DataAccess::LoadPlayerData(const QStringList& keys, SuccessAction successAction,
                                FailureAction failureAction) {
  // Asks for the signed-in player's own data and stores it in the record before the success action
  // runs.
  FetchPlayerData(link_.session().PlayerId, keys, DataIntoRecord(successAction), failureAction);
}

void DataAccess::FetchPlayerReadOnlyData(const QStringList& keys, FailureAction failureAction) {
  // Without a player's session this does nothing at all, and the failure action is not called
  // either.
  if (link_.session().IsPlayer) FetchPlayerReadOnlyData(keys, IntoRecord(), failureAction);
}

void DataAccess::FetchPlayerReadOnlyData(const QStringList& keys, OnResult onSuccess,
                                         FailureAction failureAction) {
  // The wallet keys go along with each request, so a caller asking for one other key receives up
  // to six values.
  const QStringList wallet = {"SilverVal", "GoldDepositVal", "GoldWinningVal", "GoldBonusVal",
                              "NetWinning"};
  link_.Call(
      "GetReadOnlyData", KeyRequest(wallet + keys),
      [=](const Node& reply) { Notify(onSuccess, CleanBackendFromJson(reply)); }, failureAction);
}

void DataAccess::GetPlayerCombinedInfo(const CombinedInfoRequest& request, OnResult successAction,
                                       FailureAction failureAction) {
  link_.Call("GetCombinedInfo", json::ToNode(request), successAction, failureAction);
}

void DataAccess::GetContactEmailVerifyStatus(ResultAction<bool> successAction,
                                             FailureAction failureAction) {
  const auto onInfo = [=](const Node& info) {
    const Node::Items& addresses = info["PlayerProfile"]["ContactEmails"].items();
    // Only the first address counts, and a player without one is reported as not verified.
    Notify(successAction, !addresses.empty() && addresses.front()["Confirmed"].Bool());
  };
  GetPlayerCombinedInfo({.GetPlayerProfile = true}, onInfo, failureAction);
}

void DataAccess::FetchTitleDataWithCustomIDForSignUp(
    ResultAction<bool, const QString&> onResultAction) {
  // Makes one callback that fits both as a result and as a failure action, and reports false with
  // the given message whatever it receives.
  const auto failWith = [=](const char* message) {
    return IgnoringResult([=] { Notify(onResultAction, false, message); });
  };
  const auto unreadable = failWith("Something went wrong, Please try again later.");
  const auto onTitleData = [=, this](const Node& reply) {
    const Node& urls = reply["Data"]["PaymentUrls"];
    if (urls.IsNull()) return unreadable(reply);
    // PaymentUrls is itself JSON kept as text, hence the second parse. The addresses are in the
    // record before success is reported, so the listener can use them at once.
    IntoRecord()(GetPaymentURLsFromTitleData({}, urls.Text()));
    Notify(onResultAction, true, QString());
  };
  // Title data needs a session and nobody has signed in yet at sign-up, so the game signs in
  // first; the two steps fail with different messages.
  link_.SignInAsGame([=, this] { FetchTitleData({"PaymentUrls"}, onTitleData, unreadable); },
                     failWith("Couldn't connect to server, Please try again later."));
}

void DataAccess::GetCurrentTime(ResultAction<const QDateTime&> successAction,
                                FailureAction failureAction) {
  const auto onTime = [=](const Node& reply) {
    // Text that is not an ISO date gives an invalid QDateTime, which a caller can test with
    // isValid().
    Notify(successAction, QDateTime::fromString(reply["Time"].Text(), Qt::ISODateWithMs));
  };
  link_.Call("GetTime", Node::Object(), onTime, failureAction);
}

void DataAccess::IsServerUnderMaintainence() {
  const auto onTitleData = [this](const Node& reply) {
    const QString flag = reply["Data"]["IsServerUnderMaintenance"].Text().toLower();
    // Accepts "True" as well as "true". A missing or different text leaves the flag as it was.
    if (flag == "true" || flag == "false") isServerUnderMaintainence = flag == "true";
  };
  FetchTitleData({"IsServerUnderMaintenance"}, onTitleData, {});
}

DataAccess::OnResult DataAccess::IntoRecord(SuccessAction onComplete) {
  // The owner is noted when the callback is made, which is before the request leaves for the loads
  // of player data. If another player has signed in by the time the reply comes, the data is not
  // stored, but onComplete still runs.
  return [=, this, owner = link_.session().PlayerId](const Node& flat) {
    if (link_.session().PlayerId == owner)
      link_.scene().Get<CurrentPlayer>().SetPlayerDetailsData(flat);
    Notify(onComplete);
  };
}

DataAccess::OnResult DataAccess::DataIntoRecord(SuccessAction onComplete) {
  // The inner callback is made here and not inside the lambda, so that the owner is the player at
  // the time of the request.
  return [load = IntoRecord(onComplete)](const Node& reply) { load(CleanBackendFromJson(reply)); };
}

}  // namespace rummy
