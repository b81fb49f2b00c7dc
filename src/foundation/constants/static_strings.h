// The named values that the whole system shares. What differs by operator is in deployment.h.
#pragma once

#include <QString>

#include "foundation/constants/account_messages.h"
#include "foundation/constants/backend_names.h"
#include "foundation/constants/table_constants.h"

namespace rummy::StaticStrings {

inline constexpr auto AppName = "Brenvale";
inline constexpr auto AppSceneName = "";
inline constexpr auto AppIconResName = ":/pictures/marks/app_icon.svg";
inline constexpr auto RoundedAppIconResName = ":/pictures/marks/app_icon_round.svg";
inline constexpr auto AvailChars = "abcdefghijklmnopqrstuvwxyz0123456789";
// Time stamps in backend requests, with "fff" for the milliseconds; QtDateTimeFormat() gives the
// form that QDateTime writes.
inline constexpr auto DateTimeFormat = "yyyyMMddHHmmssfff";

// The scenes of the app.
inline constexpr auto LoadingScene = "Loading";
inline constexpr auto MainMenuScene = "MainMenu";
inline constexpr auto TutorialScene = "Tutorial";

// How many contests of each size a player may have open.
inline constexpr int MaxBigContestCount = 11;
inline constexpr int MaxSmallContestCount = 2;

// The room service's chat; the room service's application id is a setting.
inline constexpr auto RoomServiceChatID = "";

// Test a text against these with Matches() of foundation/utils/formatting.h.
inline constexpr auto MatchEmailPattern =
    R"re(^(?:".+?(?<!\\)"|[0-9a-z](?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*(?<=[0-9a-z]))@)re"
    R"re((?![0-9])(?:[0-9a-z][-0-9a-z]*.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9]$)re";
inline constexpr auto PanCardPattern = "([A-Z]){5}([0-9]){4}([A-Z]){1}$";
inline constexpr auto AdhaarCardPattern = "^[2-9]{1}[0-9]{3}[0-9]{4}[0-9]{4}$";
inline constexpr auto Dob = R"((((19|20)\d\d)-(0[1-9]|1[0-2])-((0|1)[0-9]|2[0-9]|3[0-1]))$)";
inline constexpr auto IFSCPattern = "^[A-Z]{4}0[A-Z0-9]{6}$";

// Preference keys.
inline constexpr auto Pref_LoginTypeKey = "LoginType";
inline constexpr auto Pref_SavedUserNameKey = "SavedUserName";
inline constexpr auto Pref_LastGameRoomKey = "LastGameRoom";
inline constexpr auto Pref_LastGameLobbyKey = "LastGameLobby";
inline constexpr auto Pref_LastGamePlayerCountKey = "LastGamePlayerCount";
inline constexpr auto Pref_LastGameModeKey = "LastGameMode";
inline constexpr auto Pref_LastGameTableKey = "LastGameTable";
inline constexpr auto Pref_LastGameTypeKey = "LastGameType";
inline constexpr auto Pref_LastGameAmountTypeKey = "LastGameAmountType";
inline constexpr auto Pref_LastGameBootAmountKey = "LastGameBootAmount";
inline constexpr auto Pref_LastGameNameKey = "LastGameName";
inline constexpr auto Pref_LastGamePotAmountKey = "LastGamePotAmount";
inline constexpr auto Pref_LastGameIdKey = "LastGameId";
inline constexpr auto Pref_SoundToggleKey = "SoundToggle";
inline constexpr auto Pref_VibrateToggleKey = "VibrateToggle";
inline constexpr auto Pref_VolumeKey = "VolumeKey";
inline constexpr auto Pref_PortraitToggleKey = "PortraitToggle";
inline constexpr auto Pref_TabAnimationKey = "TabBarAnimation";
inline constexpr auto Pref_OrientationKey = "LandscapePortrait";

// Sharing through the social sign-in. Its application id and secret are settings.
inline constexpr auto FB_ShareLink = "";
inline constexpr auto FB_Sharelink_Title = "";
inline constexpr auto FB_Sharelink_Desc = "";
inline constexpr auto FB_Sharelink_Logo = "";
inline constexpr auto FB_FeedShareLink = "";
inline constexpr auto FB_FeedShareLink_Title = "";
inline constexpr auto FB_FeedShareLink_Caption = "";
inline constexpr auto FB_FeedShareLink_Desc = "";
inline constexpr auto FB_FeedShareLink_Picture = "";
inline constexpr auto FB_AppRequest_Msg = "";
inline constexpr auto FB_AppRequest_Title = "";

// Qt writes milliseconds as "zzz".
inline QString QtDateTimeFormat() {
  return QString(DateTimeFormat).replace("fff", "zzz");
}

}  // namespace rummy::StaticStrings
