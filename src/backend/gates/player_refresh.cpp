/*
 * Repeats two backend reads, the read-only data and three game counters, until the passes run out
 * or the session is no longer a player's.
 */
#include "backend/gates/player_refresh.h"

#include "backend/backend_manager.h"
#include "foundation/constants/static_strings.h"

namespace rummy {
namespace {

constexpr int kPassesAfterTheFirst = 4;
constexpr double kSecondsBetweenPasses = 4;

}  // namespace

engine::Routine PlayerRefresh::FetchData() {
  BackendManager& backend = scene().Get<BackendManager>();
  while (backend.link.session().IsPlayer) {
    backend.data.FetchPlayerReadOnlyData();
    backend.data.LoadPlayerData(
        {StaticStrings::GamesWonKey, StaticStrings::GamesPlayedKey, StaticStrings::NetWinnigsKey});
    // Tested after the reads, so counts 0 to 4 give five passes and no wait follows the last.
    if (tryFetchCount >= kPassesAfterTheFirst) break;
    ++tryFetchCount;
    co_await engine::Seconds(kSecondsBetweenPasses);
  }
}

}  // namespace rummy
