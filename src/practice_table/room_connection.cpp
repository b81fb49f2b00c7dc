#include "practice_table/room_connection.h"

#include "practice_table/practice_state.h"
#include "practice_table/practice_table.h"

namespace rummy::practice {
namespace {

constexpr double kReachabilityPollSeconds = 0.5;
constexpr qint64 kLongestPauseSeconds = 60;

}  // namespace

RoomConnection::RoomConnection(engine::Scene& scene, rooms::Client& client, ConnectivityProbe probe)
    : Component(scene), client_(client), probe_(std::move(probe)) {}

void RoomConnection::Start() {
  connect(&client_, &rooms::Client::Connected, this, [this] {
    if (!wanted_lobby_.isEmpty() && !client_.room()) Search(wanted_lobby_);
  });
  connect(&client_, &rooms::Client::Disconnected, this, [this] {
    Q_EMIT ConnectionLost();
    if (!reconnect_.IsRunning()) reconnect_ = tasks().Start(Reconnect());
  });
  connect(&client_, &rooms::Client::RoomListUpdated, this, &RoomConnection::OnRoomList);
  connect(&client_, &rooms::Client::JoinFailed, this, &RoomConnection::OnJoinFailed);
  connect(&client_, &rooms::Client::JoinedRoom, this, [this] {
    joining_ = false;
    previous_room_.clear();
    Q_EMIT EnteredRoom();
  });
  client_.Connect();
}

void RoomConnection::OnApplicationFocus(bool focused) {
  if (!in_game_) return;
  const QDateTime now = scene().scheduler().UtcNow();
  if (!focused) {
    disconnectTime_ = now;
    client_.Disconnect();
    return;
  }
  if (disconnectTime_.isValid() && disconnectTime_.msecsTo(now) > kLongestPauseSeconds * 1000) {
    disconnectTime_ = {};
    Q_EMIT PausedTooLong();
  }
}

void RoomConnection::JoinPreviousRoom(const QString& lobby, const QString& room) {
  previous_room_ = room;
  Search(lobby);
}

void RoomConnection::JoinLobby(const QString& lobby) {
  previous_room_.clear();
  Search(lobby);
}

void RoomConnection::Search(const QString& lobby) {
  wanted_lobby_ = lobby;
  cachedRoomList_.clear();
  joining_ = false;
  if (client_.IsConnected()) client_.JoinLobby(lobby);
}

void RoomConnection::StopSearching() {
  wanted_lobby_.clear();
  cachedRoomList_.clear();
  if (client_.IsConnected() && !client_.room()) client_.LeaveLobby();
}

void RoomConnection::OnRoomList(const std::vector<rooms::RoomInfo>& rooms) {
  for (const rooms::RoomInfo& room : rooms) {
    if (room.isOpen && room.isVisible && !room.removed) {
      cachedRoomList_[room.name] = room;
    } else {
      cachedRoomList_.erase(room.name);
    }
  }
  if (joining_ || client_.room() || wanted_lobby_.isEmpty()) return;
  joining_ = true;
  if (!previous_room_.isEmpty()) {
    if (cachedRoomList_.contains(previous_room_)) return client_.JoinRoom(previous_room_);
    return GiveUpPreviousRoom();
  }
  if (cachedRoomList_.empty()) return CreateRoom();
  client_.JoinRandomRoom(kMostSeats);
}

void RoomConnection::CreateRoom() {
  GameState first;
  first.InitNewRoundState(scene().random());
  const QString name =
      "Room_" + scene().scheduler().UtcNow().toLocalTime().toString("yyMMddHHmmsszzz").chopped(1);
  client_.CreateRoom(name, {.maxPlayers = kMostSeats,
                            .isVisible = true,
                            .isOpen = true,
                            .playerTtl = 0,
                            .emptyRoomTtl = 0,
                            .properties = json::Node::Object({{kStateKey, json::ToJsonText(first)},
                                                              {"GT", kPrimaryTable},
                                                              {"GM", kPointsRummy}})});
}

void RoomConnection::OnJoinFailed(rooms::JoinKind kind, rooms::JoinError error) {
  using enum rooms::JoinError;
  joining_ = false;
  if (kind == rooms::JoinKind::Random) return CreateRoom();
  if (kind == rooms::JoinKind::Create) {
    // Another phone took the name in the same hundredth of a second: look again.
    if (error == NameTaken && !wanted_lobby_.isEmpty()) client_.JoinLobby(wanted_lobby_);
    return;
  }
  if (error == UserAlreadyActive) {
    reconnect_.Stop();
    client_.Disconnect();
    return;
  }
  if (!previous_room_.isEmpty()) return GiveUpPreviousRoom();
  if (error == RoomFull || error == RoomDoesNotExist) {
    StopSearching();
    Q_EMIT JoinAbandoned();
  }
}

void RoomConnection::GiveUpPreviousRoom() {
  joining_ = false;
  StopSearching();
  previous_room_.clear();
  Q_EMIT PreviousGameGone();
}

engine::Routine RoomConnection::Reconnect() {
  for (;;) {
    engine::Reply<bool> reachable;
    probe_(reachable.Callback());
    if (co_await reachable) break;
    co_await engine::Seconds(kReachabilityPollSeconds);
  }
  client_.Connect();
}

}  // namespace rummy::practice
