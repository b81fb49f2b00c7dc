// What a phone may know of its table: the cards of its own seat, the other seats' only once the
// result shows every hand, and of the closed deck no more than how many cards it holds. Nor does
// it learn the other players' balances.
#pragma once

#include "table_core/state/game_state.h"

namespace rummy {

// From the result on, every hand is public, for the score card.
bool HandsShown(const GameState& state);

// A seat as the other phones of its table see it. Its balances are nobody else's business; and
// unless `shown`, its slots hold no card, and it has no groups and no points.
PlayerState SeenByOthers(PlayerState seat, bool shown);

// As many face-down cards as `count`, with nothing of their faces or order.
CardList FaceDown(std::size_t count);

// The whole table as the phone of `viewer` learns it; a spectator's or a stranger's phone sees
// no hand at all.
GameState SeenBy(GameState state, const QString& viewer);

}  // namespace rummy
