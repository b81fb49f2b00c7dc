#include "accounts/sign_in/auto_login_loader.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {
namespace {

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

engine::Routine AutoLoginLoader::RunProgress() {
  for (int percent = 0; percent <= kFull; ++percent) {
    value_ = percent;
    Q_EMIT Changed();
    co_await engine::Seconds(kStepSeconds);
  }
  co_await engine::Seconds(kLingerSeconds);
  if (!ui().openedPages().empty()) HideMe();  // Never uncovers an empty window.
}

}  // namespace rummy
