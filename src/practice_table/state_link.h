// The room's copy of the practice table: the property "GameState", decoded, and the writes that
// change it. There is no compare-and-set on the room service, so a write names the text that it
// replaces; when another client wrote first, the move is made again on the state that won.
#pragma once

#include "platform/engine/tasks.h"
#include "platform/rooms/client.h"
#include "practice_table/practice_state.h"

namespace rummy::practice {

inline constexpr char kStateKey[] = "GameState";

class StateLink {
 public:
  using Move = std::function<bool(GameState&)>;

  // Answers that come after `owner` has ended are not heard.
  StateLink(rooms::Client& client, const engine::Tasks& owner) : client_(client), owner_(owner) {}

  const GameState& state() const { return state_; }
  // Reads the room's property; false, and the state as it was, when it is not a table.
  bool Decode();
  // Writes `move`'s result, unless the move refuses or changes nothing; `accepted` runs once the
  // room holds it. `settled` runs once the write is over however it went: held, refused, lost
  // to others' writes or not needed.
  void Publish(Move move, engine::Action accepted = {}, engine::Action settled = {});

 private:
  void Write(Move move, engine::Action accepted, engine::Action settled, int attempt);

  rooms::Client& client_;
  const engine::Tasks& owner_;
  GameState state_;
  QByteArray text_;
};

}  // namespace rummy::practice
