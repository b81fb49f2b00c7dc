// The practice table on the screen: it draws the shared state on the felt that the networked
// table uses too, plays the seats' calls as flying cards and chips, and hands the player's moves
// to the table.
#pragma once

#include <set>

#include "foundation/pages/ui_handler.h"
#include "practice_table/app/practice_deal.h"
#include "practice_table/practice_table.h"
#include "table_client/board/table_board.h"
#include "table_client/result/score_card.h"
#include "table_client/social/table_talk.h"
#include "table_client/table_layout.h"

namespace rummy::practice {

// The ranks of the open pile of one suit, alternately on two lines, in columns.
QString DiscardLines(const std::vector<int>& ranks);

class PracticeTablePage : public rummy::UIHandler, public HandTable {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::TableBoard* board READ board CONSTANT)
  Q_PROPERTY(rummy::practice::PracticeDeal* deal READ deal CONSTANT)
  Q_PROPERTY(rummy::TableTalk* talk READ talk CONSTANT)
  Q_PROPERTY(rummy::ScoreCard* scoreCard READ scoreCard CONSTANT)
  // The link to the room service is lost, and the table waits to be back.
  Q_PROPERTY(bool reconnecting MEMBER reconnecting_ NOTIFY Changed)
  // The open pile by suit: hearts, clubs, spades, diamonds, each in two lines of ranks.
  Q_PROPERTY(QStringList discards MEMBER discards_ NOTIFY Changed)
  Q_PROPERTY(bool openPileEmpty MEMBER open_pile_empty_ NOTIFY Changed)
  // The player may stand up from the turn and leave as a watcher.
  Q_PROPERTY(bool myTurn MEMBER my_turn_ NOTIFY Changed)
  // The score card of the game may be opened again, once it has been shown.
  Q_PROPERTY(bool resultButton MEMBER result_button_ NOTIFY Changed)

 public:
  PracticeTablePage(engine::Scene& scene, PracticeTable& table);

  void SetReconnecting(bool reconnecting);

  TableBoard* board() { return &board_; }
  PracticeDeal* deal() { return &deal_; }
  TableTalk* talk() { return &talk_; }
  ScoreCard* scoreCard() { return &score_card_; }

  void ShowMe() override;
  void HideMe() override;
  // The table has no back key: leaving is the exit button's.
  void OnBack() override;
  Q_INVOKABLE void ExitGame();
  // A fold has nothing to do at this table: a hand is given up by its drop.
  Q_INVOKABLE void OnFold() {}
  Q_INVOKABLE void StandUp() { table_.ForcePackCurrentPlayer(true); }
  // The result button opens the score card again; the card's own button closes it.
  Q_INVOKABLE void ShowResult();
  Q_INVOKABLE void HideResult();

  void GetCardFromOpenDeck() override;
  void GetCardFromClosedDeck() override;
  void SetAsDiscardCard(const CardData& card, engine::Action on_complete) override;
  void SetAsFinishCard(const CardData& card, engine::Action on_complete) override;
  void SetPlayerAsDrop(engine::Action on_complete) override {
    table_.SetPlayerAsDrop();
    on_complete();
  }
  void Declare() override { table_.Declare(); }

 Q_SIGNALS:
  void Left();
  // The local player's turn has come.
  void MyTurnBegan();

 private:
  void Redraw();
  void DrawSeats();
  // What each redraw writes to the log of the seats.
  void LogSeats();
  void DrawHand();
  // Each seat's toss card while the toss is shown; then the deal.
  void DrawToss();
  void DrawNotice();
  // Once every seat has declared, until the table is reset.
  void DrawScores();
  void DrawDiscards();
  void SetResultButton(bool shown);
  // The toss is over: the cards are dealt.
  void TossProcess();
  bool IsDealing() const { return deal_.IsRunning() || board_.IsDealing(); }
  void Animate(const QString& name, const QString& seat, const json::Node& arguments);
  PlayerUI* SeatOf(const QString& id);
  PileCards Piles() const;
  engine::Routine Tick();
  // The reshuffle: the open pile goes back under the closed deck, and the notice says so.
  void SuffleCards();

  PracticeTable& table_;
  TableBoard board_;
  PracticeDeal deal_;
  TableTalk talk_;
  ScoreCard score_card_;
  // Seat widgets by player, for the calls.
  std::map<QString, int> widgets_;
  std::set<QString> stand_by_;
  std::optional<std::pair<CardData, engine::Action>> pending_put_;
  // Where the card that the local seat takes on this turn comes from.
  QRectF own_pick_from_ = layout::kClosedDeck;
  QStringList discards_;
  bool open_pile_empty_ = true;
  bool dealt_ = false;
  // The closed deck as the last redraw found it, to see it taken in again from the open pile.
  double closed_game_ = -1;
  int closed_count_ = 0;
  double notice_held_until_ = 0;
  bool hand_removed_ = false;
  bool reconnecting_ = false;
  bool my_turn_ = false;
  bool result_button_ = false;
  std::vector<PlayerScore> scores_;
  double tossed_game_ = -1;
  double scored_game_ = -1;
};

}  // namespace rummy::practice
