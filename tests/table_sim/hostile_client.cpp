/*
 * Runs a client that keeps no rules: at random intervals it looks through what its phone has
 * received, reports cards its player may not know, and then sends the server a typed command or
 * garbage. Attack is the loop, Spy does the looking, and Send fills a command's parameters from
 * the Any specializations, one for each parameter type. The choices are drawn from the scene's
 * random source, so adding, removing or reordering a draw changes what is sent after it.
 */
#include "table_sim/hostile_client.h"

#include "platform/net/protocol.h"
#include "session/player_manager.h"
#include "table_core/game_manager.h"
#include "table_core/state/payloads.h"

namespace rummy::sim {
namespace {

constexpr double kShortestPause = 0.1;
constexpr double kLongestPause = 6;
constexpr int kLongestGarbage = 400;

const char* const kOperations[] = {
    "CmdPresentSession", "UpdatePlayerData", "CmdHostGame",   "CmdAddPlayersToWaitingList",
    "TakeOpenCard",      "PutCardServer",    "DeclareWinner", "PlayerDrop",
    "TakeCard",          "Nothing"};

}  // namespace

HostileClient::HostileClient(engine::Scene& scene, test::Phone& phone, QStringList others,
                             std::function<void(const QString&)> report)
    : Component(scene), phone_(phone), others_(std::move(others)), report_(std::move(report)) {
  tasks().Start(Attack());
}

engine::Routine HostileClient::Attack() {
  for (;;) {
    const double pause = scene().random().Real(kShortestPause, kLongestPause);
    co_await engine::Seconds(pause);
    Spy();
    scene().random().Below(5) == 0 ? SendGarbage() : SendAnyCommand();
  }
}

void HostileClient::Spy() {
  std::vector<net::Reader> picks;
  for (const char* call : {"TakeCloseCardClient", "TakeCloseCardOpponentClient"}) {
    std::ranges::move(phone_.tap.CallsOf(PlayerManager::kTypeName, call),
                      std::back_inserter(picks));
  }
  for (std::size_t seen = 0; seen < picks.size(); ++seen) {
    net::Reader& pick = picks[seen];
    // Next consumes the call's arguments in order, so the unused second int must still be read to
    // reach the id behind it. A rank of 0 counts as a hidden card and raises no report.
    const int rank = pick.Next<int>();
    pick.Next<int>();
    if (pick.Next<QString>() != phone_.id() && rank != 0 && seen >= picks_seen_) {
      report_("the hostile client read a card that another player picked");
    }
  }
  picks_seen_ = picks.size();

  const GameManager* table = phone_.session().table();
  if (!table) return;
  const auto phase = json::FromJson<GameState>(*table->gameStateJson);
  // Hands are open in the Result phase, so nothing below counts as a leak then. A state that does
  // not parse ends the check as well.
  if (!phase || phase->currentState == TablePhase::Result) return;
  for (const QByteArray& text : *table->playerStateJson) {
    const auto seat = json::FromJson<PlayerState>(text);
    if (seat && seat->Id() != phone_.id() &&
        (!seat->Hand().empty() || !CardsOf(seat->declaredDeck).empty())) {
      report_("the hostile client read the cards of " + seat->Id());
    }
  }
  const auto deck = json::FromJson<CardDetailsClass>(*table->currentDeckJson);
  if (deck && !std::ranges::all_of(deck->Deck, &CardData::IsBlank)) {
    report_("the hostile client read the closed deck");
  }
}

// This one stands before the int and double versions because they call it, and C++ wants an
// explicit specialization declared before its first use. The primary template has no body, so a
// command with a new parameter type needs a specialization here to link.
template <>
bool HostileClient::Any() {
  return scene().random().Below(2) == 0;
}

template <>
int HostileClient::Any() {
  const int values[] = {0,
                        1,
                        -1,
                        2,
                        5,
                        6,
                        13,
                        14,
                        80,
                        101,
                        201,
                        std::numeric_limits<int>::max(),
                        std::numeric_limits<int>::min()};
  // Half the draws are small numbers between -2 and 15. The others come from the list, which ends
  // with the limits of int, where adding or subtracting one overflows.
  if (Any<bool>()) return scene().random().Range(-2, 15);
  return values[scene().random().Below(std::size(values))];
}

template <>
double HostileClient::Any() {
  // NaN fails every ordered comparison, so a check such as x < 0 does not stop it, and 1e300 fits
  // no built-in integer type.
  const double values[] = {0,
                           -1,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           0.5,
                           1e9};
  if (Any<bool>()) return scene().random().Real(-100, 100'000);
  return values[scene().random().Below(std::size(values))];
}

template <>
QString HostileClient::Any() {
  switch (scene().random().Below(6)) {
    case 0:
      return {};
    case 1:
      return phone_.id();
    case 2:
      // Up to 5000 copies of a character outside Latin-1. Each takes three bytes in UTF-8, so byte
      // length and character count differ.
      return QString(scene().random().Range(1, 5000), QChar(0x263A));
    case 3:
      return QString::fromLatin1(scene().random().Bytes(scene().random().Range(0, 40)));
    default:
      return others_.isEmpty() ? QString() : others_[scene().random().Below(others_.size())];
  }
}

template <>
QByteArray HostileClient::Any() {
  const GameManager* table = phone_.session().table();
  // The client's own cards, as its phone last decoded them, give some calls a well-formed argument
  // that gets past parsing. Without a table or a seat this stays an empty list.
  QByteArray hand = "[]";
  if (table) {
    const PlayerState* seat = table->gameState.FindSeat(phone_.id());
    if (seat) hand = json::ToJson(seat->declaredDeck);
  }
  // The entries run from empty and cut-off text, through valid JSON of different shapes, to
  // 100,000 open brackets that strain a recursive parser.
  const QByteArray values[] = {"",
                               "{",
                               "null",
                               "[]",
                               "[[]]",
                               "{\"cardDataArray\":7}",
                               hand,
                               R"({"BackendID":"bot 1","money":1e12,"gold":1e12})",
                               QByteArray(100'000, '[')};
  if (scene().random().Below(8) == 0) return scene().random().Bytes(scene().random().Range(0, 99));
  return values[scene().random().Below(std::size(values))];
}

template <net::Route kRoute, class... Args>
void HostileClient::Send(const net::TypedOperation<kRoute, Args...>& operation) {
  // A braced list evaluates its elements in order, while the order of arguments in a plain call is
  // unspecified. Calling operation(Any<Args>()...) directly would let the draws depend on the
  // compiler.
  const std::tuple<Args...> arguments{Any<Args>()...};  // Drawn left to right.
  std::apply(operation, arguments);
}

void HostileClient::SendAnyCommand() {
  PlayerManager* me = phone_.session().localPlayer();
  GameManager* table = phone_.session().table();
  const int choice = scene().random().Below(me ? 32 : 0);
  // Choices 29 to 31 go to the table object. Without a table they reach the switch's default, as
  // 28 does, so cmd_TestServer then gets four chances in 32 instead of one.
  if (table && choice >= 29) {
    if (choice == 29) Send(table->GlobalMessageServer);
    if (choice == 30) Send(table->Cmd_DenailRejoinServer);
    if (choice == 31) Send(table->TakeCard);
    return;
  }
  if (!me) return;
  switch (choice) {
    case 0:
      return Send(me->CmdPresentSession);
    case 1:
      return Send(me->UpdatePlayerData);
    case 2:
      return Send(me->Cmd_GetMatchList);
    case 3:
      return Send(me->CmdSearchPreviousGame);
    case 4:
      return Send(me->Cmd_SwitchTable);
    case 5:
      return Send(me->Cmd_ForceJoinGame);
    case 6:
      return Send(me->CmdSearchGame);
    case 7:
      return Send(me->CmdHostGame);
    case 8:
      return Send(me->CmdJoinGame);
    case 9:
      return Send(me->CmdDisconnectGame);
    case 10:
      return Send(me->CmdRejoinGame);
    case 11:
      return Send(me->CmdAddPlayersToWaitingList);
    case 12:
      return Send(me->CmdNextPlayerTurn);
    case 13:
      return Send(me->TakeOpenCard);
    case 14:
      return Send(me->DeclareFailed);
    case 15:
      return Send(me->DeclareWinner);
    case 16:
      return Send(me->DeclareLoss);
    case 17:
      return Send(me->CMD_PlayerActive);
    case 18:
      return Send(me->CheckDeclare);
    case 19:
      return Send(me->Rejoin);
    case 20:
      return Send(me->AcceptSplit);
    case 21:
      return Send(me->TakeCloseCard);
    case 22:
      return Send(me->TakeCloseCardOpponent);
    case 23:
      return Send(me->PutCardServer);
    case 24:
      return Send(me->SuffleCards);
    case 25:
      return Send(me->PlayerDrop);
    case 26:
      return Send(me->PotAmountAnimServer);
    case 27:
      return Send(me->CmdSendChatMessageTable);
    default:
      return Send(me->cmd_TestServer);
  }
}

// Bytes at random, or a packet that names a real object and operation and then talks nonsense.
void HostileClient::SendGarbage() {
  engine::RandomSource& random = scene().random();
  QByteArray message;
  if (random.Below(2) == 0) {
    message = random.Bytes(random.Range(0, kLongestGarbage));
  } else {
    const PlayerManager* me = phone_.session().localPlayer();
    // With a local player, three packets in four name its own object. The rest, and every packet
    // without a player, name an id from 0 to 63, which need not exist.
    const net::NetId object = me && random.Below(4) ? me->net_id() : random.Below(64);
    const char* operation = kOperations[random.Below(std::size(kOperations))];
    net::Writer packet = net::MakePacket(net::Packet::Command, object, net::NameHash(operation));
    packet.Append(random.Bytes(random.Range(0, 60)));
    net::AppendPacket(message, packet);
  }
  phone_.tap.SendRaw(message);
}

}  // namespace rummy::sim
