#include "table_core/server/publisher.h"

#include <unordered_map>

#include "foundation/log/logger_utils.h"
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

// Nothing of the closed deck but its size leaves the server. Each size is written once.
void WriteClosedDeck(const CardList& deck, std::optional<std::size_t>& written,
                     net::Synced<QByteArray>& text) {
  if (deck.size() == written) return;
  written = deck.size();
  thread_local std::unordered_map<std::size_t, QByteArray> texts;
  auto found = texts.find(deck.size());
  if (found == texts.end()) {
    found = texts.emplace(deck.size(), json::ToJson(CardDetailsClass{FaceDown(deck.size())})).first;
  }
  text = found->second;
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
  LoggerUtils::LogError(
      manager_.scene(),
      "Waiting Player count " + QString::number(manager_.WaitingplayerStateJson->size()));
  changed |= WriteTableFields();
  return changed;
}

// A change to a seat's cards alone leaves the others' form as it was, and its text is kept.
bool Publisher::WriteSeats(const std::vector<PlayerState>& seats, Written& written,
                           net::SyncedTexts& texts, bool rewrite) const {
  const bool shown = *hands_shown_;
  bool changed = texts.Truncate(seats.size());
  written.own.resize(seats.size());
  written.seen.resize(seats.size());
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const bool known = !rewrite && i < texts->size();
    if (known && seats[i] == written.own[i]) continue;
    written.own[i] = seats[i];
    PlayerState seen = SeenByOthers(seats[i], shown);
    QByteArray seen_text = known && seen == written.seen[i] ? (*texts)[i] : json::ToJson(seen);
    written.seen[i] = std::move(seen);
    changed |= texts.SetFor(i, seats[i].Id(), json::ToJson(seats[i]), std::move(seen_text));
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
