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

 public:
  PracticeMenu(engine::Scene& scene, PracticeController& controller);

  QString name() const { return controller_.CurrentPlayerData().name; }
  QString chips() const;

  // Finds a Points table and sits down at it.
  Q_INVOKABLE void JoinPointRummy();
  Q_INVOKABLE void LogOut();
  void OnBack() override {}

  // The forms' way in.
  void SetPlayerData() override { controller_.SetPlayerData(); }
  void UpdatePlayerDetails(const json::Node& reply) override {
    controller_.UpdatePlayerDetails(reply);
  }
  void ShowNotification(const QString& message) override;
  void GuestLogin() override;

 private:
  engine::Routine WaitAndEnterGame();

  PracticeController& controller_;
  engine::TaskHandle entering_;
};

}  // namespace rummy::practice
