// The application's own state: the table that the player chose, how far they are into entering
// it, and the device's sound and vibration switches.
#pragma once

#include <vector>

#include "foundation/game_exit.h"
#include "platform/engine/scene_singleton.h"
#include "session/room_summary.h"
#include "table_core/state/table_choice.h"

namespace rummy {

struct LastTable;

// One mode of play on offer in the lobby, with its stakes for each kind of money.
struct GameModeModel {
  QString Name;
  GameMode Id = GameMode::NONE;
  bool IsEnable = false;
  std::vector<GameTableModel> GoldGames;
  std::vector<GameTableModel> SilverGames;
};

class GameController : public engine::SceneSingleton<GameController>, public GameExit {
  Q_OBJECT

 public:
  enum class Role { Phone, TableServer };

  GameController(engine::Scene& scene, Role role);

  // The table choice. The lobby writes it, the stake entry last, and then calls the table entry.
  int CurrentGamePlayerCount = 0;
  GameType CurrentGameType = GameType::ONLINE;
  CashType CurrentAmountType = CashType::CASH;
  GameMode CurrentGameMode = GameMode::NONE;
  int poolPoint = 0;
  GameTableModel CurrentGameModelTable;
  int cardCount = 13;  // Cards in a hand.
  QString privateRoomName;
  QString privateRoomCode;
  bool IsprivateRoomCreate = false;

  GameTable CurrentGameTable() const { return game_table_; }
  // Without a tier or a mode there is no stake, so the stake entry is emptied then.
  void SetCurrentGameTable(GameTable tier);
  RummyGameData GetCurrentGameData() const;
  void SetCurrentGameData(const RummyGameData& choice);
  // The choice as the device remembers the last table entered.
  LastTable GetLastTable() const;
  // The lobby's mode entries, from which its pickers take the stakes that they show.
  const std::vector<GameModeModel>& GameModeModels() const { return _gameModeModels; }
  void SetGameModeModels(std::vector<GameModeModel> models) { _gameModeModels = std::move(models); }

  const bool isServerBuild;
  bool isInGame = false;
  bool isForceJoin = false;  // The connection was made to look for an unfinished game.
  bool isTryToSwitchTable = false;
  bool isAttemptingToReconnect = false;
  bool CheckPreviousGame = false;
  QString currentLobbyName;
  QString currentRoomName;
  std::vector<TableRoomGameData> tableRoomGameDatas;

  // The table screen's own end of the table that an entry makes current: the table page's child
  // "GameManager". The scene sets them, and the shell renews them with the table screen.
  QPointer<QObject> rummy;
  QPointer<QObject> gameManagerRummy;

  bool isSound = true;
  bool isVibrate = true;
  bool isVibrateReady = true;  // False for the second that follows a vibration.

  // At most once a second, and only while vibration is on.
  void Vibrate();
  // A problem report from a table: a picture of the screen and the table as this phone has it.
  // Nothing receives reports yet, so it goes nowhere.
  void SetReportLogs(const QString& /*gameTocken*/, const QString& /*imageBase64*/,
                     const QString& /*reportData*/, const QByteArray& /*gameState*/,
                     const QByteArray& /*openDeck*/, const QByteArray& /*closeDeck*/,
                     const std::vector<QByteArray>& /*playerList*/,
                     const std::vector<QByteArray>& /*waitingPlayerList*/,
                     const QString& /*playerData*/) {}
  // A page of the operator's in an in-app view with a black toolbar. There is no such view on a
  // desktop, whose browser shows the page instead.
  void OpenUrlInApp(const QString& url);
  // Both open the operator's site.
  void TearmsandPolicy_Click();
  void Privacey_Click();
  // The update popup's exit and the sign-out of a player signed in elsewhere end the program here.
  void QuitGame() override;
  // A problem report from the table screen. The backend takes no reports, so this keeps none.
  void SetReportLogs(const QString& /*gameTocken*/, const QString& /*imageBase64*/,
                     const QString& /*reportData*/, const QString& /*gameState*/,
                     const QString& /*openDeck*/, const QString& /*closeDeck*/,
                     const QStringList& /*playerList*/, const QStringList& /*waitingPlayerList*/,
                     const QString& /*playerData*/) {}

 private:
  void Awake() override;
  void Start() override;
  engine::Routine VibrateDevice();

  GameTable game_table_ = GameTable::NONE;
  std::vector<GameModeModel> _gameModeModels;
};

}  // namespace rummy
