// The byte form of the table choice, as a synchronised value.
#pragma once

#include "platform/net/wire.h"
#include "table_core/state/table_choice.h"

namespace rummy {

void Encode(net::Writer& writer, const RummyGameData& choice);
// An absent record is read as the empty choice.
void Decode(net::Reader& reader, RummyGameData& choice);

}  // namespace rummy
