// What every table picker ends in: a chosen table, the balance check, and the hand-off.
#pragma once

#include <vector>

#include "platform/engine/scene.h"
#include "table_core/state/table_choice.h"

namespace rummy {

struct GameModeModel;

struct TableOffer {
  GameMode mode = GameMode::POINTRUMMY;
  CashType money = CashType::SILVER;
  int seats = 2;
  int pool_points = 101;
  int stake_index = 0;  // The one index behind what is shown and what is played.
  // The lobby's mode entries, which hold the stakes of each mode for each kind of money. Without
  // them, or when the mode is not on offer, there is no stake.
  const std::vector<GameModeModel>* modes = nullptr;

  // Money per point in Points, otherwise the buy-in, as the mode's entry lists them.
  std::vector<int> Stakes() const;
  // 0 when there is no stake to choose.
  int Stake() const;
  QStringList StakeTexts() const;
  // Keeps the index within the stakes.
  void Choose(int index);
  int RequiredBalance() const;
  QString Name() const;
};

// `offer` with the mode entries of the scene's application controller.
TableOffer OfferIn(engine::Scene& scene, TableOffer offer);

// False, with nothing written, when the mode has no stake on offer, or, after an alert, when the
// player cannot afford the table.
bool EnterTable(engine::Scene& scene, const TableOffer& offer,
                const std::function<void()>& before_loading = {});

}  // namespace rummy
