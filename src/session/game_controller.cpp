/*
 * Keeps the player's table choice and the device's sound and vibration switches, and passes a few
 * requests on to the device and the scene. The choice is written field by field, or whole through
 * SetCurrentGameData, and is read back whole as a RummyGameData or, with its enums as numbers, as
 * a LastTable. On a phone Start loads the saved switches; Vibrate then obeys them through a
 * routine that holds off the next vibration.
 */
#include "session/game_controller.h"

#include "foundation/constants/deployment.h"
#include "foundation/log/logger_utils.h"
#include "foundation/sound_player.h"
#include "foundation/utils/common_functions.h"
#include "foundation/window/game_window.h"
#include "platform/device/device.h"
#include "session/lobby_name.h"

namespace rummy {
namespace {

// What the lobby offers: every mode, at the stakes that a cash table may be hosted at, for chips
// and money alike.
std::vector<GameModeModel> OfferedModes() {
  const std::pair<GameMode, QString> modes[] = {{GameMode::POINTRUMMY, "Point Rummy"},
                                                {GameMode::DEALRUMMY, "Deal Rummy"},
                                                {GameMode::POOLRUMMY, "Pool Rummy"}};
  std::vector<GameModeModel> offered;
  for (const auto& [mode, name] : modes) {
    std::vector<GameTableModel> stakes;
    for (const int stake : StakesOf(mode))
      stakes.push_back(
          {.Name = name, .Id = GameTable::PRIMARY, .IsEnable = true, .BootAmount = stake});
    // Both kinds of money get a copy of one list: Points, for example, has the same six stakes
    // under each.
    offered.push_back(
        {.Name = name, .Id = mode, .IsEnable = true, .GoldGames = stakes, .SilverGames = stakes});
  }
  return offered;
}

}  // namespace

GameController::GameController(engine::Scene& scene, Role role)
    : SceneSingleton(scene),
      isServerBuild(role == Role::TableServer),
      _gameModeModels(OfferedModes()) {
  // Code that knows only the GameExit interface can then end the program through QuitGame.
  scene.Provide<GameExit>(*this);
}

void GameController::Awake() {
  auto& logger = scene().Get<LoggerUtils>();
  logger.ToogleLogOnDevice(true);
  logger.SetLogProfile(LoggerUtils::EngineDebug);
}

void GameController::Start() {
  // The table reacts to one finger: a second one must not drag a second card.
  if (auto* window = scene().Find<GameWindow>()) window->multiTouchEnabled = false;
  // A table server reads no saved settings, so its switches keep their defaults.
  if (isServerBuild) return;
  const auto& saved = scene().Get<CommonFunctions>();
  isSound = saved.GetSavedSoundPref() == OnOffOption::ON;
  isVibrate = saved.GetSavedVibrationPref() == OnOffOption::ON;
  isVibrateReady = true;
  if (auto* sounds = scene().Find<SoundPlayer>()) sounds->SetVolume(saved.GetVolumeValue());
}

void GameController::SetCurrentGameTable(GameTable tier) {
  game_table_ = tier;
  // A tier set while the mode is still NONE clears the stake too, so a stake written before that
  // call is lost.
  if (tier == GameTable::NONE || CurrentGameMode == GameMode::NONE) CurrentGameModelTable = {};
}

// A field left out of this list takes its default without an error, so one added to RummyGameData
// needs a line both here and in SetCurrentGameData.
RummyGameData GameController::GetCurrentGameData() const {
  return {.CurrentGamePlayerCount = CurrentGamePlayerCount,
          .CurrentGameType = CurrentGameType,
          .CurrentAmountType = CurrentAmountType,
          .CurrentGameMode = CurrentGameMode,
          .poolPoint = poolPoint,
          ._GameModeModel = CurrentGameModelTable,
          .CurrentGameTable = game_table_};
}

// Takes the stake entry as given, even with tier NONE: the clearing in SetCurrentGameTable does
// not apply to a whole choice.
void GameController::SetCurrentGameData(const RummyGameData& choice) {
  CurrentGamePlayerCount = choice.CurrentGamePlayerCount;
  CurrentGameType = choice.CurrentGameType;
  CurrentAmountType = choice.CurrentAmountType;
  CurrentGameMode = choice.CurrentGameMode;
  poolPoint = choice.poolPoint;
  game_table_ = choice.CurrentGameTable;
  CurrentGameModelTable = choice._GameModeModel;
}

// The enums go out as their numbers, so renumbering one would change what a remembered table
// means. The Pool total and the private room's name and code are not passed on.
LastTable GameController::GetLastTable() const {
  return {.playerCount = CurrentGamePlayerCount,
          .mode = int(CurrentGameMode),
          .table = int(game_table_),
          .type = int(CurrentGameType),
          .amountType = int(CurrentAmountType),
          .bootAmount = CurrentGameModelTable.BootAmount,
          .name = CurrentGameModelTable.Name,
          .potAmount = CurrentGameModelTable.PotAmount};
}

void GameController::OpenUrlInApp(const QString& url) {
  scene().Get<device::Device>().system.OpenUrl(url);
}

void GameController::TearmsandPolicy_Click() {
  scene().Get<device::Device>().system.OpenUrl(scene().Get<Deployment>().site_url);
}

void GameController::Privacey_Click() {
  TearmsandPolicy_Click();
}

void GameController::QuitGame() {
  scene().Quit();
}

void GameController::Vibrate() {
  // A call during the pause is dropped, not queued: of calls at 0, 0.4 and 1.2 seconds, the second
  // does nothing.
  if (isVibrate && isVibrateReady) tasks().Start(VibrateDevice());
}

engine::Routine GameController::VibrateDevice() {
  constexpr double kPauseSeconds = 1;
  // Cleared before the wait, so that calls made while the routine sleeps find it false.
  isVibrateReady = false;
  scene().Get<device::Device>().system.Vibrate();
  co_await engine::Seconds(kPauseSeconds);
  isVibrateReady = true;
}

}  // namespace rummy
