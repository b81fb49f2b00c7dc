// The named values that the whole system shares. What differs by operator is in deployment.h.
#pragma once

#include "foundation/constants/account_messages.h"
#include "foundation/constants/backend_names.h"
#include "foundation/constants/table_constants.h"

namespace rummy::StaticStrings {

inline constexpr auto AppName = "Brenvale";
inline constexpr auto AvailChars = "abcdefghijklmnopqrstuvwxyz0123456789";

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
inline constexpr auto Pref_SoundToggleKey = "SoundToggle";
inline constexpr auto Pref_VibrateToggleKey = "VibrateToggle";
inline constexpr auto Pref_VolumeKey = "VolumeKey";
inline constexpr auto Pref_PortraitToggleKey = "PortraitToggle";
inline constexpr auto Pref_TabAnimationKey = "TabBarAnimation";
inline constexpr auto Pref_OrientationKey = "LandscapePortrait";

}  // namespace rummy::StaticStrings
