// The built-in pictures from which a player chooses.
#pragma once

#include <QUrl>

namespace rummy {

inline constexpr int kAvatarCount = 12;

// An avatar travels as the text of its index. Any other text means the first picture.
inline int AvatarIndexOf(const QString& text) {
  const int index = text.toInt();
  return index >= 0 && index < kAvatarCount ? index : 0;
}

inline QUrl GetProfilePicture(const QString& index_text) {
  return QUrl(QString("qrc:/pictures/avatars/%1.svg").arg(AvatarIndexOf(index_text)));
}

}  // namespace rummy
