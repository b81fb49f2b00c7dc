/*
 * Runs the room service: it accepts connections, signs them in, and lets them list, make, join and
 * leave rooms. A message goes from Receive to the Handle overload for its type, and requests that
 * concern only a room's inside are passed on to that Room. Peers hold pointers to entries of
 * rooms_ and rooms hold pointers to the peers' links, so a peer leaves its room before it is
 * erased, and a room has no members left when it closes.
 */
#include "services/rooms/room_service.h"

#include "platform/net/heartbeat.h"

namespace rummy::services {
namespace {

using namespace rooms;

constexpr int kLongestName = 200;
constexpr int kMostPlayers = 20;
// At this number a new room needs another to close, which MakeWayFor decides.
constexpr std::size_t kMostRooms = 2000;
constexpr double kLongestTtlSeconds = 300;
// Live rooms that one account, or one connection, may have made: a table and a spare or two.
constexpr int kMostRoomsPerCreator = 3;
// Empty rooms that wait for their players to come back; beyond it the oldest closes.
constexpr std::size_t kMostEmptyRooms = 200;
constexpr int kLongestToken = 200;

bool IsUsable(const RoomOptions& options) {
  // Both ends are allowed: 0 keeps nothing and 300 is the longest. A NaN fails the comparisons and
  // is refused as well.
  const auto is_ttl = [](double seconds) { return seconds >= 0 && seconds <= kLongestTtlSeconds; };
  return options.maxPlayers >= 1 && options.maxPlayers <= kMostPlayers &&
         is_ttl(options.playerTtl) && is_ttl(options.emptyRoomTtl) && options.properties.IsObject();
}

}  // namespace

RoomService::RoomService(engine::Scene& scene, net::Listener& listener, SignIn sign_in,
                         RoomLimits limits)
    : SceneSingleton(scene), listener_(listener), sign_in_(std::move(sign_in)), limits_(limits) {}

RoomService::~RoomService() {
  // The acceptor is bound to this object, so the listener must let go of it first.
  listener_.SetAcceptor({});
}

void RoomService::Start() {
  listener_.SetAcceptor(std::bind_front(&RoomService::Accept, this));
  tasks().Start(DropSilentPeers());
}

void RoomService::Accept(std::unique_ptr<net::Link> link) {
  // The handlers carry a number and not a reference, and numbers are not used again, so one cannot
  // come to mean a later peer.
  const quint64 number = ++last_peer_;
  connect(link.get(), &net::Link::Closed, this, [this, number] { Drop(number); });
  connect(link.get(), &net::Link::Received, this,
          [this, number](const QByteArray& message) { Receive(number, message); });
  // Read before the link is moved into the peer, after which the local pointer is empty.
  const QByteArray address = link->PeerKey();
  peers_[number] = {
      .link = std::move(link), .number = number, .address = address, .last_heard = scene().Now()};
}

// Serves the request types without an overload of their own, such as Create and Call. Outside a
// room they are ignored.
void RoomService::Handle(Peer& peer, const auto& request_to_room) {
  if (peer.room) peer.room->Handle(peer.actor, request_to_room);
}

void RoomService::Receive(quint64 number, const QByteArray& message) {
  Peer& peer = peers_.at(number);
  // Whatever arrives counts as a sign of life, not just a ping.
  peer.last_heard = scene().Now();
  const auto request =
      message.size() <= kLargestRequestBytes ? DecodeRequest(message) : std::nullopt;
  // A client says hello first, and only then.
  if (!request || std::holds_alternative<Hello>(*request) != peer.user_id.isEmpty()) {
    return Drop(number);
  }
  // Must stay the last step: a handler may drop the peer, and the reference is then dead.
  std::visit([&](const auto& fields) { Handle(peer, fields); }, *request);
}

void RoomService::Drop(quint64 number) {
  // A lost connection counts as a leave that keeps the place, so the player can come back. It
  // comes before the erasure because the room still points to the link.
  Handle(peers_.at(number), Leave{.keepPlace = true});
  peers_.erase(number);
}

engine::Routine RoomService::DropSilentPeers() {
  for (;;) {
    co_await engine::Seconds(net::kPingSeconds);
    for (auto next = peers_.begin(); next != peers_.end();) {
      // The iterator moves on before Drop erases the entry it stood on.
      const auto& [number, peer] = *next++;
      if (scene().Now() - peer.last_heard > net::kDeadPeerSeconds) Drop(number);
    }
  }
}

// One connection per player: a newer one, such as a phone back after losing its link, takes over
// from the one that has not noticed yet.
void RoomService::Handle(Peer& peer, const Hello& hello) {
  const std::optional<QString> user =
      hello.token.size() <= kLongestToken ? sign_in_(hello.token) : std::nullopt;
  if (!user || user->isEmpty()) {
    Refuse(peer, "Hello", "The sign-in has expired or is not valid: sign in again");
    return Drop(peer.number);
  }
  for (auto next = peers_.begin(); next != peers_.end();) {
    const auto& [number, other] = *next++;
    // The older connection leaves its room here, so a Join that follows is not refused because the
    // user is still active there.
    if (number != peer.number && other.user_id == *user) Drop(number);
  }
  peer.user_id = *user;
  peer.token = hello.token;
  peer.nickname = *user;
  peer.link->KeepPlace();
}

void RoomService::Handle(Peer& peer, const Ping& ping) {
  peer.link->Send(EncodeNotice(Pong{ping.sent, scene().Now()}));
}

void RoomService::Handle(Peer& peer, const SetLobby& lobby) {
  // Rooms made later by this peer take this lobby. An empty name means no lobby, and no list is
  // sent.
  peer.lobby = lobby.name.left(kLongestName);
  if (peer.lobby.isEmpty()) return;
  RoomList list;
  for (const auto& [name, open] : rooms_) {
    if (open.room.lobby() == peer.lobby && open.room.options().isVisible) {
      list.rooms.push_back(open.room.Info(scene().Now()));
    }
  }
  peer.link->Send(EncodeNotice(list));
}

void RoomService::Handle(Peer& peer, const Join& join) {
  // Asked again at each join, since the sign-in may have ended or passed to someone else after the
  // hello.
  if (sign_in_(peer.token) != peer.user_id) {
    Refuse(peer, "Join", "The sign-in has expired or is not valid: sign in again");
    return Drop(peer.number);
  }
  const Choice choice = peer.room                       ? JoinError::NotAllowed
                        : join.kind == JoinKind::Create ? NewRoom(peer, join)
                        : join.kind == JoinKind::Random ? RandomRoom(peer, join.options.maxPlayers)
                                                        : NamedRoom(peer, join.name);
  if (const JoinError* error = std::get_if<JoinError>(&choice)) {
    return peer.link->Send(EncodeNotice(JoinRefused{join.kind, *error}));
  }
  OpenRoom& open = *std::get<OpenRoom*>(choice);
  Room& room = open.room;
  // Stops the countdown of a room that stood empty; otherwise it would close around its new
  // player. The negative time marks it as not empty for LimitEmptyRooms.
  open.closing.Stop();
  open.emptied = -1;
  // Cleared after the choice, because NewRoom and RandomRoom still need the lobby. Inside a room
  // the player no longer gets its announcements.
  peer.lobby.clear();
  peer.room = &room;
  peer.actor = room.Admit(peer.user_id, peer.nickname, *peer.link);
  Announce(room);
}

RoomService::Choice RoomService::NewRoom(const Peer& peer, const Join& join) {
  if (join.name.size() > kLongestName || !IsUsable(join.options)) return JoinError::NotAllowed;
  if (rooms_.contains(join.name)) return JoinError::NameTaken;
  const auto made = [&](const auto& entry) {
    const OpenRoom& open = entry.second;
    // Either match counts, and a room that matches both counts once. With three such rooms alive a
    // fourth is refused, even if their maker has left them.
    return open.creator == peer.user_id || open.creator_peer == peer.number;
  };
  if (std::ranges::count_if(rooms_, made) >= kMostRoomsPerCreator) return JoinError::TooManyRooms;
  const auto made_here = [&](const auto& entry) {
    return entry.second.creator_address == peer.address;
  };
  if (!peer.address.isEmpty() &&
      std::ranges::count_if(rooms_, made_here) >= limits_.rooms_per_address) {
    return JoinError::NotAllowed;
  }
  // Comes after the other checks, because it may close someone else's room and must not do so for
  // a request that would fail anyway.
  if (rooms_.size() >= kMostRooms && !MakeWayFor(peer)) return JoinError::NotAllowed;
  const OpenRoom open{.room = Room(join.name, peer.lobby, join.options),
                      .creator = peer.user_id,
                      .creator_peer = peer.number,
                      .creator_address = peer.address,
                      .made = scene().Now()};
  return &rooms_.emplace(join.name, open).first->second;
}

// Closes a room from an address that has more rooms than the newcomer's would have with the new
// one. If the newcomer's address has one room, it would have two: an address with two is spared,
// and one with three loses its newest room that has a lone member and no company so far.
bool RoomService::MakeWayFor(const Peer& peer) {
  std::map<QByteArray, int> made_at;
  for (const auto& [name, open] : rooms_) ++made_at[open.creator_address];
  const int newcomers = made_at[peer.address] + 1;
  // The address's count first, then the newest room: the one its maker has put least into.
  std::pair<int, double> most{newcomers, 0};
  const OpenRoom* victim = nullptr;
  for (const auto& [name, open] : rooms_) {
    const std::pair<int, double> rank{made_at[open.creator_address], open.made};
    if (open.room.MemberCount() == 1 && !open.room.HasHadCompany() && rank > most) {
      most = rank;
      victim = &open;
    }
  }
  // A room from an address with an equal count can still be picked above, as its time exceeds 0,
  // so the count is checked once more.
  if (!victim || most.first <= newcomers) return false;
  // A copy, because dropping the member may already close the room and destroy its own name.
  // CloseRoom then finds nothing and returns.
  const QString name = victim->room.name();
  // The member hears what a lobby hears of a room that closes; its link then ends, as the link of
  // a player whose sign-in has ended does.
  RoomInfo info = victim->room.Info(scene().Now());
  info.removed = true;
  const auto member =
      std::ranges::find(peers_, &victim->room, [](const auto& entry) { return entry.second.room; });
  if (member != peers_.end()) {
    member->second.link->Send(EncodeNotice(RoomList{{info}}));
    Drop(member->first);
  }
  CloseRoom(name);
  return true;
}

RoomService::Choice RoomService::NamedRoom(const Peer& peer, const QString& name) {
  const auto found = rooms_.find(name);
  if (found == rooms_.end()) return JoinError::RoomDoesNotExist;
  if (const auto error = found->second.room.Refusal(peer.user_id, scene().Now())) return *error;
  return &found->second;
}

RoomService::Choice RoomService::RandomRoom(const Peer& peer, int max_players) {
  std::vector<OpenRoom*> candidates;
  for (auto& [name, open] : rooms_) {
    const RoomOptions& options = open.room.options();
    // isOpen is tested apart from Refusal, which would let a returning player into a closed room;
    // a random join should not lead there.
    if (open.room.lobby() == peer.lobby && options.isVisible && options.isOpen &&
        options.maxPlayers == max_players && !open.room.Refusal(peer.user_id, scene().Now())) {
      candidates.push_back(&open);
    }
  }
  if (candidates.empty()) return JoinError::NoMatchFound;
  return candidates[scene().random().Below(candidates.size())];
}

void RoomService::Handle(Peer& peer, const Leave& leave) {
  // Clears the pointer first, so a second leave, such as the one in Drop, does nothing.
  Room* room = std::exchange(peer.room, nullptr);
  if (!room) return;
  room->Release(peer.actor, leave.keepPlace, scene().Now());
  // The room is gone after this call, so nothing below may touch it.
  if (room->IsEmpty() && room->options().emptyRoomTtl == 0) return CloseRoom(room->name());
  Announce(*room);
  if (!room->IsEmpty()) return;
  const QString name = room->name();
  // Runs while this room is not yet marked as empty, so it cannot be the one to close.
  LimitEmptyRooms();
  OpenRoom& open = rooms_.at(name);
  open.emptied = scene().Now();
  // Remembers the name and not the room, which may have closed by then. Join stops this task when
  // someone comes in.
  open.closing = tasks().Invoke(room->options().emptyRoomTtl, [this, name] { CloseRoom(name); });
}

void RoomService::LimitEmptyRooms() {
  std::vector<std::pair<double, QString>> empty;
  for (const auto& [name, open] : rooms_) {
    if (open.emptied >= 0) empty.emplace_back(open.emptied, name);
  }
  if (empty.size() < kMostEmptyRooms) return;
  std::ranges::sort(empty);
  // Leaves 199, so that the room now emptying makes 200: with 200 in the list the loop closes just
  // the oldest.
  for (std::size_t at = 0; at + kMostEmptyRooms <= empty.size(); ++at) CloseRoom(empty[at].second);
}

// Other players know a player by the nickname, so it may name no one else.
void RoomService::Handle(Peer& peer, const Rename& rename) {
  if (rename.player.nickname != peer.user_id) {
    // A matching name needs no work, as the hello has already set it.
    return Refuse(peer, "Rename", "A player's nickname is their own player id");
  }
}

void RoomService::Handle(Peer& peer, const SetAccess& access) {
  if (!peer.room) return;
  // Has its own overload because the lobby must hear of the change, which the general handler does
  // not see to.
  peer.room->Handle(peer.actor, access);
  Announce(*peer.room);
}

void RoomService::Refuse(const Peer& peer, const QString& request, const QString& reason) {
  peer.link->Send(EncodeNotice(Refused{request, reason}));
}

// A room closed early, to make way for others, stops its own closing; the name may be gone.
void RoomService::CloseRoom(const QString& name) {
  // The entry leaves the map but lives until the end of this function, so it can still be
  // announced as removed.
  auto closed = rooms_.extract(name);
  if (closed.empty()) return;
  closed.mapped().closing.Stop();
  Announce(closed.mapped().room, true);
}

void RoomService::Announce(const Room& room, bool removed) {
  // Without this, a room with no lobby would be announced to every peer that is in none, since
  // both names are empty.
  if (room.lobby().isEmpty()) return;
  RoomInfo info = room.Info(scene().Now());
  info.removed = removed;
  const QByteArray message = EncodeNotice(RoomList{{info}});
  for (const auto& [number, peer] : peers_) {
    if (peer.lobby == room.lobby()) peer.link->Send(message);
  }
}

}  // namespace rummy::services
