// The parts of the networked table's screen, which its directors share.
#pragma once

#include "table_client/board/table_board.h"
#include "table_client/hud/bot_cards_panel.h"
#include "table_client/hud/game_hud.h"
#include "table_client/result/pool_offer.h"

namespace rummy {

struct TableScreen {
  TableScreen(engine::Scene& scene, HandTable& hand_table)
      : board(scene, hand_table),
        hud(scene, table, &board, &score_card),
        score_card(scene),
        pool_offer(scene, table, score_card),
        bot_cards(scene, table) {}

  NoticeStrip& notice() { return *board.notice(); }
  HandCardManager& hand() { return *board.hand(); }

  // Leaves no prompt, discard viewer or player on the screen.
  void ClearAllUI() {
    hud.HideHud();
    hud.HideDiscards();
    for (PlayerUI& view : board.seats()) view.ClearUI();
  }
  // Also closes every panel of the round.
  void ResetPopups() {
    ClearAllUI();
    score_card.Hide();
    pool_offer.Hide();
    hud.HideDeclarePanel();
    hud.HideDiscards();
  }

  TableSnapshot table;
  TableBoard board;
  GameHUD hud;
  ScoreCard score_card;
  PoolOffer pool_offer;
  BotCardsPannel bot_cards;
};

}  // namespace rummy
