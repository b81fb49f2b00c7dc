#include "practice_table/app/practice_controller.h"

#include "platform/device/device.h"
#include "platform/device/system.h"

namespace rummy::practice {

PracticeController::PracticeController(engine::Scene& scene, PracticeSettings settings,
                                       PracticeTable& table, RoomConnection& rooms)
    : Component(scene), settings_(std::move(settings)), table_(table), rooms_(rooms) {}

void PracticeController::UpdatePlayerDetails(const json::Node& data) {
  const json::Node& wallet = data["wallet_info"];
  details_ = {.id = data["id"].Text(),
              .name = data["username"].Text(),
              .email = data["email"].Text(),
              .mobile = data["mobile"].Text(),
              .profilePictureUrl = data["profile_pic"].Text(),
              .funChip = wallet["fun_chips"].Number(),
              .totalCashBalance = wallet["total_cash_balance"].Number()};
  me_ = {.playerID = details_.id,
         .playerName = details_.name,
         .profilePicURL = details_.profilePictureUrl,
         .gold = details_.funChip,
         .silver = details_.funChip,
         .money = details_.funChip};
  table_.SetPlayer(me_);
  Q_EMIT PlayerChanged();
}

void PracticeController::SetPlayerData() {
  engine::RandomSource& random = scene().random();
  const QString device = scene().Get<device::Device>().system.DeviceId();
  const QString name = "guestUser" + QString::number(random.Range(100, 999));
  const int gold = random.Range(5000, 10000);
  const int chips = random.Range(5000, 10000);
  details_ = {.id = device, .name = name, .funChip = static_cast<double>(chips)};
  me_ = {.playerID = device,
         .playerName = name,
         .gold = static_cast<double>(gold),
         .silver = static_cast<double>(chips),
         .money = static_cast<double>(chips)};
  table_.SetPlayer(me_);
  Q_EMIT PlayerChanged();
}

void PracticeController::LogOut() {
  details_ = {};
  Q_EMIT PlayerChanged();
}

}  // namespace rummy::practice
