/*
 * Holds the signed-in player's record and passes changes on to the backend. Loaded data is merged
 * by SetPlayerDetailsData, which also derives the gold total and renews the picture if needed. The
 * profile setters change the record first and then send the value, without waiting for the reply.
 * Coin amounts go to the backend's money functions and leave the record untouched here. Listeners
 * learn of changes through onPlayerDataChanged.
 */
#include "backend/player/current_player.h"

#include "backend/backend_manager.h"
#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/avatars.h"
#include "foundation/utils/common_functions.h"
#include "foundation/web/image_cache_utils.h"

namespace rummy {
namespace {

constexpr int kPaymentTokenLength = 50;
constexpr auto kPrivate = UserDataPermission::Private;

}  // namespace

void CurrentPlayer::SetPlayerDetailsData(const json::Node& jsonData,
                                         const SuccessAction& onComplete) {
  BackendPlayerData& record = CurrentPlayerData;
  // The pair holds copies, so before still has the old kind and address once the load has
  // overwritten the record.
  const auto avatar = [&] { return std::pair(record.AvatarIndex, record.AvatarUrl); };
  const auto before = avatar();
  record.LoadFromJson(jsonData);
  // Summed from the record and not from the JSON, so a partial load still gives a full total. With
  // 30 won and 20 deposited, a load that brings only 45 won gives 65.
  record.GoldVal = record.GoldWinningVal + record.GoldDepositVal;
  LoggerUtils::Log(scene(), "SETPLAYERDETAILS");
  // Until the account itself has been loaded, a missing avatar says nothing about the account's.
  if (!record.BackendID.isEmpty() && (record.AvatarSprite.isEmpty() || avatar() != before)) {
    // This can do more than draw: for kind None or an unreadable number it chooses a new avatar
    // and stores it.
    SetAvatarSprite();
  }
  Q_EMIT onPlayerDataChanged();
  Notify(onComplete);
}

void CurrentPlayer::ClearDetails() {
  // This also empties BackendID, which the avatar callback in SetAvatar checks before it draws.
  CurrentPlayerData = {};
  Q_EMIT onPlayerDataChanged();
}

void CurrentPlayer::SetAvatarIndex(int index) {
  SetAvatar(ProfilePicType::Index, QString::number(index));
}

void CurrentPlayer::SetAvatarCameraUrl(const QString& url) {
  SetAvatar(ProfilePicType::Url, url);
}

void CurrentPlayer::SetFBAvatarUrl(const QString& url) {
  SetAvatar(ProfilePicType::Facebook, url);
}

void CurrentPlayer::SetAvatarColorCode(int colour) {
  SetAvatar(ProfilePicType::Colorcode, QString::number(colour));
}

void CurrentPlayer::SetNickName(const QString& name) {
  CurrentPlayerData.NickName = name;
  // The record has the new name at once, but the change signal waits for the backend to accept it.
  backend().data.UpdateDisplayName(name, Announce(),
                                   tasks().Guard([this](const BackendControllerError& error) {
                                     LoggerUtils::LogError(scene(), error.errorMessage);
                                   }));
}

void CurrentPlayer::SetFullName(const QString& name) {
  // The assignment yields the field itself, so the record and the backend get the same value.
  UpdateDataToBackend(StaticStrings::FullNameKey, CurrentPlayerData.FullName = name);
}

void CurrentPlayer::SetDateofBirth(const QString& date) {
  UpdateDataToBackend(StaticStrings::DateofBirthKey, CurrentPlayerData.DateOfBirth = date);
}

void CurrentPlayer::SetReferralCode(const QString& code) {
  UpdateDataToBackend(StaticStrings::ReferralCodeKey, CurrentPlayerData.ReferralCode = code);
}

void CurrentPlayer::SetAmountDeposited() {
  CurrentPlayerData.InitialDeposit = 1;
  UpdateDataToBackend(StaticStrings::InitialDepositKey, "1");
}

void CurrentPlayer::SetGamesPlayed(int games) {
  CurrentPlayerData.GamesPlayed = games;
  UpdateDataToBackend(StaticStrings::GamesPlayedKey, QString::number(games));
}

void CurrentPlayer::SetGamesWon(int games) {
  CurrentPlayerData.GamesWon = games;
  UpdateDataToBackend(StaticStrings::GamesWonKey, QString::number(games));
}

void CurrentPlayer::SetDailyRewards(const QString& state) {
  CurrentPlayerData.DailyRewards = state;
  UpdateDataToBackend(StaticStrings::DailyRewardsKey, state, kPrivate);
}

void CurrentPlayer::SetLastSpin(const QString& TurnTime) {
  CurrentPlayerData.SpinWheelLastClaimed = TurnTime;
  UpdateDataToBackend(StaticStrings::SpinWheelLastClaimedKey, TurnTime, kPrivate);
}

QString CurrentPlayer::SetPaymentToken() {
  const QString token = scene().Get<CommonFunctions>().GenRandomAlphaNum(kPaymentTokenLength);
  // The token is returned before this write is confirmed, and the record keeps no copy of it.
  UpdateDataToBackend(StaticStrings::DepositPlayerTokenKey, token, kPrivate);
  return token;
}

void CurrentPlayer::SetLatestPaymentStatus(const QString& status) {
  // Sends the status without changing the record, whose field changes when a load brings the new
  // value.
  UpdateDataToBackend(StaticStrings::LatestPaymentStatusKey, status, kPrivate);
}

void CurrentPlayer::UpdateDataToBackend(const QString& key, const QString& value,
                                        UserDataPermission permission) {
  backend().data.UpdatePlayerData(permission, {{key, value}}, {}, {});
}

void CurrentPlayer::SetBankDetails(BankDetailsList accounts) {
  // Changes the record alone: nothing is sent to the backend and no signal is emitted, as with the
  // cards below.
  CurrentPlayerData.BankDetails = std::move(accounts);
}

void CurrentPlayer::SetKYCDetails(KYCDetailsList cards) {
  CurrentPlayerData.KYCDetails = std::move(cards);
}

void CurrentPlayer::AddToCoins(double value, const QString& matchToken, CashType cash) {
  // Of the three coin calls, this one alone hands over the change signal as a callback.
  backend().money.AddAmountToUserECS(value, matchToken, cash, {Announce()});
}

void CurrentPlayer::SubtractFromCoins(double value, const QString& matchToken, CashType cash) {
  backend().money.SubtractAmountFromUserECS(value, matchToken, cash, {});
}

void CurrentPlayer::AddWinningAmount(double value, double spendAmount, const QString& matchToken,
                                     CashType coin) {
  backend().money.AddWinningAmountECS(value, spendAmount, matchToken, coin, {});
}

void CurrentPlayer::SetAvatar(ProfilePicType kind, const QString& url) {
  CurrentPlayerData.AvatarIndex = kind;
  CurrentPlayerData.AvatarUrl = url;
  // The avatar is stored in two places: its kind here in the player data, as 5 for Colorcode, and
  // its address in the profile below. The picture is redrawn after the second write.
  UpdateDataToBackend(StaticStrings::AvatarIndexKey, QString::number(static_cast<int>(kind)));
  const auto onStored = [this] {
    // The player may have logged out while the write was under way. The emptied record has kind
    // None, for which SetAvatarSprite would choose and store a random avatar.
    if (CurrentPlayerData.BackendID.isEmpty()) return;
    SetAvatarSprite();
    Q_EMIT onPlayerDataChanged();
  };
  backend().data.UpdatePlayerProfilePic(url, tasks().Guard(onStored), {});
}

void CurrentPlayer::SetAvatarSprite() {
  // Indexed by the enum's number, so the order must follow ProfilePicType. A number outside the
  // list gives empty text in the log.
  static const QStringList kKinds = {"None", "Index", "Url", "Facebook", "FBIndex", "Colorcode"};
  BackendPlayerData& record = CurrentPlayerData;
  bool numbered = false;
  // toInt gives 0 for text that is no whole number, so the result counts only while numbered is
  // true.
  const int number = record.AvatarUrl.toInt(&numbered);
  const auto log = [this](const QString& text) {
    LoggerUtils::Log(scene(), "SetAvatarSprite " + text);
  };
  log(kKinds.value(static_cast<int>(record.AvatarIndex)));
  switch (record.AvatarIndex) {
    case ProfilePicType::None:
      // This comes back here by way of SetAvatar: once the new address is stored, the kind is
      // Index and the text a number, so the next pass finds a picture and the round ends.
      return SetAvatarIndex(RandomAvatar());
    case ProfilePicType::Index:
      if (numbered) {
        record.AvatarSprite = scene().Get<CommonFunctions>().GetProfilePicture(
            int(record.AvatarIndex), record.AvatarUrl);
        log("1");
      } else {
        SetAvatarIndex(RandomAvatar());
        log("2");
      }
      log(QString::number(number));
      return;
    case ProfilePicType::Colorcode:
      // An unreadable colour is replaced as an unreadable picture number is, with a number drawn
      // from the same range.
      if (!numbered) return SetAvatarColorCode(RandomAvatar());
      record.avatarIndex = number;
      // Drawn as the colour behind a plain figure, not as a picture.
      record.AvatarSprite.clear();
      return;
    case ProfilePicType::Url:
      return DownloadAvatar();
    default:
      return;
  }
}

void CurrentPlayer::DownloadAvatar() {
  // A copy, because the callback compares it with whatever address the record holds when the
  // picture arrives.
  const QString url = CurrentPlayerData.AvatarUrl;
  const QString& key = CurrentPlayerData.BackendID;
  auto& cache = scene().Get<ImageCacheUtils>();
  // Pictures are cached by player, so an entry may be the avatar that this one replaces.
  const CachedImage* cached = cache.GetFromCachedImage(key);
  // An entry with the same address is kept, so an unchanged avatar can still be served from the
  // cache.
  if (cached && cached->imgUrl != url) cache.DeleteCachedImage(key);
  const auto onPicture = [this, url](const QUrl& sprite) {
    // The avatar may have been replaced, or the record emptied, during the download; the late
    // picture is then dropped.
    if (CurrentPlayerData.AvatarUrl != url) return;
    CurrentPlayerData.AvatarSprite = sprite;
    Q_EMIT onPlayerDataChanged();
  };
  cache.LoadFromCacheOrDownload(url, key, GetProfilePicture(QString::number(RandomAvatar())),
                                tasks().Guard(onPicture));
}

int CurrentPlayer::RandomAvatar() const {
  return scene().random().Range(0, kAvatarCount);
}

SuccessAction CurrentPlayer::Announce() {
  // Emits nothing itself: the signal goes out when the backend call that was given this callback
  // runs it.
  return tasks().Guard([this] { Q_EMIT onPlayerDataChanged(); });
}

BackendManager& CurrentPlayer::backend() const {
  return scene().Get<BackendManager>();
}

}  // namespace rummy
