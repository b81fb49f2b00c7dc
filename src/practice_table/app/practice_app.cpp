/*
 * Assembles the practice table's scene and connects its parts, so that the state of the connection
 * decides whether the player sees the table or the menu. Components are built first, then the
 * pages that use them, then the signal connections between them. WindowPauses separately tells the
 * scene when the window goes out of sight and when it returns.
 */
#include "practice_table/app/practice_app.h"

#include <QWindow>

#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "practice_table/app/practice_menu.h"
#include "practice_table/app/practice_table_page.h"
#include "table_core/connectivity_probe.h"

namespace rummy::practice {

// The order of construction follows the references: the connection and table need the client, the
// controller needs both of them and the account, the menu needs the controller, and the forms need
// the menu.
void AssemblePractice(engine::Scene& scene, device::Device device, http::Client& web,
                      net::Dialer& rooms, const Deployment& deployment,
                      const PracticeSettings& settings) {
  AddFoundation(scene, device, web, deployment);
  // Holds the scene by reference, and both the connection and the table receive it, so the scene
  // must outlive their use of it.
  const auto probe = [&scene](std::function<void(bool)> answer) {
    ProbeConnectivity(scene, std::move(answer));
  };
  auto& client = scene.Add<rooms::Client>(rooms);
  auto& connection = scene.Add<RoomConnection>(client, probe);
  auto& table = scene.Add<PracticeTable>(client, PlayerData{}, settings.boot_amount, probe);
  auto& account = scene.Add<WebAccount>();
  auto& controller = scene.Add<PracticeController>(settings, table, connection, account);
  scene.Provide<PracticeTable>(table);
  scene.Provide<RoomConnection>(connection);
  scene.Provide<PracticeController>(controller);

  auto& ui = scene.Get<UIController>();
  scene.Get<AlertPopuphandler>().SetDefaultColor(Qt::red);
  auto& menu = AddPage<PracticeMenu>(scene, controller);
  auto& forms = AddPage<WebForms>(
      scene, "Rummy/Practice/app/PracticeLogin.qml", menu,
      FormSettings{settings.legacy_api, settings.registration_code, "Practice table"});
  ui.login = &forms;
  auto& page = AddPage<PracticeTablePage>(scene, table);
  QObject::connect(&page, &PracticeTablePage::MyTurnBegan, &controller,
                   &PracticeController::Vibrate);
  QObject::connect(&page, &UIHandler::ShownChanged, &connection,
                   [&page, &connection] { connection.SetInGame(page.IsShown()); });
  QObject::connect(&connection, &RoomConnection::PausedTooLong, &page, [&page] {
    if (page.IsShown()) page.ExitGame();
  });
  QObject::connect(&connection, &RoomConnection::ConnectionLost, &page,
                   [&page] { page.SetReconnecting(true); });
  // Back in a room after the link was lost, the player takes the seat again.
  QObject::connect(&connection, &RoomConnection::EnteredRoom, &page, [&page, &table] {
    page.SetReconnecting(false);
    // Only a shown table page means that a game was under way; a room entered from elsewhere takes
    // no seat here.
    if (page.IsShown()) table.EnterGame();
  });
  // The client also emits LeftRoom when its link ends. With the page shown and the internet gone,
  // neither branch runs and the table stays up, awaiting the return. With the internet there, the
  // player really left and goes back to the menu. With the page hidden, only the search stops.
  QObject::connect(&client, &rooms::Client::LeftRoom, &page, [&page, &menu, &connection] {
    if (!page.IsShown() || connection.isInternetConnected()) {
      connection.StopSearching();
    }
    if (page.IsShown() && connection.isInternetConnected()) {
      menu.ForgetLastGame();
      page.HideMe();
      menu.ShowMe();
    }
  });
  // Back from a lost link, the table's room never answered: the player is told at the menu.
  QObject::connect(&connection, &RoomConnection::JoinAbandoned, &page,
                   [&page, &menu](const QString& reason) {
                     if (!page.IsShown()) return;
                     page.ExitGame();
                     menu.Tell(reason);
                   });
  // The game's room could not be joined again: the seat is lost.
  QObject::connect(&connection, &RoomConnection::PreviousGameGone, &page, [&page, &menu] {
    if (!page.IsShown()) return;
    page.ExitGame();
    menu.Tell("Your table has closed while you were away.");
  });
  // Leaving while the link is down: there is no room to tell.
  QObject::connect(&page, &PracticeTablePage::Left, &menu, [&page, &menu, &connection] {
    // While in a room, the way back to the menu is left to the LeftRoom handler above.
    if (connection.isEnteredRoom()) return;
    connection.StopSearching();
    menu.ForgetLastGame();
    page.HideMe();
    menu.ShowMe();
  });
  // Comes last, so the first page appears when every connection is in place.
  forms.ShowMe();
}

// `window_` has to be initialised before `paused_`, because IsPaused() reads it.
WindowPauses::WindowPauses(engine::Scene& scene, QWindow& window)
    : Component(scene), window_(window), paused_(IsPaused()) {
  connect(&window_, &QWindow::visibilityChanged, this, [this] {
    // Only crossing between visible and out of sight counts. Windowed to minimized takes the focus
    // away; minimized to hidden, or windowed to maximized, changes nothing.
    if (IsPaused() == paused_) return;
    paused_ = !paused_;
    this->scene().SetApplicationFocus(!paused_);
  });
}

// A window that is merely behind others or without keyboard focus does not count as paused by this
// test unless its visibility is one of these two.
bool WindowPauses::IsPaused() const {
  const QWindow::Visibility shown = window_.visibility();
  return shown == QWindow::Hidden || shown == QWindow::Minimized;
}

}  // namespace rummy::practice
