/*
 * Puts the services, the table server and its phones together in one process and on one clock, so
 * that a test can play whole rounds without a network. The World constructor assembles and starts
 * the server scene, and AddPhone then adds players whose sessions dial the server's listener. A
 * phone's session dials through a tap, which keeps the bytes its links receive for CallsOf to
 * search and can send raw bytes for the test. With scripts on, the server's script lines run on
 * the test services.
 */
#include "support/world.h"

#include "app/server_scene.h"
#include "foundation/foundation.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/table_entry.h"
#include "services/api/backend_api.h"
#include "session/phone/phone_session.h"

namespace rummy::test {

RummyGameData TableOf(GameMode mode, int seats, int boot, CashType money, int pool_point) {
  return {.CurrentGamePlayerCount = seats,
          .CurrentAmountType = money,
          .CurrentGameMode = mode,
          .poolPoint = pool_point,
          ._GameModeModel = {.Name = "Rummy", .Id = GameTable::PRIMARY, .BootAmount = boot},
          .CurrentGameTable = GameTable::PRIMARY};
}

std::unique_ptr<net::Link> TapDialer::Dial() {
  std::unique_ptr<net::Link> link = through_.Dial();
  // The caller owns the link. The QPointer turns null when the link is destroyed, which is what
  // SendRaw tests before it sends.
  latest_ = link.get();
  // The link is also the connection's context, so the recording ends with it. The lambda holds
  // `this`, so the tap has to outlive its links. `received_` is not cleared on a new dial and
  // spans them all.
  QObject::connect(link.get(), &net::Link::Received, link.get(),
                   [this](const QByteArray& message) { received_.append(message); });
  return link;
}

void TapDialer::SendRaw(const QByteArray& message) {
  if (latest_) latest_->Send(message);
}

std::vector<net::Reader> TapDialer::CallsOf(std::string_view type_name, const char* call) const {
  // The type's hash seeds the hash of the call's name, so the same call name on two types gives
  // two ids.
  const quint32 id = net::NameHash(call, net::NameHash(type_name));
  std::vector<net::Reader> calls;
  for (const QByteArray& message : received_) {
    net::ForEachPacket(message, [&](net::Packet kind, net::Reader& packet) {
      packet.Next<net::NetId>();
      // The net id before this must be read first to reach the call's id. The reader is copied
      // just after that id, so it stands at the first argument.
      if (kind == net::Packet::Call && packet.Next<quint32>() == id) calls.push_back(packet);
      return true;
    });
  }
  return calls;
}

Phone::Phone(World& world, const QString& player_id, const QString& name,
             const QHostAddress& address)
    : record{.BackendID = player_id, .NickName = name, .MaxPing = StaticStrings::maxPing},
      ticket(world.services.IssueTicket(player_id)),
      web(world.web),
      dialer(world.listener, address),
      scene(world.clock, world.random) {
  AddFoundation(scene, device, web);
  scene.Provide<SignedInPlayer>(*this);
  // The session gets the tap and not the dialer under it; otherwise CallsOf would find nothing.
  AddPhoneSession(scene, tap);
  scene.Start();
}

void Phone::Enter(const RummyGameData& table) {
  app().SetCurrentGameData(table);
  scene.Get<TableEntry>().JoinRummy();
}

bool Phone::IsLoading() const {
  return UIController::IsShown(scene.Get<UIController>().loading);
}

bool Phone::IsAtTable() const {
  const GameManager* table = session().table();
  return table && app().isInGame && table->gameState.FindPlayerInGame(record.BackendID);
}

void InProcessScripts::ExecuteProcessTerminal(const QString& command,
                                              std::function<void(const ScriptOutput&)> onComplete) {
  const QStringList words = command.split(' ', Qt::SkipEmptyParts);
  // `value(1)` gives an empty string for a line of one word, so even a line that then fails adds
  // an entry. "run pay x" adds "pay" at once, before the script has run.
  names << words.value(1);
  tasks_.Invoke(0.1, [this, words, onComplete] {
    if (words.size() < 3) return onComplete({"", false});
    onComplete({RunScript(services_.domain(), words[1], words[2]).ToText(), true});
  });
}

World::World(const WorldOptions& options)
    : random(options.seed), services(clock, web, options.services) {
  AssembleServer(server, listener, server_web,
                 {.backend = services.ServerSettings(),
                  .table = {.isLocalServer = options.scripts, .scripts = {.prefix = "run"}},
                  .computer_players = options.bots});
  // The runner is in the scene before Start, so it is there for whatever starts with the server.
  if (options.scripts) server.Provide<ScriptRunner>(scripts);
  server.Start();
}

Phone& World::AddPhone(const QString& name, const QHostAddress& address) {
  // A new name gets an empty entry here, and `id` refers to it, so the assignment below fills the
  // map. A known name keeps its id and is not funded again.
  QString& id = ids_by_name_[name];
  if (id.isEmpty()) {
    id = services.CreatePlayer();
    services.Fund(id, kStartingBalance);
  }
  // A std::list does not move its elements, so references to earlier phones stay valid as more are
  // added.
  return phones.emplace_back(*this, id, name, address);
}

}  // namespace rummy::test
