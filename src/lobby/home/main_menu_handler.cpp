/*
 * Runs the lobby's home page and passes its buttons on to other pages and dialogs. ShowMe leaves
 * the game state, requests the player's data and clears the loading and reconnection panels before
 * the page shows, then may look for an unfinished game. OnEnable restarts the rest of the wheel's
 * button, which OpenSpinWheel checks. The signals of the game-option panel are forwarded as the
 * page's own.
 */
#include "lobby/home/main_menu_handler.h"

#include "backend/backend_manager.h"
#include "backend/gates/sign_in_gates.h"
#include "foundation/constants/static_strings.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/table_entry.h"
#include "foundation/utils/common_functions.h"
#include "lobby/editions/ferrolin/menu_panel_ferrolin.h"
#include "lobby/settings/settings_handler.h"
#include "lobby/spin/spinner.h"
#include "lobby/tables/game_mode_selection.h"
#include "lobby/tables/practice_handler.h"
#include "session/game_controller.h"

namespace rummy {
namespace {

constexpr double kSpinRestSeconds = 1.5;

}  // namespace

MainMenuHandler::MainMenuHandler(engine::Scene& scene)
    : PlayerPage(scene, "Rummy/Lobby/home/MainMenu.qml"),
      tabs_(scene),
      modes_(scene.Add<PlayerSelectionManager>()),
      game_option_(*this) {
  connect(&game_option_, &GameOptionSlide::Moved, this, &MainMenuHandler::gameOptionMoved);
  connect(&game_option_, &GameOptionSlide::Changed, this, &UIHandler::Changed);
  connect(&scene.Get<SignInGates>(), &SignInGates::LoggedOut, this,
          [this] { looked_for_game_ = false; });
}

void MainMenuHandler::ShowMe() {
  scene().Get<GameController>().isInGame = false;
  DataAccess& data = scene().Get<BackendManager>().data;
  data.FetchPlayerReadOnlyData();
  data.LoadPlayerData({StaticStrings::GamesWonKey, StaticStrings::GamesPlayedKey});
  UIController::Hide(ui().reconnectionPanel);
  hideLoading();
  UIHandler::ShowMe();

  // The exchange is tested first, so the flag is set even when isRegisterUser ends the method;
  // later calls then skip the look too, until LoggedOut clears the flag.
  if (std::exchange(looked_for_game_, true) || scene().Get<SignInGates>().isRegisterUser) return;
  scene().Get<TableEntry>().CheckPreviousGame();
}

void MainMenuHandler::OnEnable() {
  PlayerPage::OnEnable();
  spin_ready_ = false;
  Q_EMIT Changed();
  // A rest left over from an earlier enable would end the new one early: after a return 1 second
  // later, the wheel would be ready in 0.5 seconds instead of 1.5.
  spin_rest_.Stop();
  spin_rest_ = tasks().Invoke(kSpinRestSeconds, [this] {
    spin_ready_ = true;
    Q_EMIT Changed();
  });
}

void MainMenuHandler::ExitGame() {
  scene().Get<AlertDialogPopupAction>().AskToExit();
}

void MainMenuHandler::LogoutGame() {
  scene().Get<AlertDialogPopupAction>().ShowMessageWithAction(
      "Are you sure you want to Logout?", [this] { scene().Get<SignInGates>().LogOut(); }, {},
      "Logout");
}

void MainMenuHandler::OpenMode(int mode) {
  auto& picker = scene().Get<GameModeSelection>();
  picker.EnterPraticeGame();
  picker.SetMode(mode);
}

void MainMenuHandler::OpenPractice() {
  ui().ShowIfPresent(scene().Find<PracticeHandler>());
}

void MainMenuHandler::OpenSettings() {
  SettingsHandler& settings = scene().Get<SettingsHandler>();
  settings.ShowMe();
  // Opening the settings again replaces the old watch, so that one closing emits settingsClosed
  // once.
  disconnect(settings_watch_);
  settings_watch_ = connect(&settings, &UIHandler::ShownChanged, this, [this, &settings] {
    if (settings.IsShown()) return;
    disconnect(settings_watch_);
    Q_EMIT settingsClosed();
  });
}

void MainMenuHandler::OpenSpinWheel() {
  if (!spin_ready_) return;
  ui().ShowIfPresent(scene().Find<Spinner>());
}

void MainMenuHandler::OpenMenu() {
  ui().ShowIfPresent(scene().Find<MenuPanelFerrolin>());
}

void MainMenuHandler::OpenProfile() {
  // With a portrait bar the profile opens through the bar, which keeps its tabs in step with the
  // page; without one it is shown directly.
  BottomTabRummyportrait* bar = portraitBar();
  if (!bar) return ui().ShowIfPresent(ui().profile);
  bar->animated() ? bar->ShowProfileHub() : bar->ShowProfile();
}

void MainMenuHandler::ShowWallet() {
  ui().ShowIfPresent(ui().WalletScreen);
}

void MainMenuHandler::Showdepositpage() {
  ui().ShowIfPresent(ui().DepositPanel);
}

void MainMenuHandler::hideLoading() {
  ui().HideLoading();
}

}  // namespace rummy
