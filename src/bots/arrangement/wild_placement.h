// Completes waiting melds with the loose wild cards, the dearest meld first.
#pragma once

#include "bots/arrangement/slots.h"
#include "bots/arrangement/style.h"

namespace rummy {

// Needs the wild cards at the front of the loose ones. Without a pure run nothing is placed, and
// without a second life only sequences are completed and sets keep their points.
void PlaceWildCards(Slots& slots, const ArrangementStyle& style);

}  // namespace rummy
