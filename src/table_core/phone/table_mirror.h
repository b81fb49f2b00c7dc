// A phone's copy of the table: decodes what the server publishes and hands it to the screen.
#pragma once

#include "table_core/game_manager.h"
#include "table_core/phone/table_view.h"

namespace rummy {

class TableMirror {
 public:
  TableMirror(GameManager& manager, QString myPlayerID);

  const QString myPlayerID;

  // Null while no screen shows the table; the player can do nothing then. The first decode for a
  // view in the middle of a round rebuilds its hand.
  void SetView(TableView* view);
  TableView* view() const { return view_; }

  // Decodes now. Before the server's first publish it does nothing.
  void UpdateGameState();
  // On a join that looks for an unfinished game, decodes the table without drawing it and gives
  // its choice, which the phone may not know. Nothing otherwise, nor before the first publish.
  std::optional<RummyGameData> InitGameData(bool isForceJoin);

  // Clears the notification line and paces through the seated players' seats, changing nothing.
  void SetGameStartUI();
  // The phones show a reshuffle through the table screen alone.
  void SufflingCardsClient() {}

  GameManager& manager() const { return manager_; }
  const GameState& state() const { return manager_.gameState; }
  // Blank while the player is neither seated nor waiting.
  const PlayerState& myPlayerState() const { return state().GetPlayerState(myPlayerID); }
  double GetCurrentTime() const { return manager_.GetCurrentTime(); }

  bool HasPicked() const { return myPlayerState().isMyTurn && state().isTakeCard; }

  // The seat that the screen last saw on turn.
  int playingPlayerIndex = 0;
  PlayerState playingPlayerState{};
  // Notes the seat on turn. A state in the turns phase with nobody on turn puts the first seat on
  // turn in this copy, so that the screen always has a seat to show on turn.
  void UpdatePlayingPlayer();
  // The seat of that player, or else the one last seen on turn.
  int GetPlayerIndex(const QString& playerId) const;
  // The phone's own seat, -1 while it has none.
  int GetMyPlayerIndex() const { return state().GetPlayerIndex(myPlayerID); }
  int GetCardCountInHandCards() const;
  // The cards of a dealt hand; a player who has picked holds one more.
  int CardCount() const { return view_ ? view_->CardCount() : kCardCount; }

 private:
  void ScheduleDecode();
  void Redraw();
  bool Decode();
  engine::Routine DistributeCards();

  GameManager& manager_;
  TableView* view_ = nullptr;
  bool is_first_update_ = false;
  engine::TaskHandle decode_;
  engine::TaskHandle distribute_;
};

}  // namespace rummy
