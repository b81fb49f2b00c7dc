// What the money pages share: the fields that name the player to the operator's web API, and the
// reading of its replies and of typed amounts.
#pragma once

#include <optional>

#include "backend/player/backend_player_data.h"
#include "foundation/web/web_api_manager.h"

namespace rummy {

inline constexpr auto kGameName = "Brenvale";
inline constexpr int kReplyOk = 200;
// The token is stored before a request leaves; this long is given to the store.
inline constexpr double kTokenSeconds = 1;

// The reply's numeric "code"; none when the body is not a JSON object that has one.
std::optional<int> ReplyCode(const QString& body);

// A text of digits as its number, where an overlong one counts as `kHuge`; none for any other
// text, the empty one included.
inline constexpr int kHuge = 1'000'000'000;
std::optional<int> WholeNumber(const QString& text);

}  // namespace rummy
