// What the room service and its clients say to each other. A message is the JSON array of its
// name and its fields.
#pragma once

#include <variant>

#include "platform/json/record.h"

namespace rooms {

// A player's number in a room, from 1 in the order of arrival and never used twice.
using Actor = int;
// Stands for the room itself as the owner of an object, which its master then acts for.
inline constexpr Actor kRoom = 0;

enum class JoinError {
  NameTaken = 32766,
  RoomFull = 32765,
  RoomClosed = 32764,
  NoMatchFound = 32760,
  RoomDoesNotExist = 32758,
  UserAlreadyActive = 32746,
  NotAllowed = -3,    // The client is in a room already, or the service has no space left.
  TooManyRooms = -4,  // The account or the connection keeps as many live rooms as it may.
};

enum class JoinKind { Create, ByName, Random };

enum class Target {
  All,           // The sender's own copy runs at once.
  AllViaServer,  // Everyone hears it in the same order, the sender too.
  Others,
};

struct RoomOptions {
  int maxPlayers = 0;
  bool isVisible = true;
  bool isOpen = true;
  double playerTtl = 0;     // Seconds for which a player who lost the link keeps their place.
  double emptyRoomTtl = 0;  // Seconds for which a room outlives its last player.
  json::Node properties = json::Node::Object();
  JSON_FIELDS(maxPlayers, isVisible, isOpen, playerTtl, emptyRoomTtl, properties)
};

struct RoomInfo {
  QString name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isOpen = false;
  bool isVisible = false;
  bool removed = false;
  JSON_FIELDS(name, playerCount, maxPlayers, isOpen, isVisible, removed)
};

struct Player {
  Actor actor = 0;
  QString nickname;
  JSON_FIELDS(actor, nickname)
};

struct NetObject {
  int id = 0;
  Actor owner = kRoom;
  Actor creator = 0;
  QString templateName;
  json::Node data;
  JSON_FIELDS(id, owner, creator, templateName, data)
};

struct RoomState {
  QString name;
  QString lobby;
  RoomOptions options;
  Actor master = 0;
  std::vector<Player> players;
  std::vector<NetObject> objects;
  JSON_FIELDS(name, lobby, options, master, players, objects)
};

#define ROOMS_MESSAGE(Name, ...)                   \
  static constexpr std::string_view kName = #Name; \
  JSON_FIELDS(__VA_ARGS__)

// From a client.

// The token that the services issued to a signed-in player or guest. The service takes the
// player's id from it, and a player's nickname is that id: it is the key to a lost place.
struct Hello {
  QString token;
  ROOMS_MESSAGE(Hello, token)
};
struct Ping {
  double sent = 0;
  ROOMS_MESSAGE(Ping, sent)
};
// The empty name leaves the lobby.
struct SetLobby {
  QString name;
  ROOMS_MESSAGE(SetLobby, name)
};
struct Join {
  JoinKind kind = JoinKind::ByName;
  QString name;
  RoomOptions options;  // Of a new room; a random join matches `maxPlayers`.
  ROOMS_MESSAGE(Join, kind, name, options)
};
struct Leave {
  bool keepPlace = false;
  ROOMS_MESSAGE(Leave, keepPlace)
};
// Made only if the room still holds every value in `expected`.
struct WriteProperties {
  json::Node values;
  json::Node expected;
  ROOMS_MESSAGE(WriteProperties, values, expected)
};

// From the service.

struct Pong {
  double sent = 0;
  double serviceTime = 0;
  ROOMS_MESSAGE(Pong, sent, serviceTime)
};
// The whole list on entering a lobby; afterwards, the rooms that changed.
struct RoomList {
  std::vector<RoomInfo> rooms;
  ROOMS_MESSAGE(RoomList, rooms)
};
struct Joined {
  Actor you = 0;
  RoomState room;
  ROOMS_MESSAGE(Joined, you, room)
};
struct JoinRefused {
  JoinKind kind = JoinKind::ByName;
  JoinError error = JoinError::NotAllowed;
  ROOMS_MESSAGE(JoinRefused, kind, error)
};
struct PlayerCame {
  Player player;
  ROOMS_MESSAGE(PlayerCame, player)
};
struct PlayerWent {
  Actor actor = 0;
  Actor master = 0;
  ROOMS_MESSAGE(PlayerWent, actor, master)
};
struct PropertiesWritten {
  json::Node values;
  Actor writer = 0;
  ROOMS_MESSAGE(PropertiesWritten, values, writer)
};
struct WriteRefused {
  QString key;
  ROOMS_MESSAGE(WriteRefused, key)
};
// A request that the service did not carry out, named as the client sent it, and why.
struct Refused {
  QString request;
  QString reason;
  ROOMS_MESSAGE(Refused, request, reason)
};

// Both ways: a client asks, and the service tells the room, with the sender filled in.

struct SetAccess {
  bool isOpen = true;
  bool isVisible = true;
  ROOMS_MESSAGE(SetAccess, isOpen, isVisible)
};
struct Rename {
  Player player;
  ROOMS_MESSAGE(Rename, player)
};
struct Create {
  NetObject object;
  ROOMS_MESSAGE(Create, object)
};
struct Remove {
  int objectId = 0;
  ROOMS_MESSAGE(Remove, objectId)
};
struct Call {
  int objectId = 0;
  QString name;
  json::Node arguments;
  Target target = Target::All;
  Actor sender = 0;
  ROOMS_MESSAGE(Call, objectId, name, arguments, target, sender)
};

#undef ROOMS_MESSAGE

using Request = std::variant<Hello, Ping, SetLobby, Join, Leave, WriteProperties, SetAccess, Rename,
                             Create, Remove, Call>;
using Notice =
    std::variant<Pong, RoomList, Joined, JoinRefused, PlayerCame, PlayerWent, PropertiesWritten,
                 WriteRefused, Refused, SetAccess, Rename, Create, Remove, Call>;

QByteArray EncodeRequest(const Request& request);
QByteArray EncodeNotice(const Notice& notice);
// Nothing for a malformed message.
std::optional<Request> DecodeRequest(const QByteArray& message);
std::optional<Notice> DecodeNotice(const QByteArray& message);

}  // namespace rooms
