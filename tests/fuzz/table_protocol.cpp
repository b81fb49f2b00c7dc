// A phone that says anything to the shipped table server, at any pace. The input is a run of
// steps, each a kind byte, a 16-bit length and that many bytes: a command of the player object
// with those bytes as its arguments, a raw message, or a wait. Computer players fill the tables
// that the phone opens, so that its moves meet a game in play.

#include <cstdint>

#include "bots/computer_players.h"
#include "foundation/constants/deployment.h"
#include "foundation/log/logger_utils.h"
#include "platform/engine/virtual_scheduler.h"
#include "platform/http/memory_web.h"
#include "platform/net/memory_link.h"
#include "platform/net/protocol.h"
#include "session/player_manager.h"
#include "session/server/server_session.h"
#include "session/server/table_room_manager.h"
#include "support/test_table.h"

namespace {

using namespace rummy;

// Every command of the player object. A fresh server gives the phone's object the first id.
constexpr std::string_view kCommands[] = {
    "CmdPresentSession", "UpdatePlayerData",  "Cmd_GetMatchList",      "CmdSearchPreviousGame",
    "Cmd_SwitchTable",   "Cmd_ForceJoinGame", "CmdSearchGame",         "CmdHostGame",
    "CmdJoinGame",       "CmdDisconnectGame", "CmdRejoinGame",         "CmdAddPlayersToWaitingList",
    "CmdNextPlayerTurn", "TakeOpenCard",      "DeclareFailed",         "DeclareWinner",
    "DeclareLoss",       "CMD_PlayerActive",  "CheckDeclare",          "Rejoin",
    "AcceptSplit",       "TakeCloseCard",     "TakeCloseCardOpponent", "PutCardServer",
    "SuffleCards",       "PlayerDrop",        "PotAmountAnimServer",   "CmdSendChatMessageTable",
    "cmd_TestServer"};
constexpr int kCommandCount = std::size(kCommands);
constexpr net::NetId kPhonesObject = 1;
constexpr char kPlayer[] = "fuzzer";

QByteArray Message(const net::Writer& packet) {
  QByteArray message;
  net::AppendPacket(message, packet);
  return message;
}

QByteArray CommandMessage(std::string_view name, QByteArrayView arguments) {
  net::Writer packet =
      net::MakePacket(net::Packet::Command, kPhonesObject,
                      net::NameHash(name, net::NameHash(PlayerManager::kTypeName)));
  packet.Append(arguments);
  return Message(packet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::VirtualScheduler clock;
  engine::SeededRandom random(1);
  net::MemoryListener listener(clock);
  test::FakeLedger ledger(clock);
  http::MemoryWeb web(clock);
  web.Serve(Deployment().probe_url, [](const http::Request&) { return http::Response{204}; });
  engine::Scene server(clock, random);
  server.Own<Deployment>();
  server.Own<http::Client, http::MemoryClient>(web);
  server.Add<LoggerUtils>();
  AddServerSession(server, listener, ledger, [](const QString& ticket, auto done) {
    done({.outcome = SessionVerdict::Outcome::Verified,
          .playerID = ticket,
          .NickName = ticket,
          .GoldVal = 10000,
          .SilverVal = 10000});
  });
  QObject::connect(&server.Get<TableRoomManager>(), &TableRoomManager::RoomOpened,
                   [](TableRoomInfo& room) { AddComputerPlayers(room.gameManager); });
  server.Start();

  net::MemoryDialer dialer(listener);
  std::unique_ptr<net::Link> link = dialer.Dial();
  // A link may be destroyed inside its own signal.
  QObject::connect(link.get(), &net::Link::Closed, [&link] { link.reset(); });
  clock.Advance(0.1);
  if (!link) return 0;
  link->Send(Message(net::MakePacket(net::Packet::AddPlayer)));
  net::Writer ticket;
  ticket.Write(QString(kPlayer));
  link->Send(CommandMessage("CmdPresentSession", ticket.bytes()));
  clock.Advance(0.1);

  net::Reader steps(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  while (link && !steps.AtEnd()) {
    const int kind = steps.Next<quint8>() % (kCommandCount + 2);
    const QByteArrayView bytes = steps.Take(steps.Next<quint16>() % 2048);
    if (!steps.ok()) break;
    if (kind < kCommandCount) {
      link->Send(CommandMessage(kCommands[kind], bytes));
    } else if (kind == kCommandCount) {
      link->Send(bytes.toByteArray());
    } else {
      clock.Advance(bytes.size() / 10.0);
    }
    clock.Advance(0.05);
  }
  link.reset();
  clock.Advance(30);
  return 0;
}
