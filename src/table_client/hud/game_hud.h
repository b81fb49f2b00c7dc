// What surrounds the felt: the table's details, the declare panel, the discards and the exit lock.
#pragma once

#include "table_client/board/table_board.h"
#include "table_client/result/score_card.h"
#include "table_client/round/table_snapshot.h"

namespace rummy {

class GameHUD : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // Captions and values in turn.
  Q_PROPERTY(QStringList gameInfo MEMBER game_info_ NOTIFY Changed)
  Q_PROPERTY(QStringList gameDetails MEMBER game_details_ NOTIFY Changed)
  Q_PROPERTY(QString title MEMBER title_ NOTIFY Changed)
  // How this kind of table is played: headings and paragraphs in turn.
  Q_PROPERTY(QStringList rules MEMBER rules_ NOTIFY Changed)
  // Empty while the declare panel is closed.
  Q_PROPERTY(QString declareMessage MEMBER declare_message_ NOTIFY Changed)
  Q_PROPERTY(int declareSeconds MEMBER declare_seconds_ NOTIFY Changed)
  Q_PROPERTY(bool discardsOffered MEMBER discards_offered_ NOTIFY Changed)
  // The player whose discards are shown, or -1 while the viewer is closed.
  Q_PROPERTY(int discardTab READ discardTab NOTIFY Changed)
  Q_PROPERTY(QStringList discardNames MEMBER discard_names_ NOTIFY Changed)
  Q_PROPERTY(QVariantList discards READ discardModel NOTIFY DiscardsChanged)
  Q_PROPERTY(bool isAllowExit READ IsAllowExit NOTIFY Changed)
  // The hand's points, under the hand, once play has begun.
  Q_PROPERTY(bool myPointShown MEMBER my_point_shown_ NOTIFY Changed)
  Q_PROPERTY(int myPoint MEMBER my_point_ NOTIFY Changed)
  // The marks of the table's money, for the layout that draws them.
  Q_PROPERTY(bool chipIcon MEMBER chip_icon_ NOTIFY Changed)
  Q_PROPERTY(bool rupeeIcon MEMBER rupee_icon_ NOTIFY Changed)

 public:
  // Without a board, the turn prompts have nothing to show; without a score card, its headers.
  GameHUD(engine::Scene& scene, const TableSnapshot& table, TableBoard* board = nullptr,
          ScoreCard* score_card = nullptr)
      : ViewModel(scene), table_(table), board_(board), score_card_(score_card) {
    // Each judging of the hand's groups counts its points again.
    if (board_)
      connect(board_->hand(), &HandCardManager::Validated, this, &GameHUD::setPlayerScore);
  }

  // False while the buy-in of the round is locked.
  bool IsAllowExit() const { return allow_exit_; }

  void Refresh();
  void ShowDeclarePanel(const QString& message, double seconds_left);
  void HideDeclarePanel() { Set(declare_message_, {}); }

  // The prompt of the move that the hand offers: to pick, or to discard.
  void ShowHud();
  void HideHud();
  // Play has begun: the hand's points are shown.
  void ShowGameHudOnStart() { Set(my_point_shown_, true); }
  bool IsMyPointShown() const { return my_point_shown_; }
  void setPlayerScore(int score) { Set(my_point_, score); }
  int myPoint() const { return my_point_; }
  // Between rounds: the points go, the hand is reset and the drop is priced at nothing.
  void ResetHud();
  // The score card's running-total columns, which every table but a Points one keeps.
  void ShowResultBtn();
  // The drop button's label for a drop that costs `value` in money: the sum at a Points table, the
  // points that the local seat would lose elsewhere, and a dash at a table that knows no drop.
  void SetDropValueOnBtnTxt(int value);
  const QString& dropValueTxt() const { return drop_value_txt_; }

  Q_INVOKABLE void onPlayerChange(int tab);
  // The viewer's tabs: one per player, ids and names in the same order.
  void SetGameData(const QStringList& PlayerID, const QStringList& PlayerName);
  // Shows one more of the chosen player's discards.
  void AddCard(const CardData& data);
  Q_INVOKABLE void DiscardButtonClick() { onPlayerChange(0); }
  Q_INVOKABLE void HideDiscards() { onPlayerChange(-1); }
  Q_INVOKABLE void activateExitButton(bool allowed) { Set(allow_exit_, allowed); }
  // Shows the chip mark at a practice table and the rupee mark at a cash one.
  Q_INVOKABLE void EnableIcons();
  // Asks the table server for its rooms, for the device log.
  Q_INVOKABLE void TestServer() { Q_EMIT TestServerRequested(); }
  // Asks the player object about the previous match.
  Q_INVOKABLE void GetPreviousGameData() { Q_EMIT PreviousGameDataRequested(); }
  void setGameInfoData();
  int discardTab() const { return discard_tab_; }
  QVariantList discardModel() const { return AsModel(discards_); }

 Q_SIGNALS:
  void DiscardsChanged();
  void TestServerRequested();
  void PreviousGameDataRequested();

 private:
  void SetData(const QString& data_gameAmountTxt, const QString& data_gameAmountVal,
               const QString& data_gameModeTxt, const QString& data_gameModeVal,
               const QString& data_gameWinTxt, const QString& data_gameWinVal,
               const QString& data_gameRoundTxt, const QString& data_gameRoundVal);
  void RefreshDiscardCards();

  const TableSnapshot& table_;
  TableBoard* board_;
  ScoreCard* score_card_;
  bool allow_exit_ = true;
  bool chip_icon_ = false;
  bool rupee_icon_ = false;
  QStringList game_info_;
  QStringList game_details_;
  QString title_;
  QStringList rules_;
  QString declare_message_;
  QString drop_value_txt_;
  QStringList discard_names_;
  QStringList playerId;
  std::vector<CardFace> discards_;
  std::vector<CardFace> adding_;
  int declare_seconds_ = 0;
  int discard_tab_ = -1;
  bool discards_offered_ = false;
  bool my_point_shown_ = false;
  int my_point_ = 0;
};

}  // namespace rummy
