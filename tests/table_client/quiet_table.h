// A table for the hand's moves that hears them and does nothing.
#pragma once

#include "table_client/hand/hand_table.h"

namespace rummy::test {

struct QuietTable : HandTable {
  void GetCardFromOpenDeck() override {}
  void GetCardFromClosedDeck() override {}
  void SetAsDiscardCard(const CardData&, engine::Action) override {}
  void SetAsFinishCard(const CardData&, engine::Action) override {}
  void SetPlayerAsDrop(engine::Action) override {}
  void Declare() override {}
};

}  // namespace rummy::test
