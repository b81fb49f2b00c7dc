#include "backend/gates/player_refresh.h"

#include "backend/backend_manager.h"
#include "foundation/constants/static_strings.h"

namespace rummy {
namespace {

constexpr int kPasses = 5;
constexpr double kSecondsBetweenPasses = 4;

}  // namespace

engine::Routine PlayerRefresh::FetchData() {
  BackendManager& backend = scene().Get<BackendManager>();
  for (int pass = 1; backend.link.session().IsPlayer; ++pass) {
    backend.data.FetchPlayerReadOnlyData();
    backend.data.LoadPlayerData(
        {StaticStrings::GamesWonKey, StaticStrings::GamesPlayedKey, StaticStrings::NetWinnigsKey});
    if (pass == kPasses) break;
    co_await engine::Seconds(kSecondsBetweenPasses);
  }
}

}  // namespace rummy
