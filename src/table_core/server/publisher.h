// Writes the table state into the synchronised values. It remembers what it wrote, so that only
// what differs is turned into JSON.
#pragma once

#include <optional>

#include "table_core/game_manager.h"

namespace rummy {

class Publisher {
 public:
  explicit Publisher(GameManager& manager) : manager_(manager) {}

  // Says whether a seat, the waiting list or the table's own fields changed. Piles do not count.
  bool Write();

 private:
  bool WriteTableFields();

  GameManager& manager_;
  std::vector<PlayerState> players_;
  std::vector<PlayerState> waiting_players_;
  std::optional<CardList> closed_deck_;
  std::optional<CardList> open_pile_;
  std::optional<GameState> table_fields_;
};

}  // namespace rummy
