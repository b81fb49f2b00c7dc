/*
 * Gives the commands of play their bodies, which run through admission. Most use one helper that
 * finds the sender's room, compares the id in the command with the player's own, and calls the
 * given method of the table. Cards, amounts and points that a phone sends with a draw, a drop or a
 * loss go no further. Putting a card and chatting go to the player object instead.
 */
#include "session/server/table_commands.h"

#include "foundation/log/logger_utils.h"
#include "table_core/server/table_server.h"

namespace rummy {
namespace {

constexpr int kLongestChatMessage = 200;

using Id = const QString&;
using Json = const QByteArray&;

}  // namespace

// The bodies hold `player` and `rooms` by reference, so both must outlive the commands.
void HandleTableCommands(PlayerManager& player, Admission& admission, TableRoomManager& rooms) {
  // Calls `move(id, args...)` on the sender's table.
  const auto play = [&player, &rooms](auto move, Id id, const auto&... args) {
    // Looked up for each move, since the player may have changed rooms since the last. Without a
    // room, or with another's id, the move is dropped without a reply.
    const TableRoomInfo* room = rooms.RoomOf(player);
    if (room && id == *player.playerID) (room->gameManager.server().*move)(id, args...);
  };
  const auto declare_show = [play](Json groups, Id id, double time) {
    play(&TableServer::DeclareShow, id, time, groups);
  };

  admission.Handle(player.TakeOpenCard,
                   [play](int, int, int, int, Json after, Json before, Id id, double time) {
                     play(&TableServer::TakeOpenCard, id, time, after, before);
                   });
  admission.Handle(player.TakeCloseCard,
                   [play](int, int, Json after, Json before, Id id, double time) {
                     play(&TableServer::TakeCloseCard, id, time, after, before);
                   });
  admission.Handle(player.PutCardServer, [&player](int rank, int suit, int slot, Id id, double time,
                                                   int delay, Json groups) {
    if (id == *player.playerID) {
      player.PutCardActionServer(rank, suit, slot, id, time, delay, groups, false);
    }
  });
  admission.Handle(player.PlayerDrop, [play](double /*amount*/, Id id, double time) {
    play(&TableServer::PlayerDrop, id, time);
  });
  admission.Handle(player.DeclareWinner, [declare_show, &player](Json groups, Id id, double time) {
    LoggerUtils::LogError(player.scene(), "DeclareWinner ");
    declare_show(groups, id, time);
  });
  // Takes the same path as a claimed win, so the phone's own verdict on its hand carries no
  // weight.
  admission.Handle(player.DeclareFailed, declare_show);
  admission.Handle(player.DeclareLoss, [play](int /*points*/, Json groups, Id id, double time) {
    play(&TableServer::DeclareLoss, id, time, groups);
  });
  admission.Handle(player.Rejoin, [play](Id id, double) { play(&TableServer::UpdateRejoin, id); });
  admission.Handle(player.AcceptSplit,
                   [play](Id id, double) { play(&TableServer::UpdateSplitPrice, id); });
  admission.Handle(player.CMD_PlayerActive, [play, &player] {
    LoggerUtils::Log(player.scene(), "Check inactive player 3");
    // This command carries no id, so the player's own is supplied and passes the check in `play`.
    play(&TableServer::PlayerActive, *player.playerID);
  });
  admission.Handle(player.CmdSendChatMessageTable, [&player](const QString& message) {
    LoggerUtils::LogError(player.scene(), "Went in Chat CMD");
    // A message of 250 characters loses its last 50.
    player.RPCMessage(message.left(kLongestChatMessage));
  });
}

}  // namespace rummy
