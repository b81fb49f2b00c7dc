/*
 * Puts the table page into the scene and wires it to the phone's session. Events of the session
 * reach the page, its link and its talk; what the player asks for there goes back to the session.
 * The wallet is wired only if the scene has a `PlayerRefresh`. The connections name a receiver or
 * context object, so Qt drops them when either end is destroyed.
 */
#include "table_client/table_client.h"

#include "backend/backend_manager.h"
#include "backend/gates/multiple_login_page.h"
#include "backend/gates/player_refresh.h"
#include "session/game_controller.h"
#include "session/phone/table_session.h"
#include "table_client/seats/table_seat_views.h"

namespace rummy {
namespace {

void ConnectSession(RummyGameUIHandler& page, TableSession& session) {
  TableLink* link = &page.link();
  new TableSeatViews(*link, session);  // The link is its parent, and frees it.
  // Asks the session each time instead of keeping a pointer, since the seats leave the session
  // when they are destroyed.
  link->director().SetSeats([&session] { return session.seats(); });
  QObject::connect(&session, &TableSession::Joined, &page,
                   [&page, &session] { page.CheckJoinStatus(session.table()); });
  // Without its own connection a phone knows nothing of the others'.
  link->SetPresence([&session](const QString& id) {
    // While the session is unconnected everybody counts as present; after that, only those it
    // finds.
    return !session.IsConnected() || session.FindPlayer(id) != nullptr;
  });
  QObject::connect(&session, &TableSession::PlayersChanged, link, &TableLink::Redraw);
  // A player whom the table does not list has nothing to give up there, and nobody to wait for.
  QObject::connect(link, &TableLink::ExitRequested, &session, [&session](bool listed) {
    listed ? session.Leave() : session.DisconnectClient();
  });
  // Signed in elsewhere: the player leaves even a table whose buy-in is locked.
  if (auto* gate = page.scene().Find<MultipleLoginDetectionHandler>()) {
    QObject::connect(gate, &MultipleLoginDetectionHandler::MustLeaveTable, &session, [&session] {
      // Read when the signal comes, not when it is connected: a player who is not in a game then
      // stays untouched.
      if (session.scene().Get<GameController>().isInGame) {
        session.Leave(TableSession::AfterLeaving::SignIn);
      }
    });
  }
  QObject::connect(&page, &RummyGameUIHandler::SwitchRequested, &session,
                   &TableSession::SwitchTable);
  QObject::connect(page.hud(), &GameHUD::PreviousGameDataRequested, &session,
                   &TableSession::GetPreviousMatchDetails);
  QObject::connect(page.hud(), &GameHUD::TestServerRequested, &session, [&session] {
    // There may be no local player yet, and the request is then dropped.
    if (PlayerManager* player = session.localPlayer()) player->cmd_TestServer();
  });
  // Chat runs in a ring: `Sent` goes to the session, and what the session receives comes back to
  // `Receive`.
  QObject::connect(&session, &TableSession::ChatMessageReceived, page.talk(), &TableTalk::Receive);
  QObject::connect(page.talk(), &TableTalk::Sent, &session, &TableSession::SendChatMessage);
  QObject::connect(&link->director(), &RoundDirector::MyTurnBegan,
                   &page.scene().Get<GameController>(), &GameController::Vibrate);
}

void ConnectWallet(RummyGameUIHandler& page, BackendManager& backend, PlayerRefresh& refresh) {
  QObject::connect(&page.link().director(), &RoundDirector::WalletChanged, &backend,
                   [&backend] { backend.data.FetchPlayerReadOnlyData(); });
  // The regular fetching pauses while the page is enabled and resumes when it is disabled.
  // Meanwhile `WalletChanged` still fetches once for each change.
  QObject::connect(&page, &UIHandler::EnabledChanged, &refresh, [&refresh](bool at_table) {
    at_table ? refresh.StopFetchPlayerData() : refresh.FetchPlayerData();
  });
}

}  // namespace

RummyGameUIHandler& AddTableClient(engine::Scene& scene) {
  auto& page = AddPage<RummyGameUIHandler>(scene);
  ConnectSession(page, scene.Get<TableSession>());
  // `Find` allows for a scene without the refresh, but one that has it must have a
  // `BackendManager` too, which is fetched with `Get`.
  if (auto* refresh = scene.Find<PlayerRefresh>()) {
    ConnectWallet(page, scene.Get<BackendManager>(), *refresh);
  }
  return page;
}

}  // namespace rummy
