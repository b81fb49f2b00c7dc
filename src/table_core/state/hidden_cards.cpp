/*
 * Works on copies of the state: SeenBy blanks every seat but the viewer's through SeenByOthers,
 * then hides the shared cards.
 */
#include "table_core/state/hidden_cards.h"

namespace rummy {

bool HandsShown(const GameState& state) {
  return state.currentState == TablePhase::Result;
}

PlayerState SeenByOthers(PlayerState seat, bool shown) {
  seat.playerData.gold = seat.playerData.silver = seat.playerData.money = 0;
  if (shown) return seat;
  // Overwrites the slots instead of clearing the list, so the slot count stays the same.
  std::ranges::fill(seat.currentCards, CardData{});
  std::ranges::fill(seat.currentCardsTemp, CardData{});
  seat.declaredDeck.clear();
  seat.declaredDeckTemp.clear();
  seat.point = seat.pointTemp = 0;
  return seat;
}

CardList FaceDown(std::size_t count) {
  return CardList(count, CardData{.isClose = true});
}

GameState SeenBy(GameState state, const QString& viewer) {
  const bool shown = HandsShown(state);
  for (auto* seats : {&state.players, &state.waitingPlayers}) {
    for (PlayerState& seat : *seats) {
      if (seat.Id() != viewer) seat = SeenByOthers(std::move(seat), shown);
    }
  }
  state.currentDeck = FaceDown(state.currentDeck.size());
  // Emptied because it names the cards drawn out of the closed deck, which would tell what is
  // missing there.
  state.tossDeck.clear();
  state.TakenCard = {};
  return state;
}

}  // namespace rummy
