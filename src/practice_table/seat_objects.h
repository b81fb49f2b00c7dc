// The networked object of each seat in the room. A seat's calls travel through its object: the
// moves that every client animates, the chips, the chat. The computer player's object belongs to
// the room, so that it outlives the master that made it.
#pragma once

#include "platform/rooms/client.h"
#include "practice_table/practice_state.h"

namespace rummy::practice {

inline constexpr char kPlayerTemplate[] = "RoomServicePlayerManager";
inline constexpr char kBotTemplate[] = "PlayerManager_Rummy_Bot";

// The arguments of a call, in order.
inline json::Node Arguments(std::initializer_list<json::Node> items) {
  return json::Node::Array(json::Node::Items(items));
}

class SeatObjects;

// The seat on turn, when it has its object in the room; none when no seat is on turn.
std::optional<QString> GetCurrentPlayingPlayerNetworked(const GameState& state,
                                                        const SeatObjects& seats);

class SeatObjects : public QObject {
  Q_OBJECT

 public:
  // `me` is the local player's record, which may change before the room is joined.
  SeatObjects(rooms::Client& client, const PlayerData& me);

  bool HasMine() const { return mine_ != 0; }
  bool HasBot() const { return bot_ != 0; }
  // Whether the seat has an object of its own in the room.
  bool Has(const QString& seat) const;
  // The seats that have an object in the room.
  QStringList Seats() const;
  // Where the objects' comings and goings are written.
  void SetLog(std::function<void(const QString&)> log_error) { log_error_ = std::move(log_error); }
  // Once the room is joined, unless this client has one already.
  void MakeMine();
  void MakeBot(const PlayerData& bot);
  // The master's: the computer player leaves the room.
  void RemoveBot();
  // Sends through `seat`'s object, or through the local player's when it has none.
  void Call(const QString& seat, const QString& name, json::Node arguments, rooms::Target target);

 Q_SIGNALS:
  // The local player's object has arrived.
  void MineArrived();
  void BotArrived(const rummy::PlayerData& bot);
  // A call for `seat`. A call made on another seat's behalf comes only from the master.
  void Called(const QString& name, const QString& seat, const json::Node& arguments);

 private:
  void OnCreated(const rooms::NetObject& object);
  void OnCall(const rooms::Call& call);

  rooms::Client& client_;
  const PlayerData& me_;
  int mine_ = 0;
  int bot_ = 0;
  std::map<int, QString> seats_;
  std::function<void(const QString&)> log_error_;
};

}  // namespace rummy::practice
