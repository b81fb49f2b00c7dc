// The lobby's home: the page on which a signed-in player lands, and to which tables lead back.
#pragma once

#include "accounts/profile/player_page.h"
#include "lobby/editions/jandrowe/game_type_selection_jandrowe.h"
#include "lobby/home/bottom_tab_rummyportrait.h"
#include "lobby/home/game_option_slide.h"
#include "lobby/home/menu_tab.h"
#include "lobby/home/player_selection_manager.h"

namespace rummy {

class MainMenuHandler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::MenuTab* tabs READ tabs CONSTANT)
  Q_PROPERTY(rummy::PlayerSelectionManager* modes READ modes CONSTANT)
  // The portrait edition's bar and card lobby; absent from the other editions.
  Q_PROPERTY(rummy::BottomTabRummyportrait* portraitBar READ portraitBar CONSTANT)
  Q_PROPERTY(rummy::GameTypeSelectionJandrowe* cardLobby READ cardLobby CONSTANT)
  // The wheel's button rests for a moment each time the lobby comes up.
  Q_PROPERTY(bool spinReady READ spinReady NOTIFY Changed)
  // The game-option panel is on screen while active, and out once asked to slide to its shown
  // end. A lobby whose panel slides in from the side places it by `gameOptionPosition`.
  Q_PROPERTY(bool gameOptionActive READ gameOptionActive NOTIFY Changed)
  Q_PROPERTY(bool gameOptionOut READ gameOptionOut NOTIFY Changed)
  Q_PROPERTY(double gameOptionSeconds READ gameOptionSeconds CONSTANT)
  Q_PROPERTY(QPointF gameOptionPosition READ gameOptionPosition NOTIFY gameOptionMoved)

 public:
  static constexpr double kGameOptionSeconds = GameOptionSlide::kSeconds;

  explicit MainMenuHandler(engine::Scene& scene);

  void ShowMe() override;
  void OnBack() override { ExitGame(); }

  Q_INVOKABLE void ExitGame();
  Q_INVOKABLE void LogoutGame();
  // Takes the number of a `GameMode`.
  Q_INVOKABLE void OpenMode(int mode);
  Q_INVOKABLE void OpenPractice();
  Q_INVOKABLE void OpenSettings();
  Q_INVOKABLE void OpenSpinWheel();
  Q_INVOKABLE void OpenMenu();
  Q_INVOKABLE void OpenProfile();
  // The lobby's Wallet button.
  Q_INVOKABLE void ShowWallet();
  // Kept for the scenes that bind them; the wallet and the unfinished table come another way.
  Q_INVOKABLE void OpenWallet() {}
  Q_INVOKABLE void ShowPreviousGameAlert() {}
  Q_INVOKABLE void Showdepositpage();
  Q_INVOKABLE void hideLoading();
  // The game-option panel slides in, slides out, and leaves the screen once out.
  Q_INVOKABLE void ShowGameSelectPannel() { game_option_.ShowGameSelectPannel(); }
  Q_INVOKABLE void HideGameSelectPannel() { game_option_.HideGameSelectPannel(); }
  Q_INVOKABLE void CoseGameSelectPannel() { game_option_.CoseGameSelectPannel(); }
  GameOptionSlide& gameOption() { return game_option_; }

  bool spinReady() const { return spin_ready_; }
  bool gameOptionActive() const { return game_option_.active(); }
  bool gameOptionOut() const { return game_option_.out(); }
  double gameOptionSeconds() const { return kGameOptionSeconds; }
  QPointF gameOptionPosition() const { return game_option_.position(); }
  MenuTab* tabs() { return &tabs_; }

 Q_SIGNALS:
  // The settings opened from the lobby have closed again.
  void settingsClosed();
  void gameOptionMoved();

 public:
  PlayerSelectionManager* modes() const { return &modes_; }
  BottomTabRummyportrait* portraitBar() const { return scene().Find<BottomTabRummyportrait>(); }
  GameTypeSelectionJandrowe* cardLobby() const { return scene().Find<GameTypeSelectionJandrowe>(); }

 private:
  void OnEnable() override;

  MenuTab tabs_;
  PlayerSelectionManager& modes_;
  // An unfinished game is looked for once per sign-in.
  bool looked_for_game_ = false;
  bool spin_ready_ = false;
  engine::TaskHandle spin_rest_;
  GameOptionSlide game_option_;
  QMetaObject::Connection settings_watch_;
};

}  // namespace rummy
