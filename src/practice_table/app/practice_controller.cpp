#include "practice_table/app/practice_controller.h"

namespace rummy::practice {

PracticeController::PracticeController(engine::Scene& scene, PracticeSettings settings,
                                       PracticeTable& table, RoomConnection& rooms,
                                       WebAccount& account)
    : Component(scene),
      settings_(std::move(settings)),
      table_(table),
      rooms_(rooms),
      account_(account) {}

void PracticeController::UpdatePlayerDetails(const json::Node& reply) {
  account_.UpdatePlayerDetails(reply);
  Seat(account_.CurrentPlayerDetails.funChip);
}

void PracticeController::SetPlayerData() {
  account_.SetPlayerData();
  Seat(scene().random().Range(5000, 10000));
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
  table_.SetPlayer(me_);
  Q_EMIT PlayerChanged();
}

void PracticeController::LogOut() {
  Q_EMIT PlayerChanged();
}

}  // namespace rummy::practice
