// Reads and writes of user data, read-only data, title data, statistics and the profile.

#include "services/api/endpoints.h"

namespace rummy::services {
namespace {

using json::Node;

// Without a list of keys, everything.
Texts Selected(const Call& call, Texts texts) {
  const Node::Items& keys = call.argument["Keys"].items();
  if (keys.empty()) return texts;
  // A key that was asked for but is not stored is left out of the answer, not returned empty.
  std::erase_if(texts, [&](const auto& entry) { return !std::ranges::count(keys, entry.first); });
  return texts;
}

// Puts each text directly under its key, as {"a": "1"}, where ValueRecords gives {"a": {"Value":
// "1"}}. Title data uses this form, user and read-only data the other.
Node Plain(const Texts& texts) {
  Node object = Node::Object();
  for (const auto& [key, value] : texts) object.Set(key, value);
  return object;
}

Node Data(Node data) {
  return Node::Object({{"Data", std::move(data)}});
}

Node GetUserData(const Call& call) {
  PlayerData& data = call.domain.data;
  // Without a "PlayerId" the caller's own data is meant. For another player only the public
  // entries are read, whatever keys are asked for.
  const QString player = call.argument["PlayerId"].Text(call.caller.id);
  return Data(ValueRecords(Selected(
      call, player == call.caller.id ? data.UserData(player) : data.PublicUserData(player))));
}

Node SetUserData(const Call& call) {
  // Anything but "Public", a missing permission included, makes the entries private. One
  // permission holds for all the entries of the call.
  const Visibility visibility =
      call.argument["Permission"] == "Public" ? Visibility::Public : Visibility::Private;
  for (const auto& [key, value] : call.argument["Data"].members()) {
    call.domain.data.SetFromPhone(call.caller.id, key.Text(), value.ToText(), visibility);
  }
  return {};
}

Node GetReadOnlyData(const Call& call) {
  // No "PlayerId" is looked at here: the answer is always about the caller.
  return Data(ValueRecords(Selected(call, call.domain.data.ReadOnlyData(call.caller.id))));
}

Node GetTitleData(const Call& call) {
  return Data(Plain(Selected(call, call.domain.title.All())));
}

Node ProfileOf(const Account& account) {
  Node addresses = Node::Array();
  // Without a contact address "ContactEmails" is an empty array, not a missing member.
  if (!account.contact_email.isEmpty()) {
    addresses.Append(Node::Object(
        {{"Address", account.contact_email}, {"Confirmed", account.contact_confirmed}}));
  }
  return Node::Object({{"PlayerId", account.id},
                       {"DisplayName", account.display_name},
                       {"AvatarUrl", account.avatar_url},
                       {"ContactEmails", addresses}});
}

// Gives one entry per requested name, in the order asked, so a name asked twice is answered twice.
Node StatisticsOf(const Call& call) {
  Node statistics = Node::Array();
  for (const Node& name : call.argument["StatisticNames"].items()) {
    statistics.Append(Node::Object(
        {{"Name", name}, {"Value", call.domain.data.Statistic(call.caller.id, name.Text())}}));
  }
  return statistics;
}

// Gathers in one answer what would otherwise take several calls. "PlayerStatistics" is always
// there, while each other section appears only when its flag is set. "Keys" is not applied here,
// so every section comes whole.
Node GetCombinedInfo(const Call& call) {
  const Account& account = call.caller;
  const auto wants = [&](const char* section) { return call.argument[section].Bool(); };
  Node info = Node::Object({{"PlayerStatistics", StatisticsOf(call)}});
  if (wants("GetPlayerProfile")) info.Set("PlayerProfile", ProfileOf(account));
  if (wants("GetTitleData")) info.Set("TitleData", Plain(call.domain.title.All()));
  if (wants("GetAccountInfo")) {
    // "Username" is the mobile number; the name shown to others is the profile's "DisplayName".
    info.Set("AccountInfo", Node::Object({{"Email", account.email},
                                          {"Username", account.mobile},
                                          {"Created", IsoTime(account.created)}}));
  }
  if (wants("GetUserData"))
    info.Set("UserData", ValueRecords(call.domain.data.UserData(account.id)));
  if (wants("GetUserReadOnlyData")) {
    info.Set("UserReadOnlyData", ValueRecords(call.domain.data.ReadOnlyData(account.id)));
  }
  return info;
}

Node GetTime(const Call& call) {
  return Node::Object({{"Time", IsoTime(call.domain.context.Now())}});
}

}  // namespace

// The handlers use the caller's id without testing it, because each access level here demands a
// session. Lowering one to Anyone would let an empty id through to them. For the table server,
// GetCombinedInfo describes that server's own account.
Endpoints DataOperations() {
  return {
      {"GetUserData", {Access::Player, GetUserData}},
      {"SetUserData", {Access::Player, SetUserData}},
      {"GetReadOnlyData", {Access::Player, GetReadOnlyData}},
      {"GetTitleData", {Access::AnySession, GetTitleData}},
      {"GetCombinedInfo", {Access::PlayerOrTableServer, GetCombinedInfo}},
      {"GetTime", {Access::PlayerOrTableServer, GetTime}},
  };
}

}  // namespace rummy::services
