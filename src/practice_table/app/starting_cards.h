// A starting hand kept among the app's resources, and the dealing of such a hand.
#pragma once

#include "platform/json/record.h"
#include "table_client/hand/hand_card_manager.h"

namespace rummy::practice {

struct StartingHand {
  QStringList cards;
  JSON_FIELDS(cards)
  bool operator==(const StartingHand&) const = default;
};

// What the resource holds: the hand's cards as rank and suit letter, "12h" for a queen of hearts.
struct JsonDataClass {
  int systime = 0;
  StartingHand value;
  QString type;
  JSON_FIELDS(systime, value, type)
  bool operator==(const JsonDataClass&) const = default;
};

// Reads the resource "StartingCards" on a later turn of the loop; a resource that is no such
// record is not passed on.
void LoadCards(engine::Scene& scene, std::function<void(const JsonDataClass&)> callback);
// The last letter is the suit ("c", "d", "h", anything else a spade), the rest the rank.
CardData CardOfText(const QString& text);
// Deals the record's cards into the hand in order, each to a new group or the last.
void setCards(HandCardManager& hand, const JsonDataClass& record);

}  // namespace rummy::practice
