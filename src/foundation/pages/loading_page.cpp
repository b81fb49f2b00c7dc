#include "foundation/pages/loading_page.h"

#include "foundation/pages/ui_controller.h"

namespace rummy {

LodingHandiler::LodingHandiler(engine::Scene& scene, Kind kind)
    : UIHandler(scene, "Rummy/Foundation/pages/LoadingPage.qml", Layer::Loading), kind_(kind) {}

void LodingHandiler::ShowMe() {
  SetActive(true);
  if (kind_ == Kind::Reconnection) ChangeText();
}

void LodingHandiler::ChangeText() {
  const bool at_table = UIController::IsShown(ui().rummygame);
  textval_ = at_table ? "Reconnecting......" : "Check Your Internet!!!!!!";
  Q_EMIT Changed();
}

}  // namespace rummy
