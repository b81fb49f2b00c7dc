// The practice table's rules as moves on a copy of the shared state. Each move refuses, and
// changes nothing, when it no longer applies to the state that it is given: so a move that lost
// a race to another client's write can simply be made again on the new state.
#pragma once

#include <functional>

#include "practice_table/deal_steps.h"
#include "practice_table/practice_state.h"

namespace rummy::practice {

inline constexpr int kFirstDropPoints = 20;
inline constexpr int kMiddleDropPoints = 40;

struct TableTimings {
  double countdown = 10;
  double toss = 16;
  // From the end of the toss display to the first turn: the cards fly, the joker is cut.
  double deal = DealSteps::kTotal;
  double turn = 30;
  // The window for the others' declarations after a show; the master waits 3 s more unless it
  // has to declare itself.
  double declaration = 30;
  double declarationGrace = 3;
  double lonePlayerWait = 11;
};

// Names one turn: the seat on turn, and since when.
struct TurnKey {
  QString seat;
  double since = -1;
  bool operator==(const TurnKey&) const = default;
};

// Whether `key` is still the turn being played.
bool StillTurn(const GameState& state, const TurnKey& key);
std::optional<TurnKey> TurnOf(const GameState& state, const QString& seat);

class RoundRules {
 public:
  // `now` is the room service's clock; `boot` the chips per point.
  RoundRules(std::function<double()> now, engine::RandomSource& random, int boot)
      : now_(std::move(now)), random_(random), boot_(boot) {}

  int boot() const { return boot_; }
  void SetBoot(int boot) { boot_ = boot; }
  // Where the moves write their lines: `Log` for the course of a game, `LogError` for the
  // restarts.
  struct LogLines {
    std::function<void(const QString&)> Log;
    std::function<void(const QString&)> LogError;
  };
  void SetLog(LogLines lines) { log_ = std::move(lines); }
  // Where the seat last seen on turn is kept, for a table whose turn has gone missing.
  void SetPlayingPlayer(std::function<int()> playing_player_index) {
    playing_player_index_ = std::move(playing_player_index);
  }
  // The index of the first seat on turn; when none is, the seat last seen on turn (-1 for none).
  int GetCurrentPlayingPlayerIndex(const GameState& state) const;

  // Seating.
  // Asks for a seat for `me`, or marks it connected again; a lone seat left behind by others
  // is marked as gone.
  bool Sit(GameState& state, const PlayerData& me) const;
  // The master's: seats the waiting players, and starts the countdown when two sit. The seats
  // that the last write took away have been cleared everywhere by then, and are forgotten.
  bool Seat(GameState& state) const;
  bool AddPlayersToGame(GameState& state, bool is_game_started) const;
  // The seat stays, marked offline; a waiting player goes.
  bool Disconnect(GameState& state, const QString& id) const;
  bool Reconnect(GameState& state, const QString& id) const;
  bool RemoveFromGame(GameState& state, const QString& id) const;
  // The last one to leave takes the table down with them, unless a newcomer sat down meanwhile;
  // a record of another player's is never cleared.
  bool Leave(GameState& state, const QString& id) const;
  // A seat that watches the game instead of playing its turn: packed, or removed when offline.
  bool StandUp(GameState& state, const TurnKey& key) const;

  // The phases.
  // `ended`: when the countdown ended, from which the toss is shown.
  bool EndCountdown(GameState& state, std::optional<double> ended = {}) const;
  void Deal(GameState& state, std::optional<double> dealt = {}) const;
  bool StartTurns(GameState& state) const;
  bool ForceDeclarations(GameState& state, bool bots_only) const;
  // The winner of the game `game` collects the pot.
  bool CollectPot(GameState& state, const QString& id, double game) const;
  bool Reset(GameState& state) const;

  // A turn's moves.
  bool Pick(GameState& state, const TurnKey& key, bool open) const;
  bool Discard(GameState& state, const TurnKey& key, const CardData& card) const;
  bool Drop(GameState& state, const TurnKey& key) const;
  bool Show(GameState& state, const TurnKey& key, const CardData& card) const;
  bool TimeOut(GameState& state, const TurnKey& key) const;
  bool ForcePack(GameState& state, const TurnKey& key) const;
  // After a show, the seat hands in its arrangement.
  bool Declare(GameState& state, const QString& id) const;
  // The hand as the player has grouped it; refused unless it holds exactly `hand`.
  bool Arrange(GameState& state, const QString& id, const GroupList& groups,
               const CardList& hand) const;

 private:
  void NextPlayerTurn(GameState& state) const;
  // The table waits for players again.
  void Restart(GameState& state) const;
  void Log(const QString& line) const;
  void Charge(GameState& state, PlayerState& seat, double amount) const;
  // Keeps the seat's groups as far as its hand allows; `removed` is a card that has just left.
  void Regroup(PlayerState& seat, const GameState& state, const CardData& removed = {}) const;

  std::function<double()> now_;
  engine::RandomSource& random_;
  int boot_;
  LogLines log_;
  std::function<int()> playing_player_index_;
};

}  // namespace rummy::practice
