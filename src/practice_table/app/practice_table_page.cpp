#include "practice_table/app/practice_table_page.h"

#include "foundation/log/logger_utils.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/formatting.h"
#include "practice_table/app/practice_scores.h"
#include "practice_table/app/seat_places.h"
#include "practice_table/app/table_notice.h"
#include "table_client/table_layout.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

// The five seats of this table on the felt's six places: the top middle one stays empty.
constexpr std::array<int, kMostSeats> kViews = {0, 1, 2, 4, 5};
constexpr double kTickSeconds = 0.25;
// Once every seat has declared: 2 s, the pot flies to the winner, 2 s and 2 s more, then the
// score card.
constexpr double kScoreCardSeconds = 6;
// The reshuffle's notice stays while its stack slides.
constexpr double kShuffleNoticeSeconds = DealSteps::kShuffleFlight;
// Another seat's card to a pile, and chips between a seat and the pot.
constexpr double kOtherPutSeconds = 0.25;
constexpr double kChipSeconds = 1;
// The glows that invite a pick from a pile, or would take a card on it or on the finish slot.
constexpr QSizeF kPileGlow(260, 320);
constexpr QSizeF kFinishGlow(260, 328);

CardList Sorted(CardList cards) {
  std::ranges::sort(cards, [](const CardData& a, const CardData& b) {
    return std::pair(a.Suit(), a.rankCard) < std::pair(b.Suit(), b.rankCard);
  });
  return cards;
}

}  // namespace

QString DiscardLines(const std::vector<int>& ranks) {
  std::array<QString, 2> lines;
  for (std::size_t at = 0; at < ranks.size(); ++at) {
    lines[at % 2] += GetCardRanktext(ranks[at]) + (ranks[at] == 10 ? "  " : "    ");
  }
  return (lines[0] + "\n" + lines[1]).trimmed();
}

PracticeTablePage::PracticeTablePage(engine::Scene& scene, PracticeTable& table)
    : UIHandler(scene, "Rummy/Practice/app/PracticeTableScreen.qml"),
      table_(table),
      board_(
          scene, *this,
          {.other_put = {kOtherPutSeconds},
           .chip_seconds = kChipSeconds,
           .ring = TurnRing::Direction::Fills,
           .ring_hold = [this](double elapsed) { return RingHolds(table_.IsConnected(), elapsed); },
           .closed_backs = DealSteps::kBacks,
           .pile_glow = kPileGlow,
           .finish_glow = kFinishGlow,
           .own_put_from_seat = true,
           .shrinks_only_when_due = true}),
      deal_(scene, board_),
      talk_(scene, board_),
      score_card_(scene) {
  ui().rummygame = this;
  talk_.SetCharacterLimit(kMostMessageCharacters);
  talk_.SetQuickMessages(kQuickMessages);
  connect(&table_, &PracticeTable::StateChanged, this, [this] {
    if (IsShown()) Redraw();
  });
  connect(&table_, &PracticeTable::CallReceived, this, &PracticeTablePage::Animate);
  connect(&table_.chat(), &TableChat::Received, &talk_,
          [this](const QString& seat, const QString& message) {
            talk_.Receive(seat, Masked(message, kBadWords));
          });
  connect(&talk_, &TableTalk::Sent, &table_.chat(), &TableChat::Send);
  connect(board_.hand(), &HandCardManager::Rearranged, this, [this] {
    if (IsDealing()) return;
    table_.UpdatePlayerDeckCards(board_.hand()->GetDeclareDeckCards());
  });
}

void PracticeTablePage::SetReconnecting(bool reconnecting) {
  if (reconnecting_ == (reconnecting && IsShown())) return;
  reconnecting_ = reconnecting && IsShown();
  Q_EMIT Changed();
}

void PracticeTablePage::ShowMe() {
  UIHandler::ShowMe();
  dealt_ = false;
  hand_removed_ = false;
  notice_held_until_ = 0;
  deal_.Stop();
  board_.ClearCards();
  tasks().Start(Tick());
  Redraw();
}

void PracticeTablePage::HideMe() {
  talk_.Clear();
  deal_.Stop();
  board_.ClearCards();
  score_card_.Hide();
  SetReconnecting(false);
  UIHandler::HideMe();
}

void PracticeTablePage::OnBack() {}

void PracticeTablePage::ExitGame() {
  table_.Exit();
  Q_EMIT Left();
}

void PracticeTablePage::GetCardFromOpenDeck() {
  own_pick_from_ = layout::kOpenPile;
  table_.GetCardFromOpenDeck();
}

void PracticeTablePage::GetCardFromClosedDeck() {
  own_pick_from_ = layout::kClosedDeck;
  table_.GetCardFromClosedDeck();
}

void PracticeTablePage::SetAsDiscardCard(const CardData& card, engine::Action on_complete) {
  pending_put_ = {card, std::move(on_complete)};
  table_.SetAsDiscardCard(card);
}

void PracticeTablePage::SetAsFinishCard(const CardData& card, engine::Action on_complete) {
  table_.UpdatePlayerDeckCards(board_.hand()->GetDeclareDeckCards());
  // The card leaves the hand before the table has looked at the show, which it judges by the
  // groups that are left.
  on_complete();
  table_.SetAsFinishCardAndDeclareCards(card, tasks().Guard([this, card] {
    // The show did not happen: the card comes back from the finish slot at once.
    board_.ShowPiles(Piles());
    board_.hand()->AddTakenCard(card, layout::kFinishSlot, false);
  }));
}

engine::Routine PracticeTablePage::Tick() {
  for (;;) {
    co_await engine::Seconds(kTickSeconds);
    DrawSeats();
    if (!dealt_) DrawHand();
    DrawNotice();
  }
}

void PracticeTablePage::Redraw() {
  const GameState& now = table_.state();
  // The closed deck that grows during a game has taken the open pile in again.
  const int closed = static_cast<int>(now.currentDeck.size());
  if (now.currentState == kTurns && now.gameStartTime == closed_game_ && closed > closed_count_ &&
      dealt_ && !IsDealing()) {
    SuffleCards();
  }
  closed_game_ = now.gameStartTime;
  closed_count_ = closed;
  LogSeats();
  DrawSeats();
  DrawHand();
  DrawNotice();
  DrawScores();
  DrawDiscards();
  const GameState& state = table_.state();
  board_.SetPot(state.totalPot, false);
}

void PracticeTablePage::LogSeats() {
  const GameState& state = table_.state();
  const QString& me = table_.me().playerID;
  if (state.currentState == kTurns && !state.Seat(me)) {
    LoggerUtils::LogError(scene(), "Showing HUD failed");
  }
  for (const QString& id : table_.SeatObjectIds()) {
    if (!state.Holds(id)) {
      LoggerUtils::Log(scene(), "Player missing in Gamestate", LogLevel::Verbose);
    }
  }
  std::vector<const PlayerState*> listed;
  for (const PlayerState& seat : state.players) listed.push_back(&seat);
  for (const PlayerState& seat : state.waitingPlayers) listed.push_back(&seat);
  const auto mine = std::ranges::find(listed, me, &PlayerState::id) - listed.begin();
  for (std::size_t t = 0; t < listed.size(); ++t) {
    LoggerUtils::Log(
        scene(), "target player " + QString::number(t) + "  myplayerid " + QString::number(mine),
        LogLevel::Verbose);
    const bool mine_seat = listed[t]->id() == me;
    const QString money = QString::number(listed[t]->playerData.money);
    LoggerUtils::LogError(scene(),
                          QString(mine_seat ? "true" : "false") + "Playerstate updated " + money);
    if (!mine_seat) LoggerUtils::LogError(scene(), "player amount not update" + money);
  }
}

PileCards PracticeTablePage::Piles() const {
  const GameState& state = table_.state();
  return {.joker = state.jockerCard,
          .closed_count = static_cast<int>(state.currentDeck.size()),
          .open = state.opencard};
}

void PracticeTablePage::DrawSeats() {
  const GameState& state = table_.state();
  const QString& me = table_.me().playerID;
  const auto at = PlaceSeats(state, me);
  const bool me_listed =
      state.Seat(me) || std::ranges::any_of(state.waitingPlayers, [&](const PlayerState& seat) {
        return seat.id() == me;
      });
  // A player who stands by on a free seat until the local player's place is known.
  if (me_listed) stand_by_.clear();
  widgets_.clear();
  board_.seats()[3].SetPresent(false);
  for (std::size_t place = 0; place < at.size(); ++place) {
    PlayerUI& ui = board_.seats()[kViews[place]];
    ui.SetPresent(true);
    const PlayerState* seat = at[place];
    if (!seat) {
      ui.ClearUI();
      ui.ring()->Stop();
      continue;
    }
    widgets_[seat->id()] = kViews[place];
    if (!me_listed && stand_by_.insert(seat->id()).second) {
      LoggerUtils::LogError(scene(), "Assigning RandomUI");
    }
    ui.UpdateStatus(
        {.player = {.id = seat->id(),
                    .name = seat->playerData.playerName,
                    .botMark = seat->playerData.isBot},
         .status =
             SeatStatus(state, *seat, table_.me().playerID,
                        seat->id() == table_.me().playerID || table_.HasSeatObject(seat->id())),
         .balance = place == 0 ? GetAmountAbreviation(seat->playerData.money) : QString()});
    if (state.currentState == kTurns && seat->isMyTurn) {
      ui.ring()->Run(table_.Now() - seat->myTurnTime, table_.timings().turn);
    } else if (state.currentState == kResult && seat->IsStillPlaying()) {
      // A seat that still has to declare fills its ring through the declaration window.
      ui.ring()->Run(table_.Now() - state.gameStartTime, table_.timings().declaration);
    } else {
      ui.ring()->Stop();
    }
  }
}

void PracticeTablePage::DrawHand() {
  const GameState& state = table_.state();
  const PlayerState* mine = table_.MySeat();
  const bool dealt = mine &&
                     (state.currentState == kTurns || state.currentState == kResult ||
                      state.currentState == kTossAndDeal) &&
                     !mine->Hand().empty();
  if (!dealt) {
    if (dealt_) {
      deal_.Stop();
      board_.ClearCards();
    }
    dealt_ = false;
    board_.controls()->Offer({});
    return;
  }
  if (state.currentState == kTossAndDeal && !dealt_) return DrawToss();
  // The score card took the hand off the table; the next game deals a new one.
  if (hand_removed_ && state.currentState == kResult) return board_.controls()->Offer({});
  if (!table_.IsMyTurn()) own_pick_from_ = layout::kClosedDeck;
  const CardList hand = mine->Hand();
  if (pending_put_ && std::ranges::none_of(hand, [&](const CardData& card) {
        return card.HasFaceOf(pending_put_->first);
      })) {
    pending_put_->second();
  }
  pending_put_.reset();
  if (!dealt_) {
    TossProcess();
  } else if (!IsDealing()) {
    if (!deal_.IsShuffling()) board_.ShowPiles(Piles());
    const CardList shown = CardsOf(board_.hand()->GetDeclareDeckCards());
    if (Sorted(shown) != Sorted(hand)) {
      CardList missing = hand;
      for (const CardData& card : shown) TakeOut(missing, card);
      if (missing.size() == 1 && shown.size() + 1 == hand.size()) {
        // The card taken flies in from the pile that it came from; one from the closed deck
        // turns face up as it lands.
        board_.hand()->AddTakenCard(missing.front(), own_pick_from_,
                                    own_pick_from_ == layout::kClosedDeck);
        own_pick_from_ = layout::kClosedDeck;
      } else {
        std::vector<CardList> groups;
        for (const GroupCardData& group : mine->declaredDeck) {
          if (!group.cardDataArray.empty()) groups.push_back(group.cardDataArray);
        }
        // A seat out of the game keeps no groups.
        if (groups.empty()) groups.push_back(hand);
        board_.hand()->Lay(groups);
      }
    }
  }
  MoveOffer offer{.move = Move::Wait,
                  .drop_value = QString::number(table_.boot() * kFirstDropPoints)};
  if (!mine->IsStillPlaying()) {
    offer.move = Move::Out;
  } else if (state.currentState == kResult) {
    offer.move = Move::Declare;
    offer.drop_value = QString::number(table_.boot() * kMiddleDropPoints);
  } else if (table_.IsMyTurn()) {
    offer.move = state.isTakeCard ? Move::Put : Move::Pick;
    offer.open_card_allowed = state.CanPickOpenCard();
    offer.drop_value = QString::number(
        table_.boot() * (mine->turnCount > 0 ? kMiddleDropPoints : kFirstDropPoints));
  }
  board_.controls()->Offer(offer);
}

void PracticeTablePage::DrawToss() {
  const GameState& state = table_.state();
  board_.controls()->Offer({});
  if (table_.Now() >= state.gameStartTime + table_.timings().toss) return TossProcess();
  if (tossed_game_ == state.gameStartTime) return;
  tossed_game_ = state.gameStartTime;
  // The deal begins the moment the toss is over, on every phone alike.
  tasks().Invoke(state.gameStartTime + table_.timings().toss - table_.Now(), [this] {
    if (IsShown() && !dealt_) DrawHand();
  });
  const PlayerState* winner = state.TossWinner();
  for (const PlayerState& seat : state.players) {
    if (PlayerUI* ui = SeatOf(seat.id())) ui->PutTossCard(seat.tossCard, &seat == winner);
  }
}

void PracticeTablePage::TossProcess() {
  dealt_ = true;
  for (PlayerUI& seat : board_.seats()) seat.HideTossCard();
  deal_.Start(table_.MySeat()->Hand(), Piles(), [this] { DrawHand(); });
}

void PracticeTablePage::SuffleCards() {
  if (deal_.IsShuffling()) return;
  board_.notice()->setTableNotification(kShufflingNotice);
  notice_held_until_ = table_.Now() + kShuffleNoticeSeconds;
  deal_.SuffleCards(Piles(), [this] {
    if (IsShown()) Redraw();
  });
}

void PracticeTablePage::DrawNotice() {
  const GameState& state = table_.state();
  if (state.currentState == kCountdown) {
    score_card_.SetTimer(NewGameText(state, table_.Now(), table_.timings()));
  }
  if (table_.Now() < notice_held_until_) return;
  board_.notice()->setTableNotification(
      NoticeText(state, table_.me().playerID, table_.Now(), table_.timings()));
}

void PracticeTablePage::DrawScores() {
  const GameState& state = table_.state();
  if (state.currentState == kWaiting) score_card_.SetTimer({});
  // Once the table is reset the last result goes, so that nothing stands between the player and
  // the way out; the phone that resets may see the next countdown without the waiting in between.
  if (state.currentState != kResult) {
    scored_game_ = -1;
    hand_removed_ = false;
    SetResultButton(false);
    return score_card_.Hide();
  }
  if (scored_game_ == state.gameStartTime ||
      std::ranges::any_of(state.players, &PlayerState::IsStillPlaying)) {
    return;
  }
  scored_game_ = state.gameStartTime;
  tasks().Invoke(kScoreCardSeconds, [this, game = state.gameStartTime] {
    const GameState& state = table_.state();
    if (state.currentState != kResult || state.gameStartTime != game) return;
    scores_ = ScoreRows(state, CardThemeOf(scene()));
    ShowResult();
    SetResultButton(true);
    // Under the score card the table is cleared for the next game, beginning with the hand.
    hand_removed_ = true;
    board_.hand()->ClearHandCards();
    board_.controls()->Offer({});
  });
}

void PracticeTablePage::ShowResult() {
  score_card_.SetTimer({});
  score_card_.ShowRows(scores_);
}

void PracticeTablePage::HideResult() {
  score_card_.Hide();
}

void PracticeTablePage::SetResultButton(bool shown) {
  if (std::exchange(result_button_, shown) != shown) Q_EMIT Changed();
}

void PracticeTablePage::DrawDiscards() {
  const GameState& state = table_.state();
  const bool dealt = state.currentState == kTurns || state.currentState == kResult;
  QStringList discards;
  for (const auto& [suit, ranks] :
       RummyRules::GetSuitGroupedCardList(dealt ? state.opencard : CardList{})) {
    discards.append(DiscardLines(ranks));
  }
  const bool my_turn = table_.IsMyTurn();
  if (discards == discards_ && my_turn == my_turn_) return;
  discards_ = discards;
  open_pile_empty_ = std::ranges::all_of(discards, &QString::isEmpty);
  if (my_turn && !my_turn_) Q_EMIT MyTurnBegan();
  my_turn_ = my_turn;
  Q_EMIT Changed();
}

PlayerUI* PracticeTablePage::SeatOf(const QString& id) {
  const auto found = widgets_.find(id);
  return found == widgets_.end() ? nullptr : &board_.seats()[found->second];
}

void PracticeTablePage::Animate(const QString& name, const QString& seat,
                                const json::Node& arguments) {
  if (!IsShown()) return;
  const auto& items = arguments.items();
  const auto number = [&](std::size_t at) {
    return at < items.size() ? items[at].Int().value_or(0) : 0;
  };
  const CardData card = CardOf(number(0), number(1));
  const bool own = seat == table_.me().playerID;
  const QString acting = name.endsWith("Opponent") && items.size() > 2 ? items.back().Text() : seat;
  if (acting == table_.me().playerID && name.startsWith("Take")) {
    // The hand takes the card in as the state brings it, from the pile that the call names.
    own_pick_from_ = name == "TakeOpenCard" ? layout::kOpenPile : layout::kClosedDeck;
  }
  if (name == "SuffleCards") return SuffleCards();
  if (name == "potAmountanim") LoggerUtils::LogError(scene(), "Potamount");
  // Only these move something on a seat; a notice such as "GlobalInfo" changes nothing here.
  static const QStringList kSeatCalls = {"TakeOpenCard", "TakeCloseCard",   "TakeCloseCardOpponent",
                                         "PutCard",      "PutCardOpponent", "Betamountanim",
                                         "potAmountanim"};
  if (!kSeatCalls.contains(name)) return;
  PlayerUI* ui = SeatOf(acting);
  if (!ui) {
    LoggerUtils::LogError(
        scene(), acting + ":Caught UI issue:" + QString::fromUtf8(json::ToJson(table_.state())));
    return;
  }
  if (name == "TakeOpenCard" && !own) {
    // The card that comes to light is the table's: the call's own two last values are not.
    const CardList& open = table_.state().opencard;
    const bool taken = open.empty() || !open.back().HasFaceOf(card);
    const CardData next = taken              ? (open.empty() ? CardData() : open.back())
                          : open.size() >= 2 ? open[open.size() - 2]
                                             : CardData();
    board_.GetCardFromOpenDeck(*ui, card, next);
  } else if ((name == "TakeCloseCard" && !own) || name == "TakeCloseCardOpponent") {
    board_.GetCardFromCloseDeck(*ui, card, false);
  } else if ((name == "PutCard" && !own) || name == "PutCardOpponent") {
    board_.PutCardToOpenDeck(*ui, card, number(2) == 1 ? SlotType::Finish : SlotType::OpenPile);
  } else if (name == "Betamountanim") {
    PlayerUI* paying =
        items.size() > 1 && !items[1].Text().isEmpty() ? SeatOf(items[1].Text()) : ui;
    if (paying) paying->PlayerBetAmountMovement(items.empty() ? 0 : items[0].Number());
  } else if (name == "potAmountanim") {
    ui->PlayerPotAmountMovement(table_.state().totalPot);
  }
}

}  // namespace rummy::practice
