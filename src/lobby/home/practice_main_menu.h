// The older practice app's lobby, which only slides its game-option panel. It comes and goes
// without the page stack, and the back key leaves it as it is.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "lobby/home/game_option_slide.h"

namespace rummy::practice {

class MainMenuHandler : public rummy::UIHandler {
  Q_OBJECT

 public:
  // Drawn by the screen that holds it.
  explicit MainMenuHandler(engine::Scene& scene) : UIHandler(scene, {}), game_option_(*this) {
    connect(&game_option_, &GameOptionSlide::Changed, this, &UIHandler::Changed);
  }

  void ShowMe() override { SetActive(true); }
  void HideMe() override { SetActive(false); }
  void OnBack() override {}

  Q_INVOKABLE void ShowGameSelectPannel() { game_option_.ShowGameSelectPannel(); }
  Q_INVOKABLE void HideGameSelectPannel() { game_option_.HideGameSelectPannel(); }
  Q_INVOKABLE void CoseGameSelectPannel() { game_option_.CoseGameSelectPannel(); }
  GameOptionSlide& gameOption() { return game_option_; }

 private:
  GameOptionSlide game_option_;
};

}  // namespace rummy::practice
