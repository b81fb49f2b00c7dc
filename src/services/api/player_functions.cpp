// The cloud functions that a signed-in player runs.

#include <QVersionNumber>

#include "platform/http/http.h"
#include "services/api/endpoints.h"

namespace rummy::services {
namespace {

using json::Node;

constexpr int kUpdateRequired = 201;

// Version numbers compare part by part as numbers, so 1.9.0 is older than 1.10.0, where a
// comparison of texts would say the opposite. A text with no leading number parses to the null
// version, which counts as older than 1.0.
Node ValidateLogin(const Call& call) {
  const QString oldest = call.domain.title.Get(TitleData::kMinimumVersion);
  if (QVersionNumber::fromString(call.Text("VersionNo")) < QVersionNumber::fromString(oldest)) {
    return Failed(kUpdateRequired, "Update the app to go on");
  }
  // A ban is not a failure here: the call succeeds, with 1 for a banned player and 0 otherwise.
  // The version comes first, so a banned player with an old app is told only to update.
  return Succeeded(call.domain.data.IsBanned(call.caller.id) ? 1 : 0);
}

// The argument is JSON written as a text inside the call's own JSON, so it needs a second parse. A
// text that does not parse becomes a default node, which is handed on; the call does not stop
// here.
Node Embedded(const Call& call, const char* name) {
  return Node::Parse(call.Text(name)).value_or(Node());
}

Node UploadIdentity(const Call& call) {
  call.domain.verification.SubmitIdentity(call.caller.id, Embedded(call, "KYCDetails"));
  return Succeeded(1);
}

Node UploadBank(const Call& call) {
  // When both arguments are sent, "NewBankData" wins; "BankDetails" is read only when the other is
  // null.
  const char* records = call.argument["NewBankData"].IsNull() ? "BankDetails" : "NewBankData";
  call.domain.verification.SubmitBank(call.caller.id, Embedded(call, records));
  return Succeeded(1);
}

Node ClaimDaily(const Call& call) {
  call.domain.rewards.ClaimDaily(call.caller.id, call.argument["isMultipled"].Bool());
  return Succeeded(1);
}

Node CountRewardedVideo(const Call& call) {
  // Counted before the balances are read, so the reply shows them as they stand after the count.
  call.domain.data.AddToStatistic(call.caller.id, "RewardedVideoCount", 1);
  return Node::Object({{"Data", ValueRecords(call.domain.data.Balances(call.caller.id))}});
}

// The player is told why a code was not accepted.
Node RedeemReferral(const Call& call) try {
  // A Refusal leaves this scope before the handler below runs, so the transaction is already gone,
  // uncommitted, when the reply is built. Other exceptions pass on to the caller.
  Transaction transaction(call.domain.context.db);
  call.domain.rewards.RedeemReferral(call.caller.id, call.Text("referral_code"));
  transaction.Commit();
  return Succeeded(1);
} catch (const Refusal& refusal) {
  return Failed(http::kBadRequest, refusal.message);
}

// An account gets all its records when it is created.
Node InitPlayerData(const Call&) {
  return Succeeded(1);
}

Node RequestFriend(const Call& call) {
  // The account is looked up first, so the request is stored with the id of the account found and
  // not with the text that was sent.
  const Account other = call.domain.accounts.GetPlayer(call.Text("FriendBackendId"));
  call.domain.friends.Request(call.caller.id, other.id);
  return Succeeded(1);
}

// The answer is a template argument so that accepting and denying are two plain functions, which
// is what the table below can hold.
template <bool kAccept>
Node AnswerFriend(const Call& call) {
  call.domain.friends.Answer(call.caller.id, call.Text("FriendBackendId"), kAccept);
  return Succeeded(1);
}

}  // namespace

// The handlers read call.caller without testing it, so a new one that does the same needs
// Access::Player in its entry.
Endpoints PlayerFunctions() {
  return {
      {"ValidaPlayerOnLoginECS", {Access::Player, ValidateLogin}},
      {"UploadKYCDetailsECS", {Access::Player, UploadIdentity}},
      {"UploadBankDetailsECS", {Access::Player, UploadBank}},
      {"PlayersDailyClaimECS", {Access::Player, ClaimDaily}},
      {"UpdateRewardStaticsECS", {Access::Player, CountRewardedVideo}},
      {"ValidateReferralCodeECS", {Access::Player, RedeemReferral}},
      {"InitPlayerData", {Access::Player, InitPlayerData}},
      {"SendFriendRequest", {Access::Player, RequestFriend}},
      {"AcceptFriendRequest", {Access::Player, AnswerFriend<true>}},
      {"DenyFriendRequest", {Access::Player, AnswerFriend<false>}},
  };
}

}  // namespace rummy::services
