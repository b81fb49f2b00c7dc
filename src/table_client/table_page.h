// The table as a page of the app: the back key, leaving, and the table's details.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "table_client/hud/swipe_detector.h"
#include "table_client/social/table_talk.h"
#include "table_client/table_link.h"

namespace rummy {

class RummyGameUIHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::TableBoard* board READ board CONSTANT)
  Q_PROPERTY(rummy::GameHUD* hud READ hud CONSTANT)
  Q_PROPERTY(rummy::ScoreCard* scoreCard READ scoreCard CONSTANT)
  Q_PROPERTY(rummy::PoolOffer* poolOffer READ poolOffer CONSTANT)
  Q_PROPERTY(rummy::TableTalk* talk READ talk CONSTANT)
  Q_PROPERTY(rummy::BotCardsPannel* botCards READ botCards CONSTANT)
  Q_PROPERTY(rummy::SwipeDetector* swipes READ swipes CONSTANT)
  Q_PROPERTY(bool infoShown MEMBER info_shown_ NOTIFY Changed)
  // Opened from the game information, and closed before it.
  Q_PROPERTY(bool rulesShown MEMBER rules_shown_ NOTIFY Changed)

 public:
  // Becomes the shell's table page.
  explicit RummyGameUIHandler(engine::Scene& scene);

  TableLink& link() { return link_; }
  // The player has come to `table`, for the first time or again: the screen starts afresh.
  void CheckJoinStatus(GameManager* table);

  void HideMe() override;
  void OnBack() override;
  Q_INVOKABLE void ExitGame();
  // The score card's button: the press itself asks to go, before the next entry is locked.
  Q_INVOKABLE void LeaveTable();
  // Moves to another table at which the player has a seat.
  Q_INVOKABLE void SwithTable() { Q_EMIT SwitchRequested(); }
  // Closes the panels that the player opens during play: the information, the rules, the
  // discards and the computer players' cards.
  Q_INVOKABLE void ResetInGamePanels();

 Q_SIGNALS:
  void SwitchRequested();

 public:
  TableBoard* board() { return &link_.screen().board; }
  GameHUD* hud() { return &link_.screen().hud; }
  ScoreCard* scoreCard() { return &link_.screen().score_card; }
  PoolOffer* poolOffer() { return &link_.screen().pool_offer; }
  TableTalk* talk() { return &talk_; }
  BotCardsPannel* botCards() { return &link_.screen().bot_cards; }
  SwipeDetector* swipes() { return &swipes_; }

 private:
  // Tells the player when the answer is no.
  bool CheckExitAllowed();

  TableLink link_;
  TableTalk talk_;
  SwipeDetector swipes_;
  bool info_shown_ = false;
  bool rules_shown_ = false;
};

}  // namespace rummy
