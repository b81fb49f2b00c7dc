// What every table picker ends in: a chosen table, the balance check, and the hand-off.
#pragma once

#include <span>

#include "platform/engine/scene.h"
#include "table_core/state/table_choice.h"

namespace rummy {

struct TableOffer {
  GameMode mode = GameMode::POINTRUMMY;
  CashType money = CashType::SILVER;
  int seats = 2;
  int pool_points = 101;
  int stake_index = 0;  // The one index behind what is shown and what is played.

  // Money per point in Points, otherwise the buy-in.
  std::span<const int> Stakes() const;
  int Stake() const { return Stakes()[stake_index]; }
  QStringList StakeTexts() const;
  // Keeps the index within the stakes.
  void Choose(int index);
  int RequiredBalance() const;
  QString Name() const;
};

// False, after an alert and with nothing written, when the player cannot afford the table.
bool EnterTable(engine::Scene& scene, const TableOffer& offer);

}  // namespace rummy
