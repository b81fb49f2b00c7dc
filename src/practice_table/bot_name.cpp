/*
 * Strings random consonant and vowel syllables into a name, drawing each letter from the caller's
 * random source.
 */
#include "practice_table/bot_name.h"

#include <array>

namespace rummy::practice {

QString GenerateName(engine::RandomSource& random, int length) {
  static constexpr std::array<const char*, 22> kConsonants = {
      "b", "c", "d", "f", "g", "h",  "j",  "k", "l", "m", "l",
      "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
  static constexpr std::array<const char*, 7> kVowels = {"a", "e", "i", "o", "u", "ae", "y"};
  const auto pick = [&](const auto& letters) {
    return QString(letters[random.Below(static_cast<std::uint32_t>(letters.size()))]);
  };
  QString name = pick(kConsonants).toUpper() + pick(kVowels);
  // Counts two per syllable, though "sh", "zh" and "ae" are two letters themselves, so length 4
  // can give six or more characters.
  for (int count = 2; count < length; count += 2) name += pick(kConsonants) + pick(kVowels);
  return name;
}

}  // namespace rummy::practice
