/*
 * Turns a sign-in reply into the flat player record and then fetches the picture that the record
 * names, or puts a guest in the record's place. The record is replaced before the download starts,
 * because the coroutine takes the address from it and later writes the image back into it. One
 * task handle covers the download, so a change of account can end it.
 */
#include "backend/player/web_account.h"

#include "foundation/device_services/user_device_info.h"
#include "foundation/web/web_api_manager.h"

namespace rummy {

// Each value is read as text first and numbers are parsed from that, so text that is no whole
// number, such as "" or "1.5", gives 0 in an int field. Fields not named here keep their defaults,
// and the named ones must follow the order of their declaration.
PlayerDetails PlayerDetails::FromReply(const json::Node& reply) {
  const json::Node& user = reply["data"];
  const auto text = [&](const char* key) { return user[key].ToText(); };
  const auto wallet = [&](const char* key) { return user["wallet_info"][key].ToText(); };
  return {.id = text("id"),
          .name = text("username"),
          .email = text("email"),
          .mobile = text("mobile"),
          .gender = text("gender"),
          .DOB = text("date_of_birth"),
          .referedBy = text("referred_by_code"),
          .referalCode = text("my_referral_code"),
          .referalBonousDetails = text("referral_bonus_details"),
          .accessToken = text("access_token"),
          .playToken = text("play_token"),
          .lastLogin = text("last_login"),
          .welcomeSeen = text("welcome_message_seen").toInt(),
          .welcomeCouponUsed = text("welcome_coupon_used"),
          .botPlayer = text("bot_player").toInt(),
          .botStatus = text("bot_status"),
          .botCanPlay = text("bot_can_play"),
          .expertiseLevel = text("expertise_level"),
          .speakLanguage = text("speak_language"),
          .status = text("status").toInt(),
          .offerNotification = text("view_offer_notifications").toInt(),
          .active = text("active").toInt(),
          .walletId = wallet("id").toInt(),
          .funChip = wallet("fun_chips").toDouble(),
          .playInFunChip = wallet("in_play_fun_chips").toDouble(),
          .realChipDeposit = wallet("real_chips_deposit").toDouble(),
          .playInRealChip = wallet("in_play_real_chips").toDouble(),
          .realChipWithdraw = wallet("real_chips_withdrawal").toDouble(),
          .holdRealChipWithdraw = wallet("on_hold_real_chips_withdrawal").toDouble(),
          .totalCashBalance = wallet("total_cash_balance").toDouble(),
          .totalBonus = wallet("total_bonus").toDouble(),
          .profilePictureUrl = text("profile_pic")};
}

// The id is the device's own, while the number in the name and the chips are drawn anew on each
// call.
PlayerDetails PlayerDetails::Guest(const QString& deviceId, engine::RandomSource& random) {
  return {.id = deviceId,
          .name = "guestUser" + QString::number(random.Range(100, 999)),
          .funChip = static_cast<double>(random.Range(5000, 10000))};
}

void WebAccount::UpdatePlayerDetails(const json::Node& data) {
  CurrentPlayerDetails = PlayerDetails::FromReply(data);
  userJson = data;
  tasks().Restart(download_, getProfilePicture());
}

void WebAccount::SetPlayerData() {
  // Stopped first, or a picture still on its way could end up in the guest's record.
  download_.Stop();
  CurrentPlayerDetails = PlayerDetails::Guest(
      scene().Get<UserDeviceInfo>().DeviceUniqueIdentifier(), scene().random());
}

engine::Routine WebAccount::getProfilePicture() {
  engine::Reply<QImage> picture;
  scene().Get<WebApiManager>().GetDownloadImage(
      CurrentPlayerDetails.profilePictureUrl,
      [deliver = picture.Callback()](bool, const QString&, const QImage& image) {
        // Delivered whatever the success flag says, so that the waiting coroutine also goes on
        // after a failure.
        deliver(image);
      });
  CurrentPlayerDetails.userPic = co_await picture;
}

}  // namespace rummy
