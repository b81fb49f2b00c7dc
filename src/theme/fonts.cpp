#include "theme/fonts.h"

#include <QFont>

namespace rummy::theme {

QStringList FallbackFamilies() {
  // Emoji in colour, as a phone shows them; DejaVu for the symbols that neither font has.
  return {"Noto Sans Devanagari", "Noto Color Emoji", kSuitFamily};
}

void UseFontFallbacks() {
  QFont::removeSubstitutions(kTextFamily);
  QFont::insertSubstitutions(kTextFamily, FallbackFamilies());
}

}  // namespace rummy::theme
