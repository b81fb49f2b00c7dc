/*
 * Keeps the account record, the seat identity and the room token in step. A sign-in reply or a
 * guest profile goes into the account record first, is copied from there into the seat, and the
 * seat is passed to the table; the token in the services' reply then signs the player in to the
 * rooms. The room connection answers through signals, which write the mode and tier of the joined
 * room back into the table choice. Listeners such as the menu learn of a new player through
 * PlayerChanged.
 */
#include "practice_table/app/practice_controller.h"

#include "foundation/utils/common_functions.h"
#include "platform/device/device.h"
#include "platform/http/form.h"
#include "platform/http/http.h"

namespace rummy::practice {
namespace {

constexpr double kTimeoutSeconds = 20;
constexpr double kVibrationPauseSeconds = 1;
// How the app last signed in, and with which account; a signed-out app keeps neither.
constexpr char kLoginTypeKey[] = "loginType";
constexpr char kEmailKey[] = "email";
constexpr char kPasswordKey[] = "password";

QString TierName(GameTable tier) {
  static const QStringList kNames = {"NONE", "ROOKIE", "PRIMARY", "MIDDLE", "HIGH"};
  // value() gives an empty name for a tier outside the list, where indexing would read past its
  // end.
  return kNames.value(static_cast<int>(tier));
}

}  // namespace

PracticeController::PracticeController(engine::Scene& scene, PracticeSettings settings,
                                       PracticeTable& table, RoomConnection& rooms,
                                       WebAccount& account)
    : Component(scene),
      settings_(std::move(settings)),
      table_(table),
      rooms_(rooms),
      account_(account) {
  // A room joined says which table it is.
  connect(&rooms_, &RoomConnection::EnteredRoom, this, [this] {
    // The mode goes first, because SetCurrentGameTable looks at it when it decides whether to
    // clear the stake. A property that the room lacks leaves the choice as it was.
    if (const auto mode = rooms_.Property("GM").Int()) CurrentGameMode = GameMode(*mode);
    if (const auto tier = rooms_.Property("GT").Int()) SetCurrentGameTable(GameTable(*tier));
  });
  // A full private table: the choice falls back to a public one.
  connect(&rooms_, &RoomConnection::NamedRoomFull, this, [this] {
    if (CurrentGameType != GameType::PRIVATE) return;
    CurrentGameType = GameType::ONLINE;
    privateRoomName.clear();
    privateRoomCode.clear();
  });
}

void PracticeController::UpdatePlayerDetails(const json::Node& reply) {
  account_.UpdatePlayerDetails(reply);
  // Seat copies the account record, so the reply must have been read into it by now.
  Seat(account_.CurrentPlayerDetails.funChip);
  SignInToRooms(reply);
}

void PracticeController::SetPlayerData() {
  account_.SetPlayerData();
  // The device id is taken out of the record before Seat copies it. The guest therefore sits
  // without an id until the reply brings the one that the services chose.
  const QString device_id = std::exchange(account_.CurrentPlayerDetails.id, {});
  // The random amount reaches only the gold of me_. The table gets funChip in its place: with 7300
  // drawn and a funChip of 5000, me_ holds 7300 gold and the seat at the table 5000.
  Seat(scene().random().Range(5000, 10000));
  SignInGuest(device_id);
}

void PracticeController::SignInGuest(const QString& device_id) {
  const http::Form form{{"device_id", device_id}};
  scene().Get<http::Client>().Send(
      http::Post(QUrl(settings_.legacy_api + "/api/guest"), "application/x-www-form-urlencoded",
                 http::EncodeForm(form), kTimeoutSeconds),
      tasks().Guard([this](const http::Response& response) {
        const auto reply = json::Node::Parse(response.body);
        // A failed request, or a reply without an id, leaves the guest seated but not signed in to
        // the rooms.
        if (!response.Answered() || !reply) return;
        const QString id = (*reply)["data"]["id"].Text();
        if (id.isEmpty()) return;
        account_.CurrentPlayerDetails.id = id;
        // Only the id is patched in. Calling Seat again would need the random gold, which is kept
        // nowhere but in me_.
        me_.playerID = id;
        SitAtTable();
        Q_EMIT PlayerChanged();
        SignInToRooms(*reply);
      }));
}

void PracticeController::SignInToRooms(const json::Node& reply) {
  const QString token = reply["room_token"].Text();
  // Without a token in the reply, the earlier token and room sign-in stand.
  if (token.isEmpty()) return;
  room_token_ = token;
  rooms_.SignIn(token);
}

// The seat takes the account's practice chips.
void PracticeController::Seat(double gold) {
  const PlayerDetails& details = account_.CurrentPlayerDetails;
  me_ = {.playerID = details.id,
         .playerName = details.name,
         .profilePicURL = details.profilePictureUrl,
         .gold = gold,
         .silver = details.funChip,
         .money = details.funChip};
  SitAtTable();
  Q_EMIT PlayerChanged();
}

// At the table every purse of the seat holds the practice chips.
void PracticeController::SitAtTable() {
  PlayerData seat = me_;
  seat.gold = account_.CurrentPlayerDetails.funChip;
  table_.SetPlayer(seat);
}

void PracticeController::SetCurrentGameTable(GameTable tier) {
  _GameTable = tier;
  if (tier == GameTable::NONE || CurrentGameMode == GameMode::NONE) CurrentGameModelTable = {};
}

QString PracticeController::LobbyName() const {
  return NameOf(CurrentGameMode) + "_" + TierName(_GameTable);
}

QString PracticeController::PrivateRoomName() const {
  return "Private_" + LobbyName() + "_" + privateRoomCode;
}

void PracticeController::Vibrate() {
  if (!isVibrate || vibration_pause_.IsRunning()) return;
  scene().Get<device::Device>().system.Vibrate();
  // The empty task is there for its handle, which counts as running until the pause is over. Calls
  // in that time are dropped, not queued.
  vibration_pause_ = tasks().Invoke(kVibrationPauseSeconds, [] {});
}

// The record stays until the next sign-in replaces it. The room token ends at the services, so
// that nobody joins a room with it after.
void PracticeController::LogOut() {
  // The exchange empties the token while the form is built, so a second log-out posts nothing. The
  // answer is ignored, and the saved sign-in is cleared whether or not the services reply.
  if (!room_token_.isEmpty()) {
    scene().Get<http::Client>().Send(
        http::Post(QUrl(settings_.legacy_api + "/api/logout"), "application/x-www-form-urlencoded",
                   http::EncodeForm({{"room_token", std::exchange(room_token_, {})}}),
                   kTimeoutSeconds),
        [](const http::Response&) {});
  }
  device::Preferences& saved = scene().Get<CommonFunctions>().preferences();
  saved.Set(kLoginTypeKey, 0);
  saved.Set(kEmailKey, QString());
  saved.Set(kPasswordKey, QString());
  saved.Save();
  Q_EMIT PlayerChanged();
}

}  // namespace rummy::practice
