/*
 * Leads the player from the forms to the menu, and from the menu to a table. A new table and a
 * return to the previous one share one waiting routine, held in entering_, which looks each frame
 * whether a room has been entered. The wait ends with the table page opening, with the time
 * running out, or with a signal from the room connection that the join was abandoned or the
 * previous game is gone. The names of the entered lobby and room are saved on the way in, and
 * ShowMe uses them to try that game again.
 */
#include "practice_table/app/practice_menu.h"

#include "foundation/constants/static_strings.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/sound_player.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/formatting.h"

namespace rummy::practice {
namespace {

// The practice app's alerts close by themselves.
constexpr double kMessageSeconds = 3;

}  // namespace

PracticeMenu::PracticeMenu(engine::Scene& scene, PracticeController& controller)
    : UIHandler(scene, "Rummy/Practice/app/PracticeHome.qml"), controller_(controller) {
  ui().mainmenu = this;
  connect(&controller_, &PracticeController::PlayerChanged, this, &PracticeMenu::Changed);
  RoomConnection& rooms = controller_.rooms();
  connect(&rooms, &RoomConnection::JoinAbandoned, this, &PracticeMenu::GiveUpEntry);
  connect(&rooms, &RoomConnection::Refused, this, &PracticeMenu::Tell);
  // A form that finished before the room service was ready is taken up again here; without a
  // pending entry the sign-in changes no page.
  connect(&rooms, &RoomConnection::SignedIn, this, [this] {
    if (entry_pending_) GuestLogin();
  });
  connect(&rooms, &RoomConnection::EnteredRoom, this,
          [this] { ui().Hide(ui().reconnectionPanel); });
  // The wait ends without an alert. The saved names are dropped, or the next ShowMe would ask for
  // the same lost game.
  connect(&rooms, &RoomConnection::PreviousGameGone, this, [this] {
    entering_.Stop();
    ForgetLastGame();
    ui().HideLoading();
  });
}

void PracticeMenu::ShowMe() {
  UIHandler::ShowMe();
  CheckPreviousGame();
}

void PracticeMenu::CheckPreviousGame() {
  const CommonFunctions& saved = scene().Get<CommonFunctions>();
  const QString lobby = saved.GetLastEnteredLobby();
  const QString room = saved.GetLastEnteredRoom();
  // Both names are needed; with either one missing there is no game to go back to.
  if (lobby.isEmpty() || room.isEmpty()) return;
  ui().ShowLoading();
  controller_.rooms().JoinPreviousRoom(lobby, room);
  tasks().Restart(entering_, WaitAndEnterGame());
}

void PracticeMenu::ForgetLastGame() {
  scene().Get<CommonFunctions>().ClearLastEnteredRoom();
}

QString PracticeMenu::chips() const {
  return GetAmountAbreviation(controller_.myPlayerData().money);
}

void PracticeMenu::ShowNotification(const QString& message) {
  ui().showNotification(message);
}

void PracticeMenu::GuestLogin() {
  // While the rooms are not connected, the login page stays and the request is remembered. The
  // SignedIn signal calls this method again, which clears the flag once the connection is up.
  entry_pending_ = !controller_.rooms().isInternetConnected();
  if (entry_pending_) return;
  ui().Hide(ui().login);
  ui().HideLoading();
  ShowMe();
}

void PracticeMenu::SetSound(bool on) {
  controller_.isSound = on;
  // The choice is kept in the controller even when the scene has no sound player.
  if (auto* sounds = scene().Find<SoundPlayer>()) sounds->SetVolume(on ? 1 : 0);
  Q_EMIT Changed();
}

void PracticeMenu::SetVibrate(bool on) {
  controller_.isVibrate = on;
  Q_EMIT Changed();
}

void PracticeMenu::JoinPointRummy() {
  ui().ShowLoading();
  // The one table that the app offers; the tier goes through its setter, after the mode.
  controller_.CurrentGameMode = GameMode::POINTRUMMY;
  controller_.SetCurrentGameTable(GameTable::PRIMARY);
  controller_.CurrentGameType = GameType::ONLINE;
  controller_.CurrentAmountType = CashType::SILVER;
  // The stake is filled in after the setter, which can clear it. With the default settings the
  // boot is 1000.
  controller_.CurrentGameModelTable = {.Name = "Rummy",
                                       .Id = GameTable::PRIMARY,
                                       .IsEnable = true,
                                       .BootAmount = controller_.settings().boot_amount,
                                       .PotAmount = 0};
  EnterChosenTable();
}

void PracticeMenu::EnterChosenTable() {
  // The boot and the table kind are set before the join, because the table opens as soon as a room
  // is entered.
  controller_.gameManagerRummy().SetBoot(controller_.CurrentGameModelTable.BootAmount);
  controller_.rooms().SetTableKind(static_cast<int>(controller_.CurrentGameTable()),
                                   static_cast<int>(controller_.CurrentGameMode));
  // A private table has a lobby of its own, where its room is made or joined by its code.
  const bool is_private = controller_.CurrentGameType == GameType::PRIVATE;
  if (is_private) {
    // The name is built from the mode, the tier and the code, so all three must be set by now.
    controller_.privateRoomName = controller_.PrivateRoomName();
    controller_.rooms().SetPrivateRoomName(controller_.privateRoomName);
  }
  // The create flag counts for private tables alone, so one left over from an earlier private
  // choice does not affect a public join.
  controller_.rooms().JoinLobby(is_private ? kPrivateLobby : controller_.LobbyName(),
                                is_private && controller_.IsprivateRoomCreate);
  tasks().Restart(entering_, WaitAndEnterGame());
}

void PracticeMenu::GiveUpEntry(const QString& reason) {
  // An abandoned join that is reported after the wait has ended is ignored, so no alert appears
  // over an open table.
  if (!entering_.IsRunning()) return;
  entering_.Stop();
  controller_.rooms().StopSearching();
  ui().HideLoading();
  Tell(reason);
}

void PracticeMenu::Tell(const QString& message) {
  scene().Get<AlertPopuphandler>().ShowMessage(message, "ALERT", "", kMessageSeconds);
}

engine::Routine PracticeMenu::WaitAndEnterGame() {
  // The deadline is fixed once, at the start. If the wait began at 100 s with a limit of 20 s, the
  // first frame later than 120 s would give up. A room that is already entered skips the loop.
  const double until = scene().Now() + kLongestEntrySeconds;
  while (!controller_.rooms().isEnteredRoom()) {
    if (scene().Now() > until) {
      // This stops the very routine that is making the call, so it returns straight after.
      GiveUpEntry(kNoTableFound);
      co_return;
    }
    co_await engine::NextFrame();
  }
  device::Preferences& saved = scene().Get<CommonFunctions>().preferences();
  // Only the two names: the rest of the last table belongs to the networked tables.
  saved.Set(StaticStrings::Pref_LastGameLobbyKey, controller_.rooms().lobby());
  saved.Set(StaticStrings::Pref_LastGameRoomKey, controller_.rooms().roomName());
  ui().HideLoading();
  HideMe();
  ui().Show(ui().rummygame);
  // The table page ignores state changes and calls while it is hidden, so it is shown before the
  // game is entered.
  controller_.gameManagerRummy().EnterGame();
}

void PracticeMenu::LogOut() {
  controller_.LogOut();
  HideMe();
  ui().Show(ui().login);
}

}  // namespace rummy::practice
