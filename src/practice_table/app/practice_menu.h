// The practice app's pages around the table: the main menu, and the way from the forms to it and
// from it to a table.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "practice_table/app/practice_controller.h"
#include "practice_table/app/web_forms.h"

namespace rummy::practice {

class PracticeMenu : public rummy::UIHandler, public FormsOwner {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString name READ name NOTIFY Changed)
  Q_PROPERTY(QString chips READ chips NOTIFY Changed)
  Q_PROPERTY(bool sound READ sound WRITE SetSound NOTIFY Changed)
  Q_PROPERTY(bool vibrate READ vibrate WRITE SetVibrate NOTIFY Changed)

 public:
  PracticeMenu(engine::Scene& scene, PracticeController& controller);

  QString name() const { return controller_.CurrentPlayerData().name; }
  QString chips() const;

  bool sound() const { return controller_.isSound; }
  void SetSound(bool on);
  bool vibrate() const { return controller_.isVibrate; }
  void SetVibrate(bool on);

  // Finds a Points table and sits down at it.
  Q_INVOKABLE void JoinPointRummy();
  // Looks for a table of the choice that the app controller holds, a private one too, and opens
  // it once a room is entered.
  void EnterChosenTable();
  Q_INVOKABLE void QuitGame() { controller_.QuitGame(); }
  Q_INVOKABLE void LogOut();
  // Shown after signing in or leaving a table: back to a game that the app was closed on.
  void ShowMe() override;
  void OnBack() override {}
  // The game was left at the table: there is nothing to come back to.
  void ForgetLastGame();

  // The forms' way in.
  void SetPlayerData() override { controller_.SetPlayerData(); }
  void UpdatePlayerDetails(const json::Node& reply) override {
    controller_.UpdatePlayerDetails(reply);
  }
  void ShowNotification(const QString& message) override;
  // The practice app's one-button alert: red unless a colour is named, gone after 3 s.
  void Tell(const QString& message);
  void GuestLogin() override;

 private:
  void CheckPreviousGame();
  engine::Routine WaitAndEnterGame();

  // Stops the wait for a room, tells the player why, and leaves them at the menu.
  void GiveUpEntry(const QString& reason);

  PracticeController& controller_;
  engine::TaskHandle entering_;
  // The forms have asked to go on, and wait for the room service's sign-in.
  bool entry_pending_ = false;
};

}  // namespace rummy::practice
