#include "table_core/server/table_server.h"

#include "foundation/log/logger_utils.h"
#include "table_core/server/arrangement.h"
#include "table_core/server/publisher.h"
#include "table_core/server/table_flow.h"
#include "table_core/server/tovrel_event.h"

namespace rummy {
namespace {

constexpr double kWatchdogSeconds = 15;
constexpr char kEndedByFault[] =
    "This table had to close because of a fault. What was in its pot has been given back or paid "
    "out.";

QString TextOf(const std::exception_ptr& fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown";
  }
}

}  // namespace

TableServer::TableServer(GameManager& manager, TableRoom& room, TableLedger& ledger)
    : manager_(manager),
      table_(std::make_unique<Table>(manager, room, ledger, [this] { UpdateGameStateToServer(); })),
      flow_(std::make_unique<TableFlow>(*table_)),
      publisher_(std::make_unique<Publisher>(manager)) {
  // `TakeCard` has no body: a phone's word can neither make a pick nor undo one.
  manager.Cmd_DenailRejoinServer.Handle([this](const QString& playerId) {
    if (IsSentBy(playerId) && !ended_) flow_->offers.DeclineRejoin(playerId);
  });
  table_->tasks().OnFault([this](const std::exception_ptr& fault) { EndByFault(fault); });
  UpdateGameStateToServer();
}

TableServer::~TableServer() = default;

void TableServer::AddPlayersToWaitingList(const PlayerState& joining) {
  if (joining.Id().isEmpty() || ended_) return;
  flow_->seating.AddPlayersToWaitingList(joining.playerData, joining.isSpectator);
  // On a connection of its own, which an activity check under way may not have asked.
  flow_->presence.PlayerActive(joining.Id());
  UpdateGameStateToServer();
}

void TableServer::RemoveFromGame(const QString& playerID, bool check) {
  if (!table_->state.FindPlayerInGame(playerID)) return;
  table_->state.AddPlayerToRemoveList(playerID);
  if (check) UpdateGameStateToServer();
}

// In the middle of a round the seat simply plays on under the turn timer.
void TableServer::SetDisconnectedPlayer(const QString& playerId) {
  flow_->presence.SetDisconnected(playerId);
  const TablePhase phase = table_->state.currentState;
  if (phase == TablePhase::Waiting || phase == TablePhase::Result) {
    table_->tasks().Start(flow_->presence.CheckForKickInactivePlayer());
  }
}

void TableServer::RejoinGame(const QString& playerId) {
  flow_->presence.SetPlayerReconnected(playerId);
  UpdateGameStateToServer();
}

void TableServer::PlayerActive(const QString& playerId) {
  flow_->presence.PlayerActive(playerId);
}

bool TableServer::TakeOpenCard(const QString& playerId, double time, const QByteArray& after,
                               const QByteArray& before) {
  const auto pick = [&] {
    return flow_->moves.GetCardFromOpenCardMaster(playerId, GroupsIn(after), GroupsIn(before));
  };
  return AddServerEvent({playerId, time, pick});
}

bool TableServer::TakeCloseCard(const QString& playerId, double time, const QByteArray& after,
                                const QByteArray& before) {
  const auto pick = [&] {
    return flow_->moves.GetCardFromCloseCardMaster(playerId, GroupsIn(after), GroupsIn(before));
  };
  return AddServerEvent({playerId, time, pick});
}

bool TableServer::PutCardServer(const QString& playerId, double time, int rank, int suit,
                                int slotType, const QByteArray& data) {
  const auto put = [&] {
    return slotType == static_cast<int>(SlotType::OpenPile)
               ? flow_->moves.UpdateSetCardAsDiscardMaster(playerId, CardOf(rank, suit), data)
               : flow_->moves.UpdateFinishCardMaster(playerId, CardOf(rank, suit), data);
  };
  return AddServerEvent({playerId, time, put});
}

bool TableServer::PlayerDrop(const QString& playerId, double time) {
  // Only the turn timer drops a seat after its pick, so no phone's amount is passed on.
  const auto drop = [&] { return flow_->moves.UpdateSetPlayerAsDropUpdate(playerId, 0); };
  return AddServerEvent({playerId, time, drop});
}

bool TableServer::DeclareShow(const QString& playerId, double time, const QByteArray& data) {
  const auto declare = [&] { return flow_->declarations.DeclareShow(playerId, data); };
  return AddServerEvent({playerId, time, declare});
}

bool TableServer::DeclareLoss(const QString& playerId, double time, const QByteArray& data) {
  const auto declare = [&] { return flow_->declarations.UpdateDeclareLossMaster(playerId, data); };
  return AddServerEvent({playerId, time, declare});
}

bool TableServer::UpdateRejoin(const QString& playerId) {
  return flow_->offers.UpdateRejoin(playerId);
}

bool TableServer::UpdateSplitPrice(const QString& playerId) {
  return flow_->offers.UpdateSplitPrice(playerId);
}

// Requests arrive one at a time on the main loop and never wait, so each runs as it comes, once.
bool TableServer::AddServerEvent(const TovrelEvent& event) {
  if (ended_) return false;
  try {
    if (!event.eventAction()) return false;
  } catch (const std::exception& error) {
    LoggerUtils::LogError(manager_.scene(),
                          "Request " + event.GetEventID() + " failed: " + error.what());
    return false;
  }
  UpdateGameStateToServer();
  return true;
}

// Publishing and dispatching alternate until the state is at rest. A publish from inside the
// dispatcher is left to the loop's next pass.
void TableServer::UpdateGameStateToServer() try {
  if (ended_ || dispatching_ || !publisher_->Write()) return;
  dispatching_ = true;
  do {
    CheckActionRequired();
  } while (publisher_->Write());
  dispatching_ = false;

  manager_.UpdateClientGameState();
  for (const PlayerState& record : table_->state.players) table_->room.SetPlayerState(record);
  for (const PlayerState& record : table_->state.waitingPlayers)
    table_->room.SetPlayerState(record);
  watchdog_.Stop();
  watchdog_ = table_->tasks().Invoke(kWatchdogSeconds, [this] { RefreshGameServer(); });
  Q_EMIT manager_.StatePublished();
} catch (...) {
  dispatching_ = false;
  EndByFault(std::current_exception());
}

void TableServer::CheckActionRequired() {
  switch (table_->state.currentState) {
    case TablePhase::Waiting:
    case TablePhase::Countdown:
      return PrepareRound();
    case TablePhase::Toss:
      return flow_->dealer.StartToss();
    case TablePhase::Turns:
      if (bots_) bots_->CheckBotTurn();
      return;
    case TablePhase::Reshuffle:
      return;  // The turn that found the deck empty has started it.
    case TablePhase::Show:
      return flow_->declarations.OpenWindow();
    case TablePhase::Result:
      return flow_->result.Start();
  }
}

void TableServer::PrepareRound() {
  if (flow_->countdown.AreSeatsFixed()) return;
  const GameState& state = table_->state;
  Seating& seating = flow_->seating;
  if (state.IsFirstDeal()) {
    seating.WorkOffRemoveList();
    seating.CheckForRemoveAllBots();
  }
  seating.ToggleSpectatorUsers();
  seating.AddPlayersToGame(state.currentState == TablePhase::Countdown);
  state.currentState == TablePhase::Countdown ? flow_->countdown.Start()
                                              : flow_->countdown.Cancel();
  if (bots_) bots_->AddBotIfRequired();
}

// Runs once after the last change, so an idle table costs nothing.
void TableServer::RefreshGameServer() {
  if (table_->state.currentState == TablePhase::Waiting) {
    table_->tasks().Start(flow_->presence.CheckForKickInactivePlayer());
  }
  // Those who wait for a table to fill are left to the activity check, which frees their places
  // only if their phones have gone still.
  const GameState& state = table_->state;
  if (state.players.empty()) {
    const bool checked = state.currentState == TablePhase::Waiting && state.IsFirstDeal();
    flow_->seating.RemoveAllMembers(checked ? IdsOf(state.waitingPlayers) : std::vector<QString>());
  }
  dispatching_ = true;
  CheckActionRequired();
  dispatching_ = false;
  UpdateGameStateToServer();
}

// The other tables go on. A routine of this one that called the code which failed runs on to its
// next wait, and its money moves no more.
void TableServer::EndByFault(const std::exception_ptr& fault) {
  if (std::exchange(ended_, true)) return;
  TableRoom& room = table_->room;
  LoggerUtils::LogError(manager_.scene(),
                        "A fault ended the table of room " + room.Name() + ": " + TextOf(fault));
  watchdog_.Stop();
  table_->tasks().Close();
  SettleIfSafe();
  flow_->cashier.GiveBackAll();
  room.SetVisible(false);
  table_->state.players.clear();
  table_->state.waitingPlayers.clear();
  for (const QString& id : room.MemberIds()) {
    room.ServerKick(id, kEndedByFault);
    room.PlayerDisconnected(id);
  }
}

// A Points round whose declarations are all in is paid out as it stands, unless its settlement had
// begun. Whatever part of it fails, the pot that is left goes back.
void TableServer::SettleIfSafe() {
  const GameState& state = table_->state;
  if (!table_->choice.IsPoints() || state.currentState != TablePhase::Result ||
      std::ranges::any_of(state.players, &PlayerState::IsPlaying)) {
    return;
  }
  PlayerState* winner = nullptr;
  for (PlayerState& seat : table_->state.players) {
    if (seat.currentState == SeatState::Winner) winner = &seat;
  }
  if (!winner || flow_->cashier.Held(winner->Id()) != table_->choice.Entry()) return;
  try {
    flow_->settlement.Settle(*winner);
  } catch (const std::exception& error) {
    LoggerUtils::LogError(manager_.scene(), QString("The settlement failed too: ") + error.what());
  }
}

bool TableServer::IsSentBy(const QString& playerId) const {
  const net::Object* sender = manager_.CommandSender();
  return sender && table_->room.PlayerIdOf(*sender) == playerId;
}

}  // namespace rummy
