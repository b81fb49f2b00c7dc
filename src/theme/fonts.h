// The families the screens draw text with: the game's own font, and after it the families that
// draw what it lacks, such as names written in Devanagari and emoji.
#pragma once

#include <QStringList>

namespace rummy::theme {

inline constexpr auto kTextFamily = "Inter";
inline constexpr auto kSuitFamily = "DejaVu Sans";

// Tried in this order for a character that the text family cannot draw.
QStringList FallbackFamilies();

// Makes every font of the text family fall back on these families; call before the first screen.
void UseFontFallbacks();

}  // namespace rummy::theme
