/*
 * Finds the client a table through a chain of room-service signals: Connected starts Search, the
 * lobby's room list reaches OnRoomList, which chooses a join or a creation, and JoinedRoom or
 * OnJoinFailed answers it. wanted_lobby_ is the search's memory: while it is set, a new link takes
 * the search up again, until StopSearching clears it. joining_ keeps a second join from starting
 * while one is open, and join_wait_ limits how long that one may take. When the link is lost,
 * Reconnect polls until the internet answers, and previous_room_ then leads back to an interrupted
 * game.
 */
#include "practice_table/room_connection.h"

#include "foundation/log/logger_utils.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/common_functions.h"
#include "platform/device/device.h"
#include "practice_table/practice_state.h"
#include "practice_table/practice_table.h"

namespace rummy::practice {
namespace {

constexpr double kReachabilityPollSeconds = 0.5;
constexpr qint64 kLongestPauseSeconds = 60;
constexpr double kSwitchSeconds = 1.5;

QString ReasonOf(rooms::JoinError error) {
  using enum rooms::JoinError;
  switch (error) {
    case RoomFull:
      return "The table is full.";
    case RoomClosed:
    case RoomDoesNotExist:
      return kRoomIsClosed;
    case TooManyRooms:
      return "You have too many tables open. Leave one and try again.";
    case NotAllowed:
      return "No table can be opened now. Try again later.";
    default:
      return "The table could not be joined.";
  }
}

}  // namespace

RoomConnection::RoomConnection(engine::Scene& scene, rooms::Client& client, ConnectivityProbe probe)
    : Component(scene), client_(client), probe_(std::move(probe)) {}

void RoomConnection::Start() {
  if (const auto* device = scene().Find<device::Device>()) {
    connect(&device->system, &device::System::NetworkChanged, this, &RoomConnection::CheckNetwork);
  }
  connect(&client_, &rooms::Client::Connected, this, [this] {
    LoggerUtils::Log(scene(), "Joined Master", LogLevel::Verbose);
    Q_EMIT SignedIn();
    // wanted_lobby_ outlives the link, so a search cut short, or asked for before the link was up,
    // starts here.
    if (!wanted_lobby_.isEmpty() && !client_.room()) Search(wanted_lobby_);
  });
  connect(&client_, &rooms::Client::Disconnected, this, [this] {
    LoggerUtils::LogError(scene(), std::exchange(disconnect_cause_, {}).isEmpty()
                                       ? "ConnectionLost"
                                       : disconnect_cause_);
    isEnteredLobby_ = false;
    // A join goes with the link that asked for it; the search starts again on the next one.
    join_wait_.Stop();
    joining_ = join_given_up_ = false;
    // The shell's panel stays up only while the device itself has no network; the table page
    // shows its own while it waits for the room.
    if (auto* ui = scene().Find<UIController>()) UIController::Show(ui->reconnectionPanel);
    Q_EMIT ConnectionLost();
    // After a refused sign-in nothing is retried until SignIn brings a new token. A Reconnect
    // already polling is left to finish, so two never run at once.
    if (!refused_ && !reconnect_.IsRunning()) reconnect_ = tasks().Start(Reconnect());
  });
  connect(&client_, &rooms::Client::Refused, this,
          [this](const QString& request, const QString& reason) {
            if (request == "Hello") {
              refused_ = true;
              reconnect_.Stop();
            }
            Q_EMIT Refused(reason);
          });
  connect(&client_, &rooms::Client::RoomListUpdated, this, &RoomConnection::OnRoomList);
  connect(&client_, &rooms::Client::JoinFailed, this, &RoomConnection::OnJoinFailed);
  connect(&client_, &rooms::Client::JoinedRoom, this, [this] {
    join_wait_.Stop();
    // This answer came after OnJoinUnanswered had given the join up and ended the search, so the
    // room is left again and EnteredRoom is not sent.
    if (std::exchange(join_given_up_, false)) return client_.LeaveRoom();
    joining_ = false;
    previous_room_.clear();
    current_room_ = client_.room()->name;
    LoggerUtils::Log(scene(), "Joined Room: " + current_room_ + "  " + client_.lobby(),
                     LogLevel::Verbose);
    Q_EMIT EnteredRoom();
  });
  connect(&client_, &rooms::Client::LeftRoom, this, &RoomConnection::OnLeftRoom);
  client_.Connect();
}

bool RoomConnection::HasNoNetwork() const {
  const auto* device = scene().Find<device::Device>();
  return device && device->system.Network() == device::Reachability::NotReachable;
}

// The device says when its network changes, so its reading is taken then, not every frame.
void RoomConnection::CheckNetwork() {
  if (isInternetConnected() && HasNoNetwork()) Disconnect("NoNetwork");
}

void RoomConnection::Disconnect(const QString& cause) {
  if (client_.IsConnected()) disconnect_cause_ = cause;
  client_.Disconnect();
}

void RoomConnection::SignIn(const QString& token) {
  refused_ = false;
  client_.SetToken(token);
  Disconnect("SignIn");
  // Disconnect can set off the Disconnected handler, which starts Reconnect because refused_ is
  // already cleared. That routine is stopped here so that it does not connect a second time beside
  // the call below.
  reconnect_.Stop();
  client_.Connect();
}

// A game's room that the link dropped is joined again by name once the link is back: the seat
// waits there until the next countdown ends.
void RoomConnection::OnLeftRoom() {
  LoggerUtils::Log(scene(), "left Room", LogLevel::Verbose);
  // A link lost during a game leaves the client unconnected here, while a leave made over a
  // working link does not. Only the first stores a room to go back to: the Connected handler then
  // runs Search, which keeps previous_room_, and OnRoomList joins it by name.
  if (in_game_ && !client_.IsConnected() && !current_room_.isEmpty()) {
    previous_room_ = current_room_;
  }
  current_room_.clear();
}

void RoomConnection::OnApplicationFocus(bool focused) {
  if (!in_game_) return;
  const QDateTime now = scene().scheduler().UtcNow();
  if (!focused) {
    disconnectTime_ = now;
    Disconnect("ApplicationPaused");
    return;
  }
  // The pause is compared in milliseconds with 60 * 1000, so 60000 ms still keeps the game and
  // 60001 ms ends it. The time is cleared first, so that a second focus event does not report the
  // same pause again.
  if (disconnectTime_.isValid() && disconnectTime_.msecsTo(now) > kLongestPauseSeconds * 1000) {
    disconnectTime_ = {};
    Q_EMIT PausedTooLong();
  }
}

void RoomConnection::JoinPreviousRoom(const QString& lobby, const QString& room) {
  previous_room_ = room;
  Search(lobby);
}

void RoomConnection::JoinLobby(const QString& lobby, bool forceCreate) {
  forceCreateRoom_ = forceCreate;
  previous_room_.clear();
  Search(lobby);
}

void RoomConnection::SwitchRoom() {
  auto* ui = scene().Find<UIController>();
  if (ui) ui->ShowLoading();
  isSwitchingRoom_ = true;
  tasks().Invoke(kSwitchSeconds, [this, ui] {
    if (ui) ui->HideLoading();
    client_.LeaveRoom(true);
  });
}

// Starts from an empty cache, since the rooms of another lobby must not be joined from this one.
// Without a link only the wish is kept, and the Connected handler calls this again.
void RoomConnection::Search(const QString& lobby) {
  LoggerUtils::Log(scene(), "Entering lobby : " + lobby, LogLevel::Verbose);
  wanted_lobby_ = lobby;
  cachedRoomList_.clear();
  isEnteredLobby_ = false;
  joining_ = false;
  join_wait_.Stop();
  if (client_.IsConnected()) client_.JoinLobby(lobby);
}

void RoomConnection::StopSearching() {
  wanted_lobby_.clear();
  previous_room_.clear();
  cachedRoomList_.clear();
  isEnteredLobby_ = false;
  if (client_.IsConnected() && !client_.room()) client_.LeaveLobby();
}

void RoomConnection::OnRoomList(const std::vector<rooms::RoomInfo>& rooms) {
  LoggerUtils::Log(scene(), "Room list updated", LogLevel::Verbose);
  isEnteredLobby_ = true;
  // The list is merged into the cache and does not replace it: with A and B cached, a list that
  // names just A, as closed, leaves B to be joined.
  for (const rooms::RoomInfo& room : rooms) {
    if (room.isOpen && room.isVisible && !room.removed) {
      cachedRoomList_[room.name] = room;
    } else {
      cachedRoomList_.erase(room.name);
    }
  }
  LoggerUtils::Log(scene(), "room size: " + QString::number(rooms.size()), LogLevel::Verbose);
  LoggerUtils::Log(scene(), "cachedRoomList size: " + QString::number(cachedRoomList_.size()),
                   LogLevel::Verbose);
  for (const auto& [name, room] : cachedRoomList_) {
    LoggerUtils::LogError(scene(), name + " : " + QString::fromUtf8(json::ToJson(room)));
  }
  // A list that comes while a join waits for its answer, or while the client is in a room, only
  // refreshes the cache.
  if (joining_ || client_.room() || wanted_lobby_.isEmpty()) return;
  AwaitJoin();
  // Closed during its game, the room is listed no more; its players still come back in.
  if (!previous_room_.isEmpty()) return client_.JoinRoom(previous_room_);
  if (isSwitchingRoom_) {
    const auto* saved = scene().Find<CommonFunctions>();
    return JoinAnyRoomBut(saved ? saved->GetLastEnteredRoom() : current_room_);
  }
  if (wanted_lobby_ == kPrivateLobby) {
    if (forceCreateRoom_) return CreateRoom(privateRoomName_);
    if (cachedRoomList_.contains(privateRoomName_)) return client_.JoinRoom(privateRoomName_);
    // A code with no open table behind it: nothing is made.
    join_wait_.Stop();
    joining_ = false;
    return Abandon(rooms::JoinError::RoomClosed);
  }
  if (cachedRoomList_.empty()) return CreateRoom();
  client_.JoinRandomRoom(kMostSeats);
}

void RoomConnection::JoinAnyRoomBut(const QString& last) {
  cachedRoomList_.erase(last);
  if (cachedRoomList_.empty()) return CreateRoom();
  auto room = cachedRoomList_.begin();
  // Steps a random number of places from the first room. With three rooms the step must be 0, 1 or
  // 2, as 3 would reach end(), so this relies on Range leaving out its upper bound.
  std::advance(room, scene().random().Range(0, static_cast<int>(cachedRoomList_.size())));
  client_.JoinRoom(room->first);
}

void RoomConnection::AwaitJoin() {
  joining_ = true;
  join_given_up_ = false;
  tasks().Restart(join_wait_, WaitForJoin());
}

engine::Routine RoomConnection::WaitForJoin() {
  co_await engine::Seconds(kLongestEntrySeconds);
  OnJoinUnanswered();
}

// Nothing else would end the wait: every later room list would be passed over.
void RoomConnection::OnJoinUnanswered() {
  joining_ = false;
  join_given_up_ = true;
  // Read before StopSearching empties wanted_lobby_. If the search had already been stopped, the
  // wait ends without a signal.
  const bool searching = !wanted_lobby_.isEmpty();
  StopSearching();
  if (searching) Q_EMIT JoinAbandoned(kNoTableFound);
}

void RoomConnection::CreateRoom(const QString& privateRoomName) {
  AwaitJoin();
  GameState first;
  first.InitNewRoundState(scene().random(),
                          [this](const QString& line) { LoggerUtils::LogError(scene(), line); });
  // The local time to the millisecond loses its last digit: a time ending in 140709123 gives
  // 14070912. Two clients can therefore make the same name, which OnJoinFailed meets as NameTaken
  // and answers with a new look at the lobby.
  const QString name =
      !privateRoomName.isEmpty()
          ? privateRoomName
          : "Room_" +
                scene().scheduler().UtcNow().toLocalTime().toString("yyMMddHHmmsszzz").chopped(1);
  LoggerUtils::Log(scene(), "Creating new room : " + name, LogLevel::Verbose);
  client_.CreateRoom(name,
                     {.maxPlayers = kMostSeats,
                      .isVisible = true,
                      .isOpen = true,
                      .playerTtl = 0,
                      // A player alone with the computer player may come back to the
                      // table after a pause as long as the longest one that keeps it.
                      .emptyRoomTtl = kLongestPauseSeconds,
                      .properties = json::Node::Object(
                          {{kStateKey, json::ToJsonText(first)}, {"GT", table_}, {"GM", mode_}})});
}

void RoomConnection::OnJoinFailed(rooms::JoinKind kind, rooms::JoinError error) {
  using enum rooms::JoinError;
  LoggerUtils::LogError(
      scene(), "Join failed: " + QString::number(static_cast<int>(error)) + " " + ReasonOf(error));
  join_wait_.Stop();
  joining_ = false;
  if (std::exchange(join_given_up_, false)) return;
  if (kind == rooms::JoinKind::ByName && error == UserAlreadyActive) {
    // The service still holds this player's last link: a new one, made afresh, replaces it.
    reconnect_.Stop();
    // Reconnect had to be stopped before this, because the Disconnected handler starts a new one
    // only when none is running.
    return Disconnect("DuplicateUser");
  }
  // The signal does not end the handling. A full room that was being returned to gives
  // NamedRoomFull and then PreviousGameGone; any other gives NamedRoomFull and then, if the search
  // is still on, JoinAbandoned.
  if (kind == rooms::JoinKind::ByName && error == RoomFull) Q_EMIT NamedRoomFull();
  if (kind == rooms::JoinKind::Random) return CreateRoom();
  if (kind == rooms::JoinKind::Create && error == NameTaken) {
    // Another phone took the name in the same hundredth of a second: look again.
    if (!wanted_lobby_.isEmpty()) client_.JoinLobby(wanted_lobby_);
    return;
  }
  if (!previous_room_.isEmpty()) return GiveUpPreviousRoom();
  Abandon(error);
}

void RoomConnection::Abandon(rooms::JoinError error) {
  const bool searching = !wanted_lobby_.isEmpty();
  StopSearching();
  if (searching) Q_EMIT JoinAbandoned(ReasonOf(error));
}

void RoomConnection::GiveUpPreviousRoom() {
  joining_ = false;
  StopSearching();
  previous_room_.clear();
  Q_EMIT PreviousGameGone();
}

// Asks the probe only when the device does not report a missing network, and pauses half a second
// after each failure. Connect is called once per run; if that link is lost too, the Disconnected
// handler starts the next run.
engine::Routine RoomConnection::Reconnect() {
  for (;;) {
    if (HasNoNetwork()) {
      co_await engine::Seconds(kReachabilityPollSeconds);
      continue;
    }
    engine::Reply<bool> reachable;
    probe_(reachable.Callback());
    if (co_await reachable) break;
    co_await engine::Seconds(kReachabilityPollSeconds);
  }
  client_.Connect();
}

}  // namespace rummy::practice
