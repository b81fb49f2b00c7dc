// The account of the operator's older web sign-in, which stands apart from the game backend's.
#pragma once

#include <QImage>

#include "platform/engine/scene_singleton.h"
#include "platform/json/node.h"

namespace rummy {

struct PlayerDetails {
  // From a sign-in or registration reply, whose "data" holds the user and its "wallet_info".
  static PlayerDetails FromReply(const json::Node& reply);
  // "guestUser" with a number, and some practice chips.
  static PlayerDetails Guest(const QString& deviceId, engine::RandomSource& random);

  double GetSilverVal() const { return funChip; }
  QString GetBackendID() const { return id; }
  QString GetNickName() const { return name; }
  QString GetAvatarUrl() const { return profilePictureUrl; }
  int GetAvatarIndex() const { return 0; }

  // The reply's password, salt and one-time code are never kept: the record outlives the sign-in.
  QString id, name, email, mobile, gender, DOB;
  QString referedBy, referalCode, referalBonousDetails;
  // The sign-in reply does not fill it.
  QString InitialDepositKey;
  QString accessToken, playToken, lastLogin, facebookId, googleId;
  int welcomeSeen = 0;
  QString welcomeCouponUsed;
  int botPlayer = 0;
  QString botStatus, botCanPlay, expertiseLevel, speakLanguage;
  int status = 0, offerNotification = 0, active = 0;

  int walletId = 0;
  double funChip = 0, playInFunChip = 0;
  double realChipDeposit = 0, playInRealChip = 0, realChipWithdraw = 0, holdRealChipWithdraw = 0;
  double totalCashBalance = 0, totalBonus = 0;

  QString profilePictureUrl;
  QImage userPic;  // Null until it has been downloaded, and when that fails.
};

class WebAccount : public engine::SceneSingleton<WebAccount> {
 public:
  explicit WebAccount(engine::Scene& scene) : SceneSingleton(scene) {}

  PlayerDetails CurrentPlayerDetails;
  json::Node userJson;

  void UpdatePlayerDetails(const json::Node& data);
  // Makes the player a guest.
  void SetPlayerData();

 private:
  engine::Routine getProfilePicture();

  engine::TaskHandle download_;
};

}  // namespace rummy
