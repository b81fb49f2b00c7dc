// The kind of table that a player chose in the lobby.
#pragma once

#include <QString>

#include "platform/json/record.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {

enum class GameMode { NONE = 0, POINTRUMMY = 1, DEALRUMMY = 2, POOLRUMMY = 3 };
enum class GameType { ONLINE = 0, PRIVATE = 1 };
enum class CashType { CASH = 0, SILVER = 1 };  // Real money, or practice chips.
enum class GameTable { NONE = 0, ROOKIE = 1, PRIMARY = 2, MIDDLE = 3, HIGH = 4 };

inline constexpr int kMaxSeats = 6;

// The member's name, as the backend knows it.
QString NameOf(GameMode mode);

// One stake on offer in the lobby.
struct GameTableModel {
  QString Name{};
  GameTable Id = GameTable::NONE;
  bool IsEnable = false;
  int BootAmount = 0;
  int PotAmount = 0;

  JSON_FIELDS(Name, Id, IsEnable, BootAmount, PotAmount)
  bool operator==(const GameTableModel&) const = default;
};

struct RummyGameData {
  int CurrentGamePlayerCount = 0;  // Seats: 2 or 6.
  GameType CurrentGameType = GameType::ONLINE;
  CashType CurrentAmountType = CashType::CASH;
  GameMode CurrentGameMode = GameMode::NONE;
  int poolPoint = 0;
  GameTable _GameTable = GameTable::NONE;  // Spare.
  GameTableModel _GameModeModel{};
  GameTable CurrentGameTable = GameTable::NONE;

  JSON_FIELDS(CurrentGamePlayerCount, CurrentGameType, CurrentAmountType, CurrentGameMode,
              poolPoint, _GameTable, _GameModeModel, CurrentGameTable)
  bool operator==(const RummyGameData&) const = default;

  bool IsPoints() const { return CurrentGameMode == GameMode::POINTRUMMY; }
  bool IsDeals() const { return CurrentGameMode == GameMode::DEALRUMMY; }
  bool IsPool() const { return CurrentGameMode == GameMode::POOLRUMMY; }
  bool IsCash() const { return CurrentAmountType == CashType::CASH; }
  bool HasTwoSeats() const { return CurrentGamePlayerCount == 2; }
  bool AllowsDrop() const { return !(IsDeals() && HasTwoSeats()); }

  double Boot() const { return _GameModeModel.BootAmount; }

  // What a seat pays to play. In Points that is the most it can lose.
  double Entry() const { return IsPoints() ? Boot() * kMaxPoints : Boot(); }

  // In Points, the part of the entry that goes back to a seat that lost by `points`.
  double RefundAt(int points) const { return Boot() * (kMaxPoints - points); }
};

}  // namespace rummy
