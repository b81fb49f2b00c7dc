// The names that the practice table gives its computer player.
#pragma once

#include <QString>

#include "platform/engine/random.h"

namespace rummy::practice {

// Syllables of a consonant and a vowel, the first capitalised: two for 4, three for 5 and 6.
QString GenerateName(engine::RandomSource& random, int length);

}  // namespace rummy::practice
