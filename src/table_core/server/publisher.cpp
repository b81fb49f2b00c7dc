#include "table_core/server/publisher.h"

#include "table_core/state/payloads.h"

namespace rummy {
namespace {

bool WriteSeats(const std::vector<PlayerState>& seats, std::vector<PlayerState>& written,
                net::SyncedTexts& texts) {
  bool changed = texts.Truncate(seats.size());
  written.resize(seats.size());
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (i < texts->size() && seats[i] == written[i]) continue;
    written[i] = seats[i];
    changed |= texts.Set(i, json::ToJson(seats[i]));
  }
  return changed;
}

void WritePile(const CardList& pile, std::optional<CardList>& written,
               net::Synced<QByteArray>& text) {
  if (pile == written) return;
  written = pile;
  text = json::ToJson(CardDetailsClass{pile});
}

void SwapPeopleAndPiles(GameState& a, GameState& b) {
  a.players.swap(b.players);
  a.waitingPlayers.swap(b.waitingPlayers);
  a.currentDeck.swap(b.currentDeck);
  a.tossDeck.swap(b.tossDeck);
  a.opencard.swap(b.opencard);
}

}  // namespace

bool Publisher::Write() {
  const GameState& state = manager_.gameState;
  WritePile(state.currentDeck, closed_deck_, manager_.currentDeckJson);
  WritePile(state.opencard, open_pile_, manager_.openDeckJson);
  bool changed = WriteSeats(state.players, players_, manager_.playerStateJson);
  changed |= WriteSeats(state.waitingPlayers, waiting_players_, manager_.WaitingplayerStateJson);
  changed |= WriteTableFields();
  return changed;
}

// The lists are set aside for a moment, which spares copying them.
bool Publisher::WriteTableFields() {
  GameState& state = manager_.gameState;
  GameState aside;
  SwapPeopleAndPiles(state, aside);
  bool changed = false;
  if (state != table_fields_) {
    table_fields_ = state;
    changed = manager_.gameStateJson.Set(json::ToJson(state));
  }
  SwapPeopleAndPiles(state, aside);
  return changed;
}

}  // namespace rummy
