// The practice app's signed-in state: the player's account record from the web forms or a guest
// profile, their seat identity, and the table that they sit at.
#pragma once

#include "backend/player/web_account.h"
#include "platform/json/node.h"
#include "practice_table/practice_table.h"
#include "practice_table/room_connection.h"
#include "session/game_controller.h"
#include "table_core/state/table_choice.h"

namespace rummy::practice {

// The modes and stakes that a practice app may offer; its one table reads none of them.
struct GameModelModelCollection {
  std::vector<GameModeModel> Data;
};

struct PracticeSettings {
  // Where the old web forms post, without a closing slash.
  QString legacy_api = "http://127.0.0.1:8470";
  // What the registration form sends as its code.
  QString registration_code = "806391";
  // Chips per point at the one table that the app offers.
  int boot_amount = 1000;
};

class PracticeController : public engine::Component {
  Q_OBJECT

 public:
  PracticeController(engine::Scene& scene, PracticeSettings settings, PracticeTable& table,
                     RoomConnection& rooms, WebAccount& account);

  const PracticeSettings& settings() const { return settings_; }
  const PlayerDetails& CurrentPlayerData() const { return account_.CurrentPlayerDetails; }
  const PlayerData& myPlayerData() const { return me_; }
  PracticeTable& gameManagerRummy() { return table_; }
  RoomConnection& rooms() { return rooms_; }

  // The table the player chose.
  GameType CurrentGameType = GameType::ONLINE;
  CashType CurrentAmountType = CashType::SILVER;
  GameMode CurrentGameMode = GameMode::NONE;
  GameTable CurrentGameTable() const { return _GameTable; }
  // A tier or a mode of NONE leaves no stake.
  void SetCurrentGameTable(GameTable tier);
  GameTableModel CurrentGameModelTable;
  // The lobby of the chosen table: mode and tier by name.
  QString LobbyName() const;

  // A private table: the room is named for its code, and is made or joined.
  QString privateRoomName;
  QString privateRoomCode;
  bool IsprivateRoomCreate = false;
  // The private room of the chosen table and code.
  QString PrivateRoomName() const;

  // Which part of the profile is shown.
  int profileControl = 1;
  // Set by a scene that offers more than the one table.
  GameModelModelCollection GameModeModels;

  // The player's switches, on at first.
  bool isSound = true;
  bool isVibrate = true;
  // One vibration, at most one a second.
  void Vibrate();
  void QuitGame() { scene().Quit(); }

  // From a sign-in or registration reply.
  void UpdatePlayerDetails(const json::Node& reply);
  // A guest on this device, with a random name and chips. The services know the guest by an id
  // of its own, which the seat shows; the device id signs the guest in and is shown nowhere.
  void SetPlayerData();
  void LogOut();

 Q_SIGNALS:
  void PlayerChanged();

 private:
  void Seat(double gold);
  void SitAtTable();
  void SignInGuest(const QString& device_id);
  // The services' room token of the player, out of their sign-in reply.
  void SignInToRooms(const json::Node& reply);

  PracticeSettings settings_;
  PracticeTable& table_;
  RoomConnection& rooms_;
  WebAccount& account_;
  PlayerData me_;
  // The services' room token of the signed-in player, which a log-out ends.
  QString room_token_;
  GameTable _GameTable = GameTable::NONE;
  engine::TaskHandle vibration_pause_;
};

}  // namespace rummy::practice
