// The records that carry cards between phones and the table server, as JSON texts.
#pragma once

#include "platform/json/record.h"
#include "table_core/rules/card.h"
#include "table_core/rules/card_group.h"

namespace rummy {

// Where a card is put down.
enum class SlotType { OpenPile = 0, Finish = 1 };

// A player's arrangement, sent with every pick, discard, show and declaration.
struct DeclareData {
  GroupList listdata{};
  CardData takenCard{};  // The card put down, if any.
  int Point = -1;        // The sender's own count, or -1. The server counts for itself.

  JSON_FIELDS(listdata, takenCard, Point)
  bool operator==(const DeclareData&) const = default;
};

// A published pile.
struct CardDetailsClass {
  CardList Deck{};

  JSON_FIELDS(Deck)
};

}  // namespace rummy
