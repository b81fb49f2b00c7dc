// What a phone may learn of a room without sitting in it.
#pragma once

#include "table_core/state/game_state.h"

namespace rummy {

struct TableRoomPlayerData {
  QString playerName;
  QString playerId;
  SeatState CurrentState = SeatState::Idle;
  bool isMyTurn = false;

  JSON_FIELDS(playerName, playerId, CurrentState, isMyTurn)
};

struct TableRoomGameData {
  QString roomName;
  QString lobbyName;
  bool isClosed = false;
  bool isRoomFull = false;
  bool isVisible = true;
  int gameType = 0;
  int maxPlayer = 0;
  std::vector<TableRoomPlayerData> players;
  TablePhase CurrentState = TablePhase::Waiting;

  JSON_FIELDS(roomName, lobbyName, isClosed, isRoomFull, isVisible, gameType, maxPlayer, players,
              CurrentState)
};

}  // namespace rummy
