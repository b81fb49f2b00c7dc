/*
 * Holds the link to the room service and mirrors the joined room. Requests leave through Send;
 * answers enter through Receive, which hands each decoded notice to its On overload, and there the
 * mirror is updated before the matching signal goes out. Disconnect ends the link and the room
 * together, while the token and nickname stay for the next Connect.
 */
#include "platform/rooms/client.h"

namespace rooms {

Client::Client(engine::Scene& scene, net::Dialer& dialer)
    : SceneSingleton(scene), dialer_(dialer) {}

void Client::SetToken(const QString& token) {
  if (token != token_) nickname_.clear();
  token_ = token;
}

void Client::Connect() {
  // The link exists from the dial on, so a second call while it is still opening does nothing.
  if (link_ || token_.isEmpty()) return;
  link_ = dialer_.Dial();
  heartbeat_ = net::Heartbeat(scene().Now());
  connect(link_.get(), &net::Link::Received, this, &Client::Receive);
  connect(link_.get(), &net::Link::Closed, this, &Client::Disconnect);
  // Hello goes first because it signs the connection in. The Ping right behind it fetches the Pong
  // that makes the client count as connected, without waiting for KeepAlive's first round.
  connect(link_.get(), &net::Link::Opened, this, [this] {
    Send(Hello{token_});
    Send(Ping{scene().Now()});
    if (!nickname_.isEmpty()) SetNickname(nickname_);
  });
  tasks().Start(KeepAlive());
}

void Client::Disconnect() {
  if (!link_) return;
  // Dropping the link first makes a nested Disconnect return at once and turns any Send from the
  // handlers below into nothing. Listeners hear LeftRoom before Disconnected.
  link_.reset();
  tasks().StopRoutines();
  connected_ = false;
  lobby_.clear();
  DropRoom();
  Q_EMIT Disconnected();
}

engine::Routine Client::KeepAlive() {
  for (;;) {
    co_await engine::Seconds(net::kPingSeconds);
    if (heartbeat_.IsSilent(scene().Now())) break;
    Send(Ping{scene().Now()});
  }
  Disconnect();
}

void Client::JoinLobby(const QString& name) {
  lobby_ = name;
  Send(SetLobby{name});
}

void Client::CreateRoom(const QString& name, RoomOptions options) {
  Send(Join{JoinKind::Create, name, std::move(options)});
}

void Client::JoinRoom(const QString& name) {
  Send(Join{JoinKind::ByName, name});
}

void Client::JoinRandomRoom(int expected_max_players) {
  Send(Join{JoinKind::Random, {}, {.maxPlayers = expected_max_players}});
}

void Client::LeaveRoom(bool keep_place) {
  if (!room_) return;
  Send(Leave{keep_place});
  DropRoom();
}

void Client::DropRoom() {
  // The room is emptied before any signal, so handlers already see room() as null and a nested
  // call returns early. The local copy keeps the objects alive while they are announced.
  const std::optional<RoomState> left = std::exchange(room_, {});
  if (!left) return;
  unanswered_writes_.clear();
  for (const NetObject& object : left->objects) Q_EMIT ObjectDestroyed(object.id);
  Q_EMIT LeftRoom();
}

json::Node Client::Property(const QString& key) const {
  return room_ ? std::as_const(room_->options.properties)[key] : json::Node();
}

void Client::SetProperties(json::Node values, json::Node expected, WriteResult done) {
  if (!room_) return;
  // Queued even when `done` is empty: answers are matched by position alone, so a skipped entry
  // would hand the next answer to the wrong write.
  unanswered_writes_.push_back(std::move(done));
  Send(WriteProperties{std::move(values), std::move(expected)});
}

// The service answers a client's writes in their order.
void Client::AnswerWrite(bool accepted) {
  if (unanswered_writes_.empty()) return;
  // Taken off the queue before it runs, since the callback may itself write properties or leave
  // the room, and both change the queue.
  const WriteResult done = std::move(unanswered_writes_.front());
  unanswered_writes_.pop_front();
  if (done) done(accepted);
}

void Client::SetNickname(const QString& nickname) {
  // Kept even without a link, so that it is sent once one opens. The name in the room's player
  // list changes only when the service's Rename arrives.
  nickname_ = nickname;
  Send(Rename{{actor_, nickname}});
}

void Client::Instantiate(const QString& template_name, json::Node data) {
  Send(Create{{.owner = actor_, .templateName = template_name, .data = std::move(data)}});
}

void Client::InstantiateRoomObject(const QString& template_name, json::Node data) {
  Send(Create{{.owner = kRoom, .templateName = template_name, .data = std::move(data)}});
}

void Client::SendCall(int object_id, const QString& name, json::Node arguments, Target target) {
  if (!room_) return;
  const Call call{object_id, name, std::move(arguments), target, actor_};
  Send(call);
  // With Target::All the sender's call runs here at once; with AllViaServer it runs when the
  // service sends it back to On(const Call&).
  if (target == Target::All) Q_EMIT Called(call);
}

void Client::Send(const Request& request) {
  if (link_) link_->Send(EncodeRequest(request));
}

void Client::Receive(const QByteArray& message) {
  // Any message counts as a sign of life, so this comes before decoding.
  heartbeat_.Heard(scene().Now());
  const std::optional<Notice> notice = DecodeNotice(message);
  // A message that cannot be decoded, an unknown name included, ends the connection.
  if (!notice) return Disconnect();
  std::visit([this](const auto& fields) { On(fields); }, *notice);
}

// The client counts as connected once it knows the service's clock.
void Client::On(const Pong& pong) {
  if (!heartbeat_.Measure(pong.sent, pong.serviceTime, scene().Now())) return Disconnect();
  if (!std::exchange(connected_, true)) Q_EMIT Connected();
}

void Client::On(const RoomList& list) {
  if (!lobby_.isEmpty() && !room_) Q_EMIT RoomListUpdated(list.rooms);
}

void Client::On(const Joined& joined) {
  actor_ = joined.you;
  room_ = joined.room;
  // Objects are cleared and then added one by one through On(const Create&), after JoinedRoom, so
  // each is announced like a later arrival. The loop reads the notice's list because the room's
  // own grows meanwhile, and a handler may even leave the room.
  room_->objects.clear();
  Q_EMIT JoinedRoom();
  for (const NetObject& object : joined.room.objects) On(Create{object});
}

void Client::On(const JoinRefused& refusal) {
  Q_EMIT JoinFailed(refusal.kind, refusal.error);
}

void Client::On(const PlayerCame& came) {
  if (!room_) return;
  room_->players.push_back(came.player);
  Q_EMIT PlayerEntered(came.player);
}

// The new master is in place before anyone hears of the departure, so it can act on it.
void Client::On(const PlayerWent& went) {
  if (!room_) return;
  const auto found = std::ranges::find(room_->players, went.actor, &Player::actor);
  if (found == room_->players.end()) return;
  // Copied because the erase invalidates `found` and the signal still needs the player.
  const Player player = *found;
  room_->players.erase(found);
  const bool new_master = std::exchange(room_->master, went.master) != went.master;
  Q_EMIT PlayerLeft(player);
  // The room is checked again, as a PlayerLeft handler may have left it.
  if (new_master && room_) Q_EMIT MasterChanged();
}

void Client::On(const PropertiesWritten& written) {
  if (!room_) return;
  for (const auto& [key, value] : written.values.members())
    room_->options.properties.Set(key, value);
  Q_EMIT PropertiesChanged(written.values);
  // Only the client's own writes wait in the queue; another player's write must not use up an
  // answer. It comes last so that `done` finds the new values in place.
  if (written.writer == actor_) AnswerWrite(true);
}

void Client::On(const WriteRefused& /*refusal*/) {
  AnswerWrite(false);
}

void Client::On(const rooms::Refused& refusal) {
  Q_EMIT Refused(refusal.request, refusal.reason);
}

void Client::On(const SetAccess& access) {
  if (!room_) return;
  room_->options.isOpen = access.isOpen;
  room_->options.isVisible = access.isVisible;
}

void Client::On(const Rename& rename) {
  if (!room_) return;
  const auto found = std::ranges::find(room_->players, rename.player.actor, &Player::actor);
  if (found != room_->players.end()) *found = rename.player;
}

void Client::On(const Create& create) {
  if (!room_) return;
  room_->objects.push_back(create.object);
  Q_EMIT ObjectCreated(create.object);
}

void Client::On(const Remove& remove) {
  const auto named = [&](const NetObject& object) { return object.id == remove.objectId; };
  // An unknown id erases nothing and so announces nothing.
  if (room_ && std::erase_if(room_->objects, named)) Q_EMIT ObjectDestroyed(remove.objectId);
}

void Client::On(const Call& call) {
  if (room_) Q_EMIT Called(call);
}

}  // namespace rooms
