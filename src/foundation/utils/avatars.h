// The built-in pictures from which a player chooses.
#pragma once

#include <QUrl>
#include <array>

namespace rummy {

inline constexpr int kAvatarCount = 12;

// The colours that the portrait picker offers instead of pictures, one per index.
inline constexpr std::array avatharColourCode = {"#C8463C", "#D9822B", "#D4B13A", "#6BA539",
                                                 "#2F9E77", "#2C8FB5", "#3A6FD0", "#6654C9",
                                                 "#9B4DB8", "#C2498C", "#8A6A52", "#5E7480"};
static_assert(avatharColourCode.size() == kAvatarCount);

// An avatar travels as the text of its index. Any other text means the first picture.
inline int AvatarIndexOf(const QString& text) {
  const int index = text.toInt();
  return index >= 0 && index < kAvatarCount ? index : 0;
}

// The built-in pictures, in index order.
inline const std::array<QUrl, kAvatarCount>& avatharPicture() {
  static const std::array<QUrl, kAvatarCount> pictures = [] {
    std::array<QUrl, kAvatarCount> urls;
    for (int index = 0; index < kAvatarCount; ++index) {
      urls[index] = QUrl(QString("qrc:/pictures/avatars/%1.svg").arg(index));
    }
    return urls;
  }();
  return pictures;
}

inline QUrl GetProfilePicture(const QString& index_text) {
  return avatharPicture()[AvatarIndexOf(index_text)];
}

}  // namespace rummy
