#include "session/server/admission.h"

#include "backend/player/backend_player_data.h"
#include "foundation/log/logger_utils.h"
#include "platform/net/server.h"
#include "session/server/session_links.h"

namespace rummy {
namespace {

constexpr std::size_t kMostHeldCommands = 8;
// These travel to every phone of the table with each change of the seat. The name is the backend's.
constexpr int kLongestName = 60;
constexpr int kLongestAvatarUrl = 500;
// How long a verified session goes before a command of its link has it asked about again.
constexpr double kRecheckSeconds = 60;

}  // namespace

Admission::Admission(PlayerManager& player, SessionVerifier verify)
    : QObject(&player),
      player_(player),
      links_(player.scene().Find<SessionLinks>()),
      verify_(std::move(verify)) {
  player.CmdPresentSession.Handle(this, &Admission::PresentSession);
  Handle(player.UpdatePlayerData,
         [this](const QByteArray& record, bool /*iscash*/) { UpdatePlayerData(record); });
}

Admission::~Admission() {
  if (links_) links_->Forget(player_);
}

PlayerData Admission::RecordFor(const RummyGameData& table) const {
  PlayerData record = record_;
  record.money = table.IsCash() ? record.gold : record.silver;
  return record;
}

void Admission::PresentSession(const QString& ticket) {
  if (std::exchange(presented_, true)) return;
  // A session that the backend refuses destroys the player, and its connection goes with it.
  player_.scene().Get<net::Server>().SignedIn(player_);
  ticket_ = ticket;
  if (links_) links_->Hold("session " + ticket, player_);
  if (player_.IsDestroyed()) return;
  verify_(ticket, player_.tasks().Guard(std::bind_front(&Admission::Conclude, this)));
}

void Admission::Conclude(const SessionVerdict& verdict) {
  if (verdict.outcome != SessionVerdict::Outcome::Verified) return player_.Destroy();
  verified_ = true;
  record_ = {.playerID = verdict.playerID,
             .playerName = verdict.NickName.left(kLongestName),
             .gold = verdict.GoldVal,
             .silver = verdict.SilverVal};
  player_.playerID = verdict.playerID;
  checked_at_ = player_.scene().Now();
  if (links_) links_->Hold("account " + verdict.playerID, player_);
  for (const engine::Action& command : std::exchange(held_, {})) {
    if (!player_.IsDestroyed()) command();
  }
}

void Admission::Recheck() {
  if (rechecking_ || player_.scene().Now() - checked_at_ < kRecheckSeconds) return;
  rechecking_ = true;
  verify_(ticket_, player_.tasks().Guard([this](const SessionVerdict& verdict) {
    rechecking_ = false;
    checked_at_ = player_.scene().Now();
    // Services that cannot be reached close no one's link.
    if (verdict.outcome == SessionVerdict::Outcome::Refused) player_.Destroy();
  }));
}

void Admission::Hold(engine::Action command) {
  if (!presented_ || held_.size() == kMostHeldCommands) return player_.Destroy();
  held_.push_back(std::move(command));
}

void Admission::UpdatePlayerData(const QByteArray& playerDataRaw) {
  const auto claimed = json::FromJson<BackendPlayerData>(playerDataRaw);
  if (!claimed || claimed->BackendID != record_.playerID) {
    return LoggerUtils::LogWarning(player_.scene(), "Unusable record from " + record_.playerID);
  }
  record_.profilePicURL = claimed->AvatarUrl.left(kLongestAvatarUrl);
  record_.avatarIndex = static_cast<int>(claimed->AvatarIndex);
}

}  // namespace rummy
