/*
 * Derives the texts and flags around the felt from the table snapshot, which it only reads.
 * `Refresh` rebuilds the game details and rules, decides whether the discards may be viewed, and
 * refills the viewer through `onPlayerChange`. The turn prompts take another path: `ShowHud` reads
 * the move from the board's hand controls, so the controls must have their offer before it is
 * called. The board and the score card may both be null, and the methods that use them check
 * first.
 */
#include "table_client/hud/game_hud.h"

#include "foundation/constants/table_constants.h"
#include "foundation/utils/formatting.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy {
namespace {

// Headings and paragraphs alternate, so a new rule has to add two strings, or every later pair
// shifts.
QStringList RulesOf(const RummyGameData& choice) {
  QStringList rules{
      QObject::tr("The hand"),
      QObject::tr(
          "Each player gets 13 cards. On your turn, pick a card from the closed deck or the "
          "open pile, then discard one."),
      QObject::tr("Winning"),
      QObject::tr("Arrange all 13 cards in sequences and sets, with at least two sequences, one of "
                  "them pure, and place your 14th card on Finish to declare."),
      QObject::tr("Jokers"),
      QObject::tr("Printed jokers and every card of the wild joker's rank stand in for any card, "
                  "except in a pure sequence."),
      QObject::tr("Points"),
      QObject::tr("Cards outside a valid group count against you: aces and picture cards 10, the "
                  "others their number, jokers 0. No hand counts more than %1.")
          .arg(kMaxPoints),
  };
  if (choice.AllowsDrop()) {
    rules << QObject::tr("Dropping")
          << QObject::tr(
                 "You may leave a round on your first turn for 20 points, and later for 40.");
  }
  if (choice.IsPool()) {
    rules << QObject::tr("Pool")
          << QObject::tr(
                 "A player who reaches %1 points is out. The last player in wins the prize.")
                 .arg(choice.poolPoint);
  } else if (choice.IsDeals()) {
    rules << QObject::tr("Deals")
          << QObject::tr(
                 "Everyone starts with the same chips. The winner of each deal takes the "
                 "others' points as chips; the most chips after the last deal win.");
  } else {
    rules << QObject::tr("Money")
          << QObject::tr("The winner collects each loser's points times the point value.");
  }
  return rules;
}

}  // namespace

void GameHUD::Refresh() {
  // During the result the details stay as the last refresh before it left them.
  if (table_.phase() != TablePhase::Result) setGameInfoData();
  Set(discards_offered_, table_.phase() == TablePhase::Turns ||
                             table_.phase() == TablePhase::Reshuffle ||
                             table_.phase() == TablePhase::Show);
  // The open tab is kept while discards are on offer, and its cards are read again. Otherwise -1
  // closes the viewer and empties its list.
  onPlayerChange(discards_offered_ ? discard_tab_ : -1);
}

void GameHUD::ShowDeclarePanel(const QString& message, double seconds_left) {
  // The fraction is cut off and a time already past counts as zero: 12.9 gives 12, and -3 gives 0.
  Set(declare_seconds_, std::max(static_cast<int>(seconds_left), 0));
  Set(declare_message_, message);
}

// Whether the piles may be taken from, and the drop, follow the move on offer (`HandControls`); the
// prompts light the piles and the slot to put to.
void GameHUD::ShowHud() {
  // Both prompts are cleared first, so a move other than Pick or Put leaves none standing from the
  // move before.
  HideHud();
  if (!board_) return;
  HandControls& controls = *board_->controls();
  const Move move = controls.move();
  if (move == Move::Pick) {
    board_->notice()->setTableNotification(StaticStrings::Pick_a_card);
    board_->ToggleHighlightToTakeCards(true);
  }
  if (move == Move::Put) {
    board_->notice()->setTableNotification(StaticStrings::Discard_a_card);
    controls.HighlightSlotToPutCards();
  }
}

void GameHUD::HideHud() {
  if (!board_) return;
  board_->notice()->DisableTableNotification(StaticStrings::Pick_a_card);
  board_->notice()->DisableTableNotification(StaticStrings::Discard_a_card);
  board_->ToggleHighlightToTakeCards(false);
}

void GameHUD::ResetHud() {
  Set(my_point_shown_, false);
  if (board_) board_->ResetCardManager();
  setPlayerScore(0);
  SetDropValueOnBtnTxt(0);
}

void GameHUD::ShowResultBtn() {
  if (score_card_) score_card_->SetScorredBoardAdditionalHeader(!table_.choice().IsPoints());
}

void GameHUD::SetDropValueOnBtnTxt(int value) {
  const RummyGameData& choice = table_.choice();
  if (!choice.AllowsDrop()) return Set(drop_value_txt_, QStringLiteral("-"));
  if (choice.IsPoints()) return Set(drop_value_txt_, GetAmountAbreviation(value));
  // From here on `value` plays no part, since the label is in points. If the local player has no
  // seat, a default `PlayerState` supplies the figure.
  const PlayerState* mine = table_.state.FindSeat(table_.my_id);
  Set(drop_value_txt_, QString::number(mine ? mine->DropPoints() : PlayerState().DropPoints()));
}

void GameHUD::EnableIcons() {
  Set(chip_icon_, table_.choice().CurrentAmountType == CashType::SILVER);
  // The two marks are set independently, so a table that is neither `SILVER` nor cash shows
  // neither.
  Set(rupee_icon_, table_.choice().IsCash());
}

// Any number is accepted here; `RefreshDiscardCards` checks the range and shows no cards for a tab
// that does not exist.
void GameHUD::onPlayerChange(int tab) {
  Set(discard_tab_, tab);
  RefreshDiscardCards();
}

void GameHUD::setGameInfoData() {
  const RummyGameData& choice = table_.choice();
  const QString boot = GetAmountAbreviation(choice.Boot());
  // The entries of all players together: an entry of 80 with 6 players makes 480 before
  // formatting.
  const QString max_win = GetAmountAbreviation(choice.Entry() * choice.CurrentGamePlayerCount);
  QString deal = QString::number(table_.state.currentDeal);
  // In deal 2 of 6 this gives "2 / 6", and the round below reads "Round : 2 / 6". A Pool table in
  // its second round reads "Round 2".
  if (choice.IsDeals()) deal += QString(" / %1").arg(table_.state.dealCount);
  // A Points table has no rounds to count: its round has no caption and shows a dash.
  QString round_caption;
  QString round = "-";
  if (choice.IsDeals()) {
    round_caption = "No Of Rounds";
    round = "Round : " + deal;
  } else if (!choice.IsPoints()) {
    round_caption = "Current Round";
    round = "Round " + deal;
  }

  SetData(choice.IsPoints() ? "Per Point" : "Amount", boot, "Game Mode", choice._GameModeModel.Name,
          "Max Win Amount", max_win, round_caption, round);
  QStringList details{choice.IsPoints() ? "Per Point Value" : "Game Amount", boot};
  details << "Number Of Decks" << (choice.HasTwoSeats() ? "1" : "2") << "Max Winnings" << max_win;
  // Caption and value go in together, so a Points table has one pair fewer rather than an empty
  // one.
  if (!choice.IsPoints()) details << "Current Round" << deal;
  Set(title_, choice._GameModeModel.Name);
  Set(rules_, RulesOf(choice));
  Set(game_details_, details);
}

// Caption and value by turns.
void GameHUD::SetData(const QString& data_gameAmountTxt, const QString& data_gameAmountVal,
                      const QString& data_gameModeTxt, const QString& data_gameModeVal,
                      const QString& data_gameWinTxt, const QString& data_gameWinVal,
                      const QString& data_gameRoundTxt, const QString& data_gameRoundVal) {
  Set(game_info_, {data_gameAmountTxt, data_gameAmountVal, data_gameModeTxt, data_gameModeVal,
                   data_gameWinTxt, data_gameWinVal, data_gameRoundTxt, data_gameRoundVal});
}

void GameHUD::SetGameData(const QStringList& PlayerID, const QStringList& PlayerName) {
  constexpr int kNameLength = 10;
  // The ids are kept whole and in the order of the names, because the tab number indexes both
  // lists. Only the names are shortened for display.
  playerId = PlayerID;
  QStringList names;
  for (const QString& name : PlayerName) names.append(GetTruncatedPlayerName(name, kNameLength));
  Set(discard_names_, names);
}

void GameHUD::AddCard(const CardData& data) {
  // The face goes into the list being built and reaches the view only when `RefreshDiscardCards`
  // swaps the lists.
  adding_.push_back(FaceOf(scene(), data, table_.state.WildRank()));
}

// The local player's tab first, then the others in seat order. A card that nobody threw shows
// in every tab.
void GameHUD::RefreshDiscardCards() {
  QStringList ids;
  QStringList names;
  for (const PlayerState& seat : table_.state.players) {
    // Other seats are appended, and the local one is put in front whenever it turns up: seats A,
    // me, B become me, A, B.
    const qsizetype at = seat.Id() == table_.my_id ? 0 : ids.size();
    ids.insert(at, seat.Id());
    names.insert(at, seat.Name());
  }
  // This has to come before the cards are filtered, because the filter looks up the chosen tab in
  // the `playerId` that it sets.
  SetGameData(ids, names);

  adding_.clear();
  if (discard_tab_ >= 0 && discard_tab_ < playerId.size()) {
    for (const CardData& card : table_.state.opencard) {
      if (card.playerid.isEmpty() || card.playerid == playerId[discard_tab_]) AddCard(card);
    }
  }
  // The signal goes out only when the faces differ, so a refresh without a new discard does not
  // make the view reload. The swap leaves the old faces in `adding_`, which is cleared before the
  // next build.
  if (adding_ != discards_) {
    discards_.swap(adding_);
    Q_EMIT DiscardsChanged();
  }
}

}  // namespace rummy
