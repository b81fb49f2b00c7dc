/*
 * Pairs each slide with a flag change: hiding clears out_ at once, but active_ stays set until a
 * task runs 0.5 seconds later.
 */
#include "lobby/home/game_option_slide.h"

#include "foundation/utils/common_functions.h"
#include "platform/engine/scene.h"

namespace rummy {

GameOptionSlide::GameOptionSlide(engine::Component& owner)
    : owner_(owner), transform_(owner.scene().scheduler(), gameOptionStart) {
  connect(&transform_, &LocalTransform::Moved, this, &GameOptionSlide::Moved);
}

void GameOptionSlide::ShowGameSelectPannel() {
  // A close still pending from an earlier hide would take the reopened panel off the screen, so it
  // is stopped first.
  close_.Stop();
  active_ = out_ = true;
  Q_EMIT Changed();
  CommonFunctions::Transform_Object(gameOptionStart, gameOptionEnd, transform_, kSeconds);
}

void GameOptionSlide::HideGameSelectPannel() {
  out_ = false;
  Q_EMIT Changed();
  CommonFunctions::Transform_Object(gameOptionEnd, gameOptionStart, transform_, kSeconds);
  close_.Stop();
  close_ = owner_.tasks().Invoke(kSeconds, [this] { CoseGameSelectPannel(); });
}

void GameOptionSlide::CoseGameSelectPannel() {
  active_ = false;
  Q_EMIT Changed();
}

}  // namespace rummy
