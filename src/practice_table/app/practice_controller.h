// The practice app's signed-in state: the player's account record from the web forms or a guest
// profile, their seat identity, and the table that they sit at.
#pragma once

#include "platform/json/node.h"
#include "practice_table/practice_table.h"
#include "practice_table/room_connection.h"

namespace rummy::practice {

// The old account web API's record of a player.
struct PlayerDetails {
  QString id, name, email, mobile, profilePictureUrl;
  double funChip = 0;
  double totalCashBalance = 0;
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
                     RoomConnection& rooms);

  const PracticeSettings& settings() const { return settings_; }
  const PlayerDetails& CurrentPlayerData() const { return details_; }
  const PlayerData& myPlayerData() const { return me_; }
  PracticeTable& gameManagerRummy() { return table_; }
  RoomConnection& rooms() { return rooms_; }

  // From a sign-in or registration reply's "data".
  void UpdatePlayerDetails(const json::Node& data);
  // A guest on this device, with a random name and chips.
  void SetPlayerData();
  void LogOut();

 Q_SIGNALS:
  void PlayerChanged();

 private:
  PracticeSettings settings_;
  PracticeTable& table_;
  RoomConnection& rooms_;
  PlayerDetails details_;
  PlayerData me_;
};

}  // namespace rummy::practice
