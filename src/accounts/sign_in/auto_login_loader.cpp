#include "accounts/sign_in/auto_login_loader.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

constexpr int kRise = 90;
constexpr int kFull = 100;
constexpr double kStepSeconds = 0.01;
constexpr double kLingerSeconds = 0.5;

}  // namespace

AutoLoginLoader::AutoLoginLoader(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Accounts/sign_in/Splash.qml", Layer::Gate) {}

void AutoLoginLoader::ShowMe() {
  SetActive(true);
  tasks().Restart(run_, RunProgress());
}

// The bar climbs to 90, then once more from 90 to the full 100, a hundredth of a second a step.
engine::Routine AutoLoginLoader::RunProgress() {
  co_await engine::Seconds(kStepSeconds);
  for (value_ = 0; value_ <= kRise; ++value_) {
    Q_EMIT Changed();
    co_await engine::Seconds(kStepSeconds);
  }
  for (value_ = kRise;; ++value_) {
    Q_EMIT Changed();
    if (value_ == kFull) break;
    co_await engine::Seconds(kStepSeconds);
  }
  co_await engine::Seconds(kLingerSeconds);
  if (!ui().openedPages().empty()) HideMe();  // Never uncovers an empty window.
}

}  // namespace rummy
