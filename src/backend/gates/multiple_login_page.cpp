/*
 * Runs the page's countdown as a routine and, when it reaches zero, closes the game pages and puts
 * the sign-in page in place of the main menu.
 */
#include "backend/gates/multiple_login_page.h"

namespace rummy {

void MultipleLoginDetectionHandler::ShowMe() {
  UIHandler::ShowMe();
  tasks().Restart(countdown_, CountDownTimeStart());
}

engine::Routine MultipleLoginDetectionHandler::CountDownTimeStart() {
  // With a totalTime of 5 the page is told 5, 4, 3, 2, 1 and 0, with five waits between them.
  for (countdownTime = totalTime();; --countdownTime) {
    Q_EMIT Changed();
    if (countdownTime == 0) break;
    co_await engine::Seconds(1);
  }
  LogoutFromPrimaryAccounts();
}

void MultipleLoginDetectionHandler::LogoutFromPrimaryAccounts() {
  Q_EMIT MustLeaveTable();
  for (UIHandler* page : gameUiActivePanels) UIController::Hide(page);
  HideMe();
  UIController::Hide(ui().mainmenu);
  UIController::Show(ui().login);
}

}  // namespace rummy
