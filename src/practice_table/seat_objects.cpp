/*
 * Keeps a map from room object ids to seat ids, filled and emptied by the client's signals, and
 * routes calls both ways with it: Call finds the object to send through, and OnCall turns the
 * object of an arriving call back into its seat. Making an object is only a request; mine_ and
 * bot_ are set when OnCreated hears of the object, and 0 in either means there is none. Leaving
 * the room forgets them all.
 */
#include "practice_table/seat_objects.h"

namespace rummy::practice {

SeatObjects::SeatObjects(rooms::Client& client, const PlayerData& me) : client_(client), me_(me) {
  connect(&client_, &rooms::Client::ObjectCreated, this, &SeatObjects::OnCreated);
  connect(&client_, &rooms::Client::ObjectDestroyed, this, [this](int id) {
    // The seat is looked up before the erase below, since the log line needs its name.
    if (const auto seat = seats_.find(id); seat != seats_.end() && log_error_) {
      log_error_("Destroyed the object of " + seat->second);
    }
    seats_.erase(id);
    if (id == bot_) bot_ = 0;
    if (id == mine_) mine_ = 0;
  });
  connect(&client_, &rooms::Client::Called, this, &SeatObjects::OnCall);
  connect(&client_, &rooms::Client::LeftRoom, this, [this] {
    mine_ = bot_ = 0;
    seats_.clear();
  });
}

void SeatObjects::MakeMine() {
  // mine_ stays 0 until the object arrives, so a second call before then asks for a second object;
  // OnCreated destroys that one.
  if (!mine_) client_.Instantiate(kPlayerTemplate, json::ToNode(me_));
}

void SeatObjects::MakeBot(const PlayerData& bot) {
  client_.InstantiateRoomObject(kBotTemplate, json::ToNode(bot));
}

void SeatObjects::RemoveBot() {
  if (bot_ && client_.IsMaster()) client_.DestroyObject(bot_);
}

QStringList SeatObjects::Seats() const {
  QStringList seats;
  for (const auto& [object, seat] : seats_) seats << seat;
  return seats;
}

std::optional<QString> GetCurrentPlayingPlayerNetworked(const GameState& state,
                                                        const SeatObjects& seats) {
  const PlayerState* on_turn = state.OnTurn();
  if (!on_turn || !seats.Has(on_turn->id())) return std::nullopt;
  return on_turn->id();
}

bool SeatObjects::Has(const QString& seat) const {
  return std::ranges::any_of(seats_, [&](const auto& object) { return object.second == seat; });
}

void SeatObjects::Call(const QString& seat, const QString& name, json::Node arguments,
                       rooms::Target target) {
  // If several objects carry the same seat, the one with the lowest id is used, because the map is
  // ordered by id.
  for (const auto& [object, id] : seats_) {
    if (id == seat) return client_.SendCall(object, name, std::move(arguments), target);
  }
  // A call sent this way reaches the others as the local player's, since OnCall names the seat by
  // the object. With no object of its own either, nothing is sent.
  if (mine_) client_.SendCall(mine_, name, std::move(arguments), target);
}

void SeatObjects::OnCreated(const rooms::NetObject& object) {
  const auto data = json::FromNode<PlayerData>(object.data);
  if (!data || data->playerID.isEmpty()) return;
  seats_[object.id] = data->playerID;
  // The creator counts as well as the playerID: an object with this player's id that another actor
  // made is listed as a seat but never becomes mine_.
  if (object.templateName == kPlayerTemplate && data->playerID == me_.playerID &&
      object.creator == client_.actor()) {
    if (mine_ && mine_ != object.id) {
      if (log_error_) log_error_("Destroying Clone Object");
      return client_.DestroyObject(object.id);
    }
    mine_ = object.id;
    Q_EMIT MineArrived();
  }
  if (object.templateName != kBotTemplate) return;
  bot_ = object.id;
  Q_EMIT BotArrived(*data);
}

void SeatObjects::OnCall(const rooms::Call& call) {
  const auto seat = seats_.find(call.objectId);
  if (seat == seats_.end()) return;
  const rooms::RoomState* room = client_.room();
  // Without a room there is no master to compare with, so calls on another's behalf are then
  // dropped.
  const bool from_master = room && call.sender == room->master;
  // A seat that acts for another is only ever the master's.
  const bool on_behalf = call.name.endsWith("Opponent") || call.name == "potAmountanim";
  if (on_behalf && !from_master) return;
  Q_EMIT Called(call.name, seat->second, call.arguments);
}

}  // namespace rummy::practice
