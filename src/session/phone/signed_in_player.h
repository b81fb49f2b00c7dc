// Who is playing on this phone.
#pragma once

#include "backend/player/backend_player_data.h"

namespace rummy {

class SignedInPlayer {
 public:
  virtual ~SignedInPlayer() = default;

  virtual const BackendPlayerData& Record() const = 0;
  // With this the table server can ask the backend who the player is.
  virtual QString Ticket() const = 0;
};

}  // namespace rummy
