/*
 * Slides the panel in and out and fills it with the bots' hands from the table snapshot. `Refresh`
 * gathers the hands in the result phase; in other phases it empties them and closes the panel if
 * it is open. It never opens the panel itself.
 */
#include "table_client/hud/bot_cards_panel.h"

#include "foundation/utils/common_functions.h"

namespace rummy {

BotCardsPannel::BotCardsPannel(engine::Scene& scene, const TableSnapshot& table)
    : ViewModel(scene), table_(table), transform_(scene.scheduler(), kHidden) {
  connect(&transform_, &LocalTransform::Moved, this, &BotCardsPannel::Moved);
}

void BotCardsPannel::ShowWindow() {
  Set(open_, true);
  CommonFunctions::Transform_Object(kHidden, kShown, transform_, kSlideSeconds);
}

void BotCardsPannel::HideWindow() {
  Set(open_, false);
  CommonFunctions::Transform_Object(kShown, kHidden, transform_, kSlideSeconds);
}

void BotCardsPannel::Refresh() {
  if (table_.phase() != TablePhase::Result) {
    CleareBotCards();
    if (open_) HideWindow();
    return;
  }
  std::vector<BotHand> hands;
  for (const PlayerState& seat : table_.state.players) {
    if (!seat.IsBot()) continue;
    QVariantList groups = FacesOf(seat, table_.state.WildRank(), CardThemeOf(scene()));
    // A bot without groups to show gets no entry, not even its name.
    if (!groups.isEmpty()) hands.push_back({.name = seat.Name(), .groups = std::move(groups)});
  }
  Set(hands_, std::move(hands));
}

}  // namespace rummy
