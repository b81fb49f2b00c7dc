#include "table_core/server/publisher.h"

#include "table_core/state/hidden_cards.h"
#include "table_core/state/payloads.h"

namespace rummy {
namespace {

void WritePile(const CardList& pile, std::optional<CardList>& written,
               net::Synced<QByteArray>& text) {
  if (pile == written) return;
  written = pile;
  text = json::ToJson(CardDetailsClass{pile});
}

// Nothing of the closed deck but its size leaves the server.
void WriteClosedDeck(const CardList& deck, std::optional<std::size_t>& written,
                     net::Synced<QByteArray>& text) {
  if (deck.size() == written) return;
  written = deck.size();
  text = json::ToJson(CardDetailsClass{FaceDown(deck.size())});
}

// The card last picked is the picker's to know; the phones do not read it.
void SwapPeopleAndCards(GameState& a, GameState& b) {
  a.players.swap(b.players);
  a.waitingPlayers.swap(b.waitingPlayers);
  a.currentDeck.swap(b.currentDeck);
  a.tossDeck.swap(b.tossDeck);
  a.opencard.swap(b.opencard);
  std::swap(a.TakenCard, b.TakenCard);
}

}  // namespace

bool Publisher::Write() {
  const GameState& state = manager_.gameState;
  const bool shown = HandsShown(state);
  const bool rewrite = std::exchange(hands_shown_, shown) != shown;
  WriteClosedDeck(state.currentDeck, closed_deck_size_, manager_.currentDeckJson);
  WritePile(state.opencard, open_pile_, manager_.openDeckJson);
  bool changed = WriteSeats(state.players, players_, manager_.playerStateJson, rewrite);
  changed |=
      WriteSeats(state.waitingPlayers, waiting_players_, manager_.WaitingplayerStateJson, rewrite);
  changed |= WriteTableFields();
  return changed;
}

bool Publisher::WriteSeats(const std::vector<PlayerState>& seats, std::vector<PlayerState>& written,
                           net::SyncedTexts& texts, bool rewrite) const {
  const bool shown = *hands_shown_;
  bool changed = texts.Truncate(seats.size());
  written.resize(seats.size());
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (!rewrite && i < texts->size() && seats[i] == written[i]) continue;
    written[i] = seats[i];
    changed |= texts.SetFor(i, seats[i].Id(), json::ToJson(seats[i]),
                            json::ToJson(SeenByOthers(seats[i], shown)));
  }
  return changed;
}

// The lists are set aside for a moment, which spares copying them.
bool Publisher::WriteTableFields() {
  GameState& state = manager_.gameState;
  GameState aside;
  SwapPeopleAndCards(state, aside);
  bool changed = false;
  if (state != table_fields_) {
    table_fields_ = state;
    changed = manager_.gameStateJson.Set(json::ToJson(state));
  }
  SwapPeopleAndCards(state, aside);
  return changed;
}

}  // namespace rummy
