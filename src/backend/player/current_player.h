// Holds the signed-in player's record, announces its changes, and writes them to the backend.
#pragma once

#include "backend/access/data_access.h"
#include "backend/player/backend_player_data.h"
#include "platform/engine/scene_singleton.h"
#include "table_core/state/table_choice.h"

namespace rummy {

class BackendManager;

// Writes to the backend report nothing: after a failure the record is simply ahead of it.
class CurrentPlayer : public engine::SceneSingleton<CurrentPlayer> {
  Q_OBJECT

 public:
  explicit CurrentPlayer(engine::Scene& scene) : SceneSingleton(scene) {}

  BackendPlayerData CurrentPlayerData;

  // Loads a flat object, derives the cash balance, resolves the avatar and announces the change.
  void SetPlayerDetailsData(const json::Node& jsonData, const SuccessAction& onComplete = {});
  void ClearDetails();

  void SetAvatarIndex(int index);
  void SetAvatarCameraUrl(const QString& url);
  void SetFBAvatarUrl(const QString& url);
  void SetAvatarColorCode(int colour);
  void SetNickName(const QString& name);
  void SetFullName(const QString& name);
  void SetDateofBirth(const QString& date);
  void SetReferralCode(const QString& code);
  void SetAmountDeposited();
  void SetGamesPlayed(int games);
  void SetGamesWon(int games);
  void AddGamesPlayed() { SetGamesPlayed(CurrentPlayerData.GamesPlayed + 1); }
  void AddGamesWon() { SetGamesWon(CurrentPlayerData.GamesWon + 1); }
  void SetDailyRewards(const QString& state);
  void SetLastSpin(const QString& TurnTime);
  // Stores and gives a new token, with which the web API recognises the next request.
  QString SetPaymentToken();
  // The record's own field keeps its value until the next load.
  void SetLatestPaymentStatus(const QString& status);
  void UpdateDataToBackend(const QString& key, const QString& value,
                           UserDataPermission permission = UserDataPermission::Public);

  // These change the record only.
  void SetBankDetails(BankDetailsList accounts);
  void SetKYCDetails(KYCDetailsList cards);

  // The session's own wallet. The backend decides whether the session may move money.
  void AddToCoins(double value, const QString& matchToken, CashType cash = CashType::SILVER);
  void SubtractFromCoins(double value, const QString& matchToken, CashType cash);
  void AddWinningAmount(double value, double spendAmount, const QString& matchToken, CashType coin);

 Q_SIGNALS:
  void onPlayerDataChanged();

 private:
  void SetAvatar(ProfilePicType kind, const QString& url);
  void SetAvatarSprite();
  void DownloadAvatar();
  int RandomAvatar() const;
  SuccessAction Announce();
  BackendManager& backend() const;
};

}  // namespace rummy
