// The room around a table, as the table sees it: its members, and the way to their phones.
#pragma once

#include <vector>

#include "table_core/state/player_state.h"
#include "table_core/table_calls.h"

namespace net {
class Object;
}

namespace rummy {

// A player who is no member, or has no player object at the moment, is never an error.
class TableRoom : public TableCalls {
 public:
  // The room's name, for the log.
  virtual QString Name() const = 0;
  // Visible and not closed: a search may put newcomers here.
  virtual bool IsOpen() const = 0;
  virtual void SetVisible(bool visible) = 0;

  virtual std::vector<QString> MemberIds() const = 0;
  // Whose player object this is; empty for any other object.
  virtual QString PlayerIdOf(const net::Object& object) const = 0;

  // Sends the player's phone away. `PlayerDisconnected` follows.
  virtual void ServerKick(const QString& playerId, const QString& message) = 0;
  // Forgets the member, whose record has already left the table state.
  virtual void PlayerDisconnected(const QString& playerId) = 0;

  // Makes a member and a player object for a computer player. False when the room is full.
  virtual bool AddBot(const PlayerData& bot) = 0;
  // Destroys a member's player object, a person's too. `PlayerDisconnected` follows.
  virtual void RemoveBot(const QString& playerId) = 0;
  // Hands the member's player object, if it has one, the record of its seat or waiting place.
  virtual void SetPlayerState(const PlayerState& record) = 0;
};

}  // namespace rummy
