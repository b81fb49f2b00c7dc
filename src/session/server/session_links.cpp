/*
 * Keeps two maps in step, from key to players and from player to keys, so that forgetting a player
 * clears it from every key it held.
 */
#include "session/server/session_links.h"

namespace rummy {

void SessionLinks::Hold(const QString& key, PlayerManager& player) {
  if (links_.value(key).contains(&player)) return;
  links_[key].push_back(&player);
  keys_[&player].append(key);
  while (links_.value(key).size() > kMostLinks) {
    PlayerManager* oldest = links_.value(key).front();
    // Forgotten before it is destroyed, so the list shrinks and the loop ends. With A and B held,
    // adding C drops A.
    Forget(*oldest);
    // Destroying the player closes its link.
    if (!oldest->IsDestroyed()) oldest->Destroy();
  }
}

void SessionLinks::Forget(const PlayerManager& player) {
  for (const QString& key : keys_.take(&player)) {
    auto found = links_.find(key);
    if (found == links_.end()) continue;
    found->removeAll(&player);
    if (found->empty()) links_.erase(found);
  }
}

qsizetype SessionLinks::LinksOf(const QString& key) const {
  return links_.value(key).size();
}

}  // namespace rummy
