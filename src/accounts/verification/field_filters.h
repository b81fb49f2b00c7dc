// The character filters of the identity and bank forms: a character is kept or dropped alone.
#pragma once

#include <QString>

#include "foundation/utils/common_functions.h"

namespace rummy {

inline bool IsAsciiDigit(QChar c) {
  return c >= '0' && c <= '9';
}

inline bool IsAsciiLetter(QChar c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsAsciiLetterOrDigit(QChar c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c);
}

// The characters that `keep` allows, in upper case.
inline QString KeptInUpperCase(const QString& text, bool (*keep)(QChar)) {
  QString kept;
  for (QChar c : text) {
    if (keep(c)) kept += CommonFunctions::SetToUpper(c);
  }
  return kept;
}

}  // namespace rummy
