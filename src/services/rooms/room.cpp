/*
 * Holds the state of one room and passes what happens in it to its members. Refusal is asked
 * before Admit; from then on a member's requests come in through the Handle overloads, which check
 * them, change the state and tell the others, until Release. A newcomer gets the whole state once
 * and follows it by notices afterwards, so each change to the state has to be told. Members are
 * known by actor numbers that are not used twice.
 */
#include "services/rooms/room.h"

namespace rummy::services {
namespace {

using namespace rooms;

// Together these keep a room's whole state within one message to a newcomer.
constexpr int kMostObjects = 64;
// 64 objects of 4 KiB come to 256 KiB, as much again as the properties may take.
constexpr int kLargestObjectBytes = 4 << 10;
constexpr int kLargestPropertiesBytes = 256 << 10;
constexpr std::size_t kMostAbsentees = 64;
// A call goes to everyone in the room: it carries a move or a chat line, never a whole table.
constexpr int kLargestCallBytes = 8 << 10;

}  // namespace

Room::Room(QString name, QString lobby, RoomOptions options)
    : state_{.name = std::move(name), .lobby = std::move(lobby), .options = std::move(options)} {}

RoomInfo Room::Info(double now) const {
  return {name(), PlacesTaken(now), options().maxPlayers, options().isOpen, options().isVisible};
}

// Counts members and the places still kept for absent players. With two members and a place kept
// until 100, three are taken at 99 and two at 100. `except_user` leaves out a returning player's
// own kept place, which must not make the room full for them.
int Room::PlacesTaken(double now, const QString& except_user) const {
  const auto keeps_place = [&](const Absentee& absentee) {
    return absentee.place_kept_until > now && absentee.user_id != except_user;
  };
  return static_cast<int>(members_.size() + std::ranges::count_if(absentees_, keeps_place));
}

std::optional<JoinError> Room::Refusal(const QString& user_id, double now) const {
  for (const auto& [actor, member] : members_) {
    if (member.user_id == user_id) return JoinError::UserAlreadyActive;
  }
  if (PlacesTaken(now, user_id) >= options().maxPlayers) return JoinError::RoomFull;
  // Looks at the absentee's record and not at its time: when the kept place has run out, the
  // player may still enter a closed room if there is space.
  const bool returning = std::ranges::count(absentees_, user_id, &Absentee::user_id) > 0;
  if (!options().isOpen && !returning) return JoinError::RoomClosed;
  return std::nullopt;
}

Actor Room::Admit(const QString& user_id, const QString& nickname, net::Link& link) {
  // Removing the old record here keeps one user from holding two places, as a member and as an
  // absentee.
  std::erase_if(absentees_, [&](const Absentee& absentee) { return absentee.user_id == user_id; });
  if (first_user_.isEmpty()) first_user_ = user_id;
  had_company_ = had_company_ || user_id != first_user_;
  const Player player{++last_actor_, nickname};
  // Told before the newcomer joins members_, so they do not hear of themselves; the Joined notice
  // below gives them the state with themselves in it.
  Tell(PlayerCame{player});
  // Has to be asked before the insertion, after which the room is no longer empty.
  if (IsEmpty()) state_.master = player.actor;
  members_[player.actor] = {user_id, &link};
  state_.players.push_back(player);
  link.Send(EncodeNotice(Joined{player.actor, state_}));
  return player.actor;
}

void Room::Release(Actor actor, bool may_return, double now) {
  const Member member = members_.extract(actor).mapped();
  if (may_return) absentees_.push_back({member.user_id, now + options().playerTtl});
  // Past 64 absentees the one who left first loses both the kept place and the right to enter a
  // closed room.
  if (absentees_.size() > kMostAbsentees) absentees_.pop_front();

  std::erase_if(state_.players, [&](const Player& player) { return player.actor == actor; });
  // Actor numbers only rise and the map is sorted by them, so the first entry is the earliest
  // arrival. In an empty room the old number stays until Admit names a new master.
  if (!IsEmpty()) state_.master = members_.begin()->first;  // Whoever has been here longest.
  Tell(PlayerWent{actor, state_.master});
  // Loops over a copy, because Handle erases from state_.objects. The leaver is no longer in
  // members_, which Refuse would need, but as the owner they are not refused. Objects of the room
  // itself stay.
  for (const NetObject& object : std::vector(state_.objects)) {
    if (object.owner == actor) Handle(actor, Remove{object.id});
  }
}

void Room::Handle(Actor sender, const WriteProperties& write) {
  const auto refuse = [&](const QString& key) {
    members_.at(sender).link->Send(EncodeNotice(WriteRefused{key}));
  };
  // The write goes through only if the expected values still hold, so of two players who claim the
  // same thing at once the second is refused.
  for (const auto& [key, value] : write.expected.members()) {
    if (options().properties[key] != value) return refuse(key.Text());
  }
  // Changes a copy, so that a result that is too large leaves the room as it was. That refusal
  // carries an empty key, as no single key is to blame.
  json::Node properties = options().properties;
  for (const auto& [key, value] : write.values.members()) properties.Set(key, value);
  if (properties.ToJson().size() > kLargestPropertiesBytes) return refuse({});

  state_.options.properties = std::move(properties);
  Tell(PropertiesWritten{write.values, sender});
}

void Room::Handle(Actor sender, const SetAccess& access) {
  if (sender != state_.master) {
    return Refuse(sender, "SetAccess", "Only the room's master opens, closes or hides it");
  }
  state_.options.isOpen = access.isOpen;
  state_.options.isVisible = access.isVisible;
  Tell(access);
}

void Room::Handle(Actor sender, Create create) {
  NetObject& object = create.object;
  if (object.owner == kRoom && sender != state_.master) {
    return Refuse(sender, "Create", "Only the room's master makes the room's objects");
  }
  if (state_.objects.size() >= kMostObjects) {
    return Refuse(sender, "Create", "The room holds as many objects as it may");
  }
  if (json::ToJson(object).size() > kLargestObjectBytes) {
    return Refuse(sender, "Create", "The object's data are too large");
  }

  object.id = ++last_object_;
  object.creator = sender;
  // The sender's claim is not taken: if actor 3 names actor 7 as the owner, the object belongs to
  // 3.
  if (object.owner != kRoom) object.owner = sender;
  had_company_ = had_company_ || object.owner == kRoom;
  state_.objects.push_back(object);
  Tell(create);
}

void Room::Handle(Actor sender, const Remove& remove) {
  const auto object = std::ranges::find(state_.objects, remove.objectId, &NetObject::id);
  // An object that is already gone is passed over without a refusal.
  if (object == state_.objects.end()) return;
  if (sender != (object->owner == kRoom ? state_.master : object->owner)) {
    return Refuse(sender, "Remove", "Only the object's owner removes it");
  }
  state_.objects.erase(object);
  Tell(remove);
}

// A player speaks through their own objects; the master also acts for the room and, where the
// game lets it play for an absent seat, for the other players.
void Room::Handle(Actor sender, Call call) {
  const auto object = std::ranges::find(state_.objects, call.objectId, &NetObject::id);
  if (object == state_.objects.end()) return;
  if (object->owner != sender && sender != state_.master) {
    return Refuse(sender, "Call", "A call goes only through the sender's own objects");
  }
  if (json::ToJson(call.arguments).size() > kLargestCallBytes) {
    return Refuse(sender, "Call", "The call's arguments are too large");
  }
  // Set here, whatever the message said, so that nobody can speak under another's number.
  // AllViaServer returns the call to its sender too; otherwise the sender is left out.
  call.sender = sender;
  Tell(call, call.target == Target::AllViaServer ? kRoom : sender);
}

void Room::Refuse(Actor sender, const QString& request, const QString& reason) const {
  members_.at(sender).link->Send(EncodeNotice(Refused{request, reason}));
}

void Room::Tell(const Notice& notice, Actor except) const {
  const QByteArray message = EncodeNotice(notice);
  for (const auto& [actor, member] : members_) {
    if (actor != except) member.link->Send(message);
  }
}

}  // namespace rummy::services
