// Writes the table state into the synchronised values. It remembers what it wrote, so that only
// what differs is turned into JSON. Each phone reads the cards of its own seat alone: a seat's text
// has a form for its own phone and one for the others, each written once.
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
  // A list of seats as last written: as their own phones read them, and as the others do.
  struct Written {
    std::vector<PlayerState> own;
    std::vector<PlayerState> seen;
  };

  bool WriteSeats(const std::vector<PlayerState>& seats, Written& written, net::SyncedTexts& texts,
                  bool rewrite) const;
  bool WriteTableFields();

  GameManager& manager_;
  Written players_;
  Written waiting_players_;
  std::optional<bool> hands_shown_;
  std::optional<std::size_t> closed_deck_size_;
  std::optional<CardList> open_pile_;
  std::optional<GameState> table_fields_;
};

}  // namespace rummy
