/*
 * Plays a card table on a hand-driven clock and checks what the hand, the piles, the seats and the
 * buttons then hold. Most tests go through one fixture that is both the scene and the table the
 * board reports to, so a press or a dropped card comes back to the fixture, which accepts it or
 * leaves it unanswered. Hands are written as strings such as "AS 2S | 4H", laid, acted upon, and
 * read back in the same notation. Timed effects are checked just before and just after the moment
 * they fall due, so the order of clock steps inside a test matters. A few tests need no board and
 * check the row arrangement, its geometry and the labels by themselves.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <set>

#include "foundation/utils/common_functions.h"
#include "support/cards.h"
#include "support/fake_device.h"
#include "support/printers.h"
#include "support/test_scene.h"
#include "table_client/board/table_board.h"
#include "table_client/hand/row_layout.h"
#include "table_client/quiet_table.h"
#include "table_client/table_layout.h"

namespace rummy::test {
namespace {

// The fixture is the HandTable that the board is built with, so the hand's requests arrive in the
// overrides below at once and on the same call stack. Tests steer the answers through accepts.
class Hand : public testing::Test, public TestScene, public HandTable {
 protected:
  void GetCardFromOpenDeck() override {}
  void GetCardFromClosedDeck() override {}
  // A refusal is played by not calling done at all: the board sees a table that has not answered.
  // An acceptance runs done before this call returns, so no clock step is needed for it.
  void SetAsDiscardCard(const CardData&, engine::Action done) override {
    if (accepts) done();
  }
  // A finish stays unanswered whatever accepts holds, so tests can rely on the state in which the
  // table has yet to reply.
  void SetAsFinishCard(const CardData&, engine::Action) override {}
  // The request is counted before it is answered, so refused drops count too and a second press
  // that sends nothing can be told apart.
  void SetPlayerAsDrop(engine::Action done) override {
    ++drops;
    if (accepts) done();
  }
  void Declare() override {}

  // Replaces the whole hand, then offers the move. Wait as the default means that nothing is due,
  // so a test that needs a pick or a discard must say so. Several tests call this more than once
  // to start a fresh round on the same board.
  void Lay(const QString& names, Move move = Move::Wait) {
    std::vector<CardList> groups;
    for (const GroupCardData& group : Groups(names)) groups.push_back(group.cardDataArray);
    hand.Lay(groups);
    board.controls()->Offer({move});
  }
  // The result of the search is dereferenced unchecked, so the card must be in the hand. Where two
  // cards share a face, this gives just one of them.
  CardId Id(const QString& name) { return *hand.FindCard(Card(name)); }
  QPointF At(const QString& name) { return hand.SpriteOf(Id(name)).place().center(); }
  // Picks the card up by its centre, so that its centre follows the given point. The drag is left
  // open: the caller ends it with Release or Cancel, or deliberately replaces the hand under it.
  void Carry(const QString& name, QPointF to) {
    drag.Begin(Id(name), At(name));
    drag.MoveTo(to);
  }
  QString Shown() const { return Names(hand.GroupsOnScreen()); }

  bool accepts = true;
  int drops = 0;
  // Members are initialised in the order they are declared, so the board must stand before the two
  // references that are taken from it.
  TableBoard board{scene, *this};
  HandCardManager& hand = *board.hand();
  CardDrag& drag = *board.drag();
};

// Where each move of the cut joker is headed, shortly after it sets off.
TEST_F(Hand, TheCutJokerTurnsOverAwayFromTheDeckAndAfterAPauseGoesFurtherAndTilts) {
  engine::Tasks tasks(clock);
  Piles& piles = *board.piles();
  const CardSprite& joker = *piles.joker();
  tasks.Start(piles.CutJoker(Card("KC")));
  const QRectF deck = layout::kClosedDeck;
  // The times straddle the two changes, at 1 s and at 1.5 s. The place read is where the move is
  // headed and not a point on the way: after 0.01 s it is already the full 164 to the left. The
  // second move adds 82 more, which makes 246.
  const struct {
    double at;
    QRectF place;
    double tilt;
  } steps[] = {{0.01, deck.translated(-164, 0), 0},
               {0.99, deck.translated(-164, 0), 0},
               {1.01, deck.translated(-246, 0), 0},
               {1.49, deck.translated(-246, 0), 0},
               {1.51, deck.translated(-246, 0), -11}};
  for (const auto& [at, place, tilt] : steps) {
    // The times in the list are absolute, so each step advances by the difference. The list must
    // stay in rising order, and the joker must set off while the clock stands at zero.
    clock.Advance(at - clock.Now());
    EXPECT_EQ(joker.place(), place) << at;
    EXPECT_EQ(joker.tilt(), tilt) << at;
  }
}

TEST_F(Hand, OnlyGroupsOfThreeOrMoreAreLabelledAsTheWholeHandJudgesThem) {
  // The cut joker is a King.
  const std::pair<const char*, const char*> cases[] = {
      {"AS 2S 3S | 4H 5H KD | 9C 9D | JK JK KS", "FIRST LIFE good | SEQUENCE good | - | -"},
      {"4H 5H KD | 9C 9D 9S | 2C 7D 8S",
       "FIRST LIFE REQUIRED life | FIRST LIFE REQUIRED life | INVALID bad"},
  };
  // Set once before the loop: the rank has to hold through each new hand that is laid.
  hand.SetWildRank(13);
  for (const auto& [groups, labels] : cases) {
    Lay(groups);
    QStringList shown;
    for (const GroupLabel& label : hand.labels()) {
      // Validity is asked first, so "life" stands for a label that is not valid but still lacks a
      // life, and "bad" for one that is neither.
      const char* kind = label.valid ? " good" : label.needsLife ? " life" : " bad";
      shown << (label.text.isEmpty() ? "-" : label.text + kind);
    }
    EXPECT_EQ(shown.join(" | "), QString(labels));
  }
}

// Each label as the screen shows it: "-" hidden, the text alone, or "[text]" on its ground.
QStringList Grounds(const HandCardManager& hand) {
  QStringList shown;
  for (const GroupLabel& label : hand.labels()) {
    const QString text = label.textShown ? label.text : QString();
    // Hidden labels are tested first, because a label keeps its text and ground while the hand
    // shows none. A ground without text still counts as visible and reads "[]".
    shown << (!hand.AreLabelsShown() || (text.isEmpty() && !label.background) ? "-"
              : label.background                                              ? "[" + text + "]"
                                                                              : text);
  }
  return shown;
}

// A selection takes the label off the selected card's group and the grounds off the others,
// whose text stays; emptying it hides every label until the hand has been still for 2 s.
TEST_F(Hand, LabelsShowTwoSecondsAfterTheLastChangeAndASelectionTakesTheirGroundsOff) {
  Lay("AS 2S 3S | 4H 5H 6H | 9C 9D 9S");
  // 1.9 s and then 0.2 s more make 2.1 s, so the two checks lie on either side of the 2 s wait.
  clock.Advance(1.9);
  EXPECT_EQ(Grounds(hand), QStringList({"-", "-", "-"}));
  clock.Advance(0.2);
  const QStringList grounded{"[FIRST LIFE]", "[PURE SEQUENCE]", "[SET]"};
  EXPECT_EQ(Grounds(hand), grounded);

  hand.ToggleSelection(Id("4H"));
  EXPECT_EQ(Grounds(hand), QStringList({"FIRST LIFE", "-", "SET"}));
  hand.ToggleSelection(Id("9C"));
  EXPECT_EQ(Grounds(hand), QStringList({"FIRST LIFE", "-", "-"}));
  // Five still seconds do not bring the grounds back while 9C is selected. Deselecting 4H
  // afterwards returns its group's text at once, without a wait, but still without a ground.
  clock.Advance(5);
  hand.ToggleSelection(Id("4H"));
  EXPECT_EQ(Grounds(hand), QStringList({"FIRST LIFE", "PURE SEQUENCE", "-"}));
  hand.ToggleSelection(Id("9C"));
  EXPECT_EQ(Grounds(hand), QStringList({"-", "-", "-"}));
  // The wait starts anew when the selection is emptied, however long the hand had been still
  // before that.
  clock.Advance(1.9);
  EXPECT_EQ(Grounds(hand), QStringList({"-", "-", "-"}));
  clock.Advance(0.2);
  EXPECT_EQ(Grounds(hand), grounded);

  // Where the hand lets the others take the selection, they show their ground and the button.
  hand.SetGroInfoAs(GrpInfoShowEnum::SHOW_ALL);
  hand.ToggleSelection(Id("4H"));
  clock.Advance(2.1);
  // The brackets are empty because the other groups show their ground with the text withheld. The
  // selected card's own group shows neither.
  EXPECT_EQ(Grounds(hand), QStringList({"[]", "-", "[]"}));
}

// Which buttons each label shows, as "<" move left, ">" move right and "+" add here.
QStringList Buttons(const HandCardManager& hand) {
  QStringList buttons;
  for (const GroupLabel& label : hand.labels()) {
    // The signs are joined in a fixed order, left, add, right, so a label with all three would
    // read "<+>".
    buttons << QString(label.moveLeft ? "<" : "") + (label.addHere ? "+" : "") +
                   (label.moveRight ? ">" : "");
  }
  return buttons;
}

TEST_F(Hand, OnlyAHandThatOffersEveryOptionLetsTheLabelsMoveTheirGroups) {
  Lay("AS 2S 3S | 4H 5H 6H | 9C 9D 9S");
  EXPECT_EQ(hand.grpInfoShowOption(), GrpInfoShowEnum::SHOW_INFO_ONLY) << "during play";
  EXPECT_EQ(Buttons(hand), QStringList({"", "", ""}));
  hand.ToggleSelection(Id("4H"));
  EXPECT_EQ(Buttons(hand), QStringList({"", "", ""}));
  hand.ResetSelection();

  hand.SetGroInfoAs(GrpInfoShowEnum::SHOW_ALL);
  // The outer groups lack the arrow that would take them off the row: the first can only go right
  // and the last only left.
  EXPECT_EQ(Buttons(hand), QStringList({">", "<>", "<"}));
  hand.ToggleSelection(Id("4H"));
  // The group that holds 4H gets no "+", since its own card is the one selected. The arrows are
  // the same as without a selection.
  EXPECT_EQ(Buttons(hand), QStringList({"+>", "<>", "<+"}));
  hand.ResetSelection();

  // The argument is the group's present place in the row and not the number it was opened under.
  // After this move place 0 is the hearts group, and that is the one the next call tries to push
  // left.
  hand.OnMoveRightBtnClicked(0);
  EXPECT_EQ(Shown(), "4H 5H 6H | AS 2S 3S | 9C 9D 9S");
  hand.OnMoveLeftBtnClicked(0);
  EXPECT_EQ(Shown(), "4H 5H 6H | AS 2S 3S | 9C 9D 9S") << "the first group goes no further left";
  // Place 2 is the nines, which change places with the spades at place 1.
  hand.OnMoveLeftBtnClicked(2);
  EXPECT_EQ(Shown(), "4H 5H 6H | 9C 9D 9S | AS 2S 3S");

  Lay("AS 2S 3S 4S 5S 6S 7S");
  // The option is set again for the new hand, so the empty result comes from the group having no
  // neighbour on either side and not from the option.
  hand.SetGroInfoAs(GrpInfoShowEnum::SHOW_ALL);
  EXPECT_EQ(Buttons(hand), QStringList({""})) << "a group alone";
  hand.ClearHandCards();
  EXPECT_EQ(hand.grpInfoShowOption(), GrpInfoShowEnum::HIDE_ALL);
}

TEST(GroupLabelOptions, EachShowOptionLetsThroughItsOwnParts) {
  using enum GrpInfoShowEnum;
  // Each row gives the three answers expected for one option. They are independent of each other:
  // SHOW_ADD_HERE_ONLY, for instance, allows adding while it withholds the text and the arrows.
  const struct {
    GrpInfoShowEnum show;
    bool info, move, add_here;
  } cases[] = {
      {SHOW_INFO_ONLY, true, false, false},
      {SHOW_INFO_N_MOVE_OPTION, true, true, false},
      {SHOW_ADD_HERE_ONLY, false, false, true},
      {SHOW_ADD_HERE_N_INFO, true, false, true},
      {SHOW_ALL, true, true, true},
      {HIDE_ALL, false, false, false},
  };
  for (const auto& [show, info, move, add_here] : cases) {
    EXPECT_EQ(IsInfoEnabled(show), info) << int(show);
    EXPECT_EQ(IsMoveEnabled(show), move) << int(show);
    EXPECT_EQ(IsAddHereEnabled(show), add_here) << int(show);
  }
}

// A label reads its combination's name with blanks for underscores; the lives still needed and
// an invalid group have colours of their own.
TEST(GroupLabelText, EachCombinationReadsItsNameOnTheColourOfItsKind) {
  using enum CardsCombination;
  // No row has valid and needs_life both true, and INVALID has neither, so the two flags tell
  // three kinds apart. NONE and JOKER_ONLY count as valid here, although they are not melds.
  const struct {
    CardsCombination combination;
    const char* text;
    bool valid;
    bool needs_life;
  } cases[] = {
      {NONE, "NONE", true, false},
      {FIRST_LIFE, "FIRST LIFE", true, false},
      {PURE_SEQUENCE, "PURE SEQUENCE", true, false},
      {SEQUENCE, "SEQUENCE", true, false},
      {SET, "SET", true, false},
      {FIRST_LIFE_REQUIRED, "FIRST LIFE REQUIRED", false, true},
      {SECOND_LIFE_REQUIRED, "SECOND LIFE REQUIRED", false, true},
      {JOKER_ONLY, "JOKER ONLY", true, false},
      {INVALID, "INVALID", false, false},
  };
  for (const auto& [combination, text, valid, needs_life] : cases) {
    GroupLabel label;
    label.SetInfoText(combination);
    EXPECT_EQ(label.text, text);
    EXPECT_EQ(label.valid, valid) << text;
    EXPECT_EQ(label.needsLife, needs_life) << text;
  }
}

TEST_F(Hand, TheDealtCardsFlyToFadedPlacesThatEmptyAsTheyArrive) {
  engine::Tasks deal(scene.scheduler());
  deal.Start(hand.ShowCardDealAnimation(Cards("AS 2S 3S 4H 5H")));
  // Gives the length of the list and how many of its places still have an area. A place whose card
  // has landed becomes an empty rectangle but keeps its slot, so the length stays 5 while the
  // count falls.
  const auto places = [&] {
    int shown = 0;
    for (const QVariant& place : hand.dealPlaceholders()) shown += !place.toRectF().isEmpty();
    return std::pair(hand.dealPlaceholders().size(), shown);
  };
  // The steps add up to 0.45, 1.45, 1.95 and 4.95 s from the start of the deal: all places shown,
  // one card landed, all landed, and at last the list itself gone.
  clock.Advance(0.45);
  EXPECT_EQ(places(), std::pair(qsizetype(5), 5));
  clock.Advance(1);
  EXPECT_EQ(places(), std::pair(qsizetype(5), 4)) << "the first card has landed";
  clock.Advance(0.5);
  EXPECT_EQ(places(), std::pair(qsizetype(5), 0));
  clock.Advance(3);
  EXPECT_EQ(places(), std::pair(qsizetype(0), 0)) << "gone with the deal";
}

TEST_F(Hand, DealtCardsTurnUpPlainAndTheJokersAreMarkedWhenTheHandPointsThemOut) {
  hand.SetWildRank(5);
  engine::Tasks deal(scene.scheduler());
  // With 5 as the wild rank the hand holds one wild card, one printed joker and one plain card.
  // The handle is kept so that the test can tell that the deal has ended.
  const engine::TaskHandle dealing = deal.Start(hand.ShowCardDealAnimation(Cards("5S JK 3S")));
  int glows = 0;
  // The sprites are connected before the clock moves, so a glow at any moment of the deal would be
  // counted.
  for (const QVariant& sprite : hand.cardModel()) {
    QObject::connect(sprite.value<CardSprite*>(), &CardSprite::highlighted, [&] { ++glows; });
  }
  clock.Advance(10);
  // Without this, the checks below might pass merely because the cards had not turned up yet.
  ASSERT_FALSE(dealing.IsRunning());
  EXPECT_EQ(glows, 0);
  EXPECT_FALSE(hand.SpriteOf(Id("5S")).face().marked);
  EXPECT_EQ(hand.SpriteOf(Id("5S")).face().picture, "cards/spades_5");

  hand.HighlightAllJokerCardsInHand();
  EXPECT_EQ(glows, 2) << "the printed joker glows too";
  EXPECT_TRUE(hand.SpriteOf(Id("5S")).face().marked);
  EXPECT_FALSE(hand.SpriteOf(Id("3S")).face().marked);
}

TEST_F(Hand, AReshuffledPileWhirlsForThreeSecondsAndThenStraightensOnTheSlotIn0_2s) {
  board.piles()->Lay({.joker = Card("KC"), .closed_count = 0, .open = Cards("2H 3H 4H")});
  std::vector<std::tuple<double, int, double>> settles;  // When, how long, to what tilt.
  for (const QVariant& sprite : board.piles()->openModel()) {
    auto* card = sprite.value<CardSprite*>();
    // The sprite pointer is captured by value, since it changes with each turn of the loop, while
    // the list and the clock are shared by reference.
    QObject::connect(card, &CardSprite::moved, [&, card](int milliseconds) {
      // The whirl also moves the cards, so only moves headed exactly for the slot are kept, and
      // the last of these is the straightening.
      if (card->place() == layout::kOpenPile) {
        settles.emplace_back(clock.Now(), milliseconds, card->tilt());
      }
    });
  }
  const double start = clock.Now();
  board.SuffleCards({.joker = Card("KC"), .closed_count = 2, .open = Cards("5D")});
  // The move is recorded when it begins, at 0.5 + 3 = 3.5 s, so 3.6 s is enough to catch it
  // although it runs until 3.7 s.
  clock.Advance(3.6);
  ASSERT_FALSE(settles.empty());
  const auto [when, milliseconds, tilt] = settles.back();
  EXPECT_DOUBLE_EQ(when - start, 3.5) << "after the 0.5 s wait and the 3 s whirl";
  EXPECT_EQ(milliseconds, 200);
  EXPECT_EQ(tilt, 0);
}

TEST_F(Hand, TheInviteMarkerStaysOnlyOnTheOwnSeatAndTheGiftGoesWithTheFirstClearing) {
  PlayerUI& own = board.seats()[0];
  PlayerUI& other = board.seats()[2];
  // The two markers are read as properties by name, the invite first and the gift second.
  const auto markers = [](const PlayerUI& seat) {
    return std::pair(seat.property("invite").toBool(), seat.property("giftIcon").toBool());
  };
  // A seat starts with both markers, before any player has been put on it. Seat 0 is the local
  // player's.
  EXPECT_EQ(markers(other), std::pair(true, true));
  own.UpdateStatus({.player = {.id = "me"}});
  other.UpdateStatus({.player = {.id = "rival"}});
  EXPECT_EQ(markers(own), std::pair(true, true));
  EXPECT_EQ(markers(other), std::pair(false, true));
  own.ClearUI();
  other.ClearUI();
  // A new player is put on the cleared seat to show that the gift does not return with whoever
  // sits down next.
  other.UpdateStatus({.player = {.id = "another"}});
  EXPECT_EQ(markers(own), std::pair(true, false));
  EXPECT_EQ(markers(other), std::pair(false, false));
}

TEST_F(Hand, TheOwnPickFromTheClosedDeckSetsOffFaceDownFromTheCentreSlot) {
  Lay("AS 2S 3S");
  std::vector<QRectF> starts;
  for (const QVariant& sprite : hand.cardModel()) {
    auto* card = sprite.value<CardSprite*>();
    QObject::connect(card, &CardSprite::moved, [&starts, card](int milliseconds) {
      // A move of 0 ms is a jump and not a flight, so it marks where a card is put before it sets
      // off. Cards that slide aside with a duration are left out.
      if (milliseconds == 0) starts.push_back(card->place());
    });
  }
  board.GetCardFromCloseDeck(board.seats()[0], Card("9D"), true);
  // Exactly one jump is allowed: just the picked card starts from the centre slot, and none of the
  // three cards already held is put there or anywhere else.
  EXPECT_THAT(starts, testing::ElementsAre(layout::kCentreDeck));
  // No time has passed since the pick, so the card must still show its back although the hand
  // already knows which card it is.
  EXPECT_EQ(hand.SpriteOf(Id("9D")).face(), BackOf(CardAssets()));
}

// Another seat's card leaves the closed deck as a square back, lands at the seat's size, and is
// put away on arrival.
TEST_F(Hand, AnotherSeatsPickFromTheClosedDeckLeavesItAsASquare) {
  std::vector<QRectF> places;
  // All flight sprites are listened to, so the test does not depend on which of them the board
  // picks for the flight.
  for (const QVariant& sprite : board.flightModel()) {
    auto* card = sprite.value<CardSprite*>();
    QObject::connect(card, &CardSprite::moved,
                     [&places, card] { places.push_back(card->place()); });
  }
  PlayerUI& seat = board.seats()[2];
  board.GetCardFromCloseDeck(seat, Card("9D"), true);
  // Both moves are made inside the call: first the jump to a 164 x 164 square at the deck's
  // corner, then the flight to the seat.
  EXPECT_THAT(places, testing::ElementsAre(QRectF(layout::kClosedDeck.topLeft(), QSizeF(164, 164)),
                                           seat.CardPlace()));
  clock.Advance(0.3);
  // On arrival the sprite must be hidden and also lose its card, so that nothing of the 9D stays
  // behind in the flight layer.
  for (const QVariant& sprite : board.flightModel()) {
    EXPECT_FALSE(sprite.value<CardSprite*>()->IsShown());
    EXPECT_TRUE(sprite.value<CardSprite*>()->GetCardData().IsBlank());
  }
}

TEST_F(Hand, ASeatTogglesItsWinnerOrLoserBanner) {
  PlayerUI& seat = board.seats()[2];
  const auto banner = [&] {
    return std::pair(seat.property("winner").toBool(), seat.property("loserText").toString());
  };
  // The first argument turns the banner on, the second chooses winner over loser, and the points
  // appear in the loser's text alone. The second call below shows that a banner turned off stays
  // empty even with the winner flag set.
  seat.ToggleWinLoseBanner(true, false, 37);
  EXPECT_EQ(banner(), std::pair(false, QString("Lost at 37")));
  seat.ToggleWinLoseBanner(false, true, 0);
  EXPECT_EQ(banner(), std::pair(false, QString()));
  seat.ToggleWinLoseBanner(true, true, 0);
  EXPECT_EQ(banner(), std::pair(true, QString()));
}

TEST_F(Hand, GroupingWithNoFreeGroupMergesTheLastTwoFirst) {
  // Five groups are the most a row can have, so 6C and 7C are put together to make room. The new
  // group lies at the left end and keeps the order of selection, 4H before AS, not the order in
  // the row.
  Lay("AS 2S | 3H 4H | 5D | 6C | 7C");
  hand.ToggleSelection(Id("4H"));
  hand.ToggleSelection(Id("AS"));
  hand.OnGroupBtnClicked();
  clock.Advance(0.3);
  EXPECT_EQ(Shown(), "4H AS | 2S | 3H | 5D | 6C 7C");
}

// The selected cards join a group of the row's, or a new one at the right end, after 0.2 s; the
// group may then go to the left end.
TEST_F(Hand, SelectedCardsJoinTheGroupGivenOrANewOneAfterAShortWait) {
  // With no group, or with 7, which is outside the row, the cards open a new group at the right
  // end. Since they were the whole third group, the row reads as before. The last row has five
  // groups already, and joining an existing one needs no free group.
  const struct {
    const char* laid;
    std::optional<int> group;
    bool first;
    const char* after;
  } cases[] = {
      {"AS 2S | 4H 5H | 9C 3S", 0, false, "AS 2S 9C 3S | 4H 5H"},
      {"AS 2S | 4H 5H | 9C 3S", 1, true, "4H 5H 9C 3S | AS 2S"},
      {"AS 2S | 4H 5H | 9C 3S", std::nullopt, false, "AS 2S | 4H 5H | 9C 3S"},
      {"AS 2S | 4H 5H | 9C 3S", 7, false, "AS 2S | 4H 5H | 9C 3S"},
      {"AS | 2S | 4H | 5H | 9C 3S", 0, false, "AS 9C 3S | 2S | 4H | 5H"},
  };
  for (const auto& [laid, group, first, after] : cases) {
    Lay(laid);
    hand.ToggleSelection(Id("9C"));
    hand.ToggleSelection(Id("3S"));
    hand.AddSelectedItemToGrp(group, first);
    clock.Advance(0.19);
    // At 0.19 s the selection must still stand, because the cards move and the selection empties
    // together once 0.2 s have passed, here at 0.21 s.
    EXPECT_EQ(hand.selection().size(), 2u) << laid << " waits";
    clock.Advance(0.02);
    EXPECT_EQ(Shown(), after) << laid;
    EXPECT_TRUE(hand.selection().empty());
  }
}

// Two cards with one face: the one in the group opened first, wherever that group now lies.
TEST_F(Hand, ACardIsLookedForInTheOrderTheGroupsWereOpened) {
  Lay("KD 4H | AS KD");
  hand.OnMoveLeftBtnClicked(1);
  ASSERT_EQ(Shown(), "AS KD | KD 4H");
  const auto found = hand.FindRummyCardFromCardData(Card("KD"));
  ASSERT_TRUE(found);
  // The answer is a place in the present row: group 1, card 0, which is the King of the group
  // opened first. The King lying further left, at group 0, is passed over.
  EXPECT_EQ(hand.arrangement().Find(*found), (RowPlace{1, 0}));
  EXPECT_FALSE(hand.FindRummyCardFromCardData(Card("QD")));
}

// The hand is judged group by group in the order they were opened; each label still sits over
// its own group.
TEST_F(Hand, EachLabelStaysWithItsGroupWhenTheGroupsChangePlaces) {
  hand.SetWildRank(13);
  Lay("4H 5H KD | AS 2S 3S");
  hand.OnMoveLeftBtnClicked(1);
  ASSERT_EQ(Shown(), "AS 2S 3S | 4H 5H KD");
  QStringList shown;
  for (const GroupLabel& label : hand.labels()) shown << label.text;
  // The pure spades were opened second yet still supply the life that makes 4H 5H with the wild
  // King a valid sequence. The texts come out in the row's order, spades first.
  EXPECT_EQ(shown.join(" | "), "FIRST LIFE | SEQUENCE");
  // Both groups are valid, so no card is counted against the hand.
  EXPECT_EQ(hand.myPlayerPoint(), 0);
}

// Besides the screen's order, the hand keeps the order in which its groups were opened: a
// moved group keeps its number, a new one takes the lowest free number, and an unopened one is
// empty and NONE.
TEST_F(Hand, TheGroupsInOpeningOrderKeepTheirNumbersWhereverTheyLie) {
  // Checks on every call that each entry's number equals its index in the list, then joins the
  // groups. Unopened numbers appear as empty stretches, so the result has five parts.
  const auto opened = [&] {
    const GroupList groups = hand.GetDeclareDeckCards();
    for (int at = 0; at < std::ssize(groups); ++at) EXPECT_EQ(groups[at].groupId, at);
    return Names(groups);
  };
  Lay("AS 2S 3S | 4H 5H 6H | 9C 9D 9S");
  // First the nines pass the hearts, which gives spades, nines, hearts. The second call moves the
  // nines past the spades to the left end.
  hand.OnMoveLeftBtnClicked(2);
  hand.OnMoveLeftBtnClicked(1);
  EXPECT_EQ(Shown(), "9C 9D 9S | AS 2S 3S | 4H 5H 6H");
  EXPECT_EQ(opened(), "AS 2S 3S | 4H 5H 6H | 9C 9D 9S |  | ");
  const GroupList record = hand.GetDeclareDeckCards();
  EXPECT_EQ(record[1].cardsCombination, CardsCombination::PURE_SEQUENCE);
  EXPECT_EQ(record[4].cardsCombination, CardsCombination::NONE);

  // Numbers 0 to 2 are in use, so the new group takes 3 although it lies leftmost on the screen.
  hand.ToggleSelection(Id("2S"));
  hand.ToggleSelection(Id("5H"));
  hand.OnGroupBtnClicked();
  clock.Advance(0.3);
  EXPECT_EQ(Shown(), "2S 5H | 9C 9D 9S | AS 3S | 4H 6H");
  EXPECT_EQ(opened(), "AS 3S | 4H 6H | 9C 9D 9S | 2S 5H | ");

  // Taking the last card out closes the group and frees number 2. KH then opens a group at the
  // right end of the row and is listed third in opening order.
  for (const char* name : {"9C", "9D", "9S"}) hand.Remove(Id(name));
  hand.AddTakenCard(Card("KH"), layout::kClosedDeck, false);
  EXPECT_EQ(Shown(), "2S 5H | AS 3S | 4H 6H | KH");
  EXPECT_EQ(opened(), "AS 3S | 4H 6H | KH | 2S 5H | ") << "the freed number is taken again";

  // All five numbers are taken here. Merging 6C and 7C keeps number 3 and gives up 4, which the
  // new group 4H AS receives.
  Lay("AS 2S | 3H 4H | 5D | 6C | 7C");
  hand.ToggleSelection(Id("4H"));
  hand.ToggleSelection(Id("AS"));
  hand.OnGroupBtnClicked();
  clock.Advance(0.3);
  EXPECT_EQ(opened(), "2S | 3H | 5D | 6C 7C | 4H AS") << "the merge frees the last number";
}

// Once the round is over for the hand, its buttons, the piles and the cut joker give way to the
// empty slot in the middle; the table's word on the piles waits until the slots are shown again,
// and a joker that lies where the deal left it stays there.
TEST_F(Hand, HidingTheButtonsTakesThePilesOffUntilTheSlotsAreShownAgain) {
  engine::Tasks tasks(clock);
  Piles& piles = *board.piles();
  const CardSprite& joker = *piles.joker();
  const PileCards cards{Card("7H"), 20, Cards("4C 9S")};
  tasks.Start(piles.CutJoker(cards.joker));
  // 2 s cover both moves and the tilt of the cut joker, so the place remembered next is its final
  // one from the deal.
  clock.Advance(2);
  const QRectF dealt = joker.place();
  board.ShowPiles(cards);
  Lay("AS 2S 3S", Move::Pick);
  ASSERT_TRUE(board.controls()->IsShown());
  EXPECT_EQ(joker.place(), dealt);

  board.HideAllBtns();
  EXPECT_TRUE(board.IsCentreDeckShown());
  EXPECT_FALSE(board.controls()->IsShown());
  EXPECT_FALSE(board.controls()->CanPick());
  EXPECT_FALSE(joker.IsShown());
  EXPECT_EQ(piles.backs(), 0);
  // The piles are given while the slots are hidden. They must not appear now, but have to be there
  // once the slots are shown.
  board.ShowPiles(cards);
  EXPECT_FALSE(piles.property("slotsShown").toBool());
  board.ToggleCardSlots(true);
  EXPECT_FALSE(board.IsCentreDeckShown());
  EXPECT_TRUE(board.controls()->IsShown());
  EXPECT_TRUE(piles.property("slotsShown").toBool());
  EXPECT_GT(piles.backs(), 0);
  // Having been hidden, the joker comes back 82 to the left of the deck and no longer at the place
  // where the deal left it.
  EXPECT_EQ(joker.place(), layout::kClosedDeck.translated(-82, 0));
  EXPECT_TRUE(board.controls()->CanPick()) << "the move offered holds again";

  // The state of a hand that is out must outlive the showing of the slots, which otherwise brings
  // the controls back to life.
  board.controls()->Offer({Move::Out});
  board.ToggleCardSlots(true);
  EXPECT_TRUE(board.controls()->IsDulled()) << "a dropped hand stays dulled when the slots show";
  EXPECT_FALSE(board.controls()->CanArrange());

  board.ResetCardManager();
  EXPECT_EQ(hand.GetCardCountInHandCards(), 0);
  EXPECT_EQ(hand.grpInfoShowOption(), GrpInfoShowEnum::HIDE_ALL);
  EXPECT_FALSE(joker.IsShown());
  EXPECT_EQ(piles.backs(), 0);
  EXPECT_FALSE(board.controls()->IsShown());
  EXPECT_FALSE(board.controls()->CanPick());
}

// A group is named by its place in the row; each keeps the number it was opened under.
// A hand's row holds cards of 200 x 288, each over the one before by 66; small faces, as on the
// score card, lie closer.
TEST(RowLayout, CardsTakeTheSizeAndSpacingGiven) {
  RowLayout row(Arrangement(std::vector<Arrangement::Group>{{0, 1, 2}, {3}}));
  EXPECT_EQ(row.CardRect({0, 2}).size(), QSizeF(200, 288));
  // A card overlapped by 66 leaves 200 - 66 = 134 from one left edge to the next, and a group of
  // three is 200 + 2 x 134 = 468 wide.
  EXPECT_EQ(row.CardRect({0, 2}).x() - row.CardRect({0, 1}).x(), 134);
  EXPECT_EQ(row.GroupRect(0).width(), 468);
  row.SetCardSize(80, 112, -40);
  EXPECT_EQ(row.CardRect({0, 2}).size(), QSizeF(80, 112));
  EXPECT_EQ(row.CardRect({0, 2}).x() - row.CardRect({0, 1}).x(), 40);
  // With an overlap of 40 the same group is 80 + 2 x 40 = 160 wide.
  EXPECT_EQ(row.GroupRect(0).width(), 160);
  // The spare place past the last group keeps the same gap as there is between two groups.
  EXPECT_EQ(row.GroupRect(1).x() - row.GroupRect(0).right(),
            row.SpareRect().x() - row.GroupRect(1).right());
}

TEST(Arrangement, GroupsOpenCloseAndTakeCardsByTheirPlaceInTheRow) {
  using Groups = std::vector<Arrangement::Group>;
  const auto numbers = [](const Arrangement& row) {
    std::vector<int> opened;
    for (int group = 0; group < row.GroupCount(); ++group) opened.push_back(row.OpenedAs(group));
    return opened;
  };
  Arrangement row(Groups{{0, 1}, {2}, {3, 4}});
  // Both arguments are places in the row. The groups carry the numbers 0, 1 and 2 they were opened
  // under, so afterwards the row reads 2, 0, 1.
  row.MoveGroup(2, 0);
  ASSERT_EQ(numbers(row), (std::vector{2, 0, 1}));
  EXPECT_EQ(row.GetGroupForDealing(), 1) << "the group opened first, wherever it lies";
  EXPECT_EQ(row.GetLastGroup(), 2);

  // The card comes first and the group's place second. Card 0 is already in the row, so it leaves
  // its old group rather than appearing twice.
  row.AddCardToThisGroup(0, 0);
  EXPECT_EQ(row.groups(), (Groups{{3, 4, 0}, {1}, {2}}));
  row.AddAllCardsToThisGroup(row.GetCardsInThisGroup(1), 2);
  EXPECT_EQ(row.groups(), (Groups{{3, 4, 0}, {}, {2, 1}})) << "an emptied group keeps its place";
  // An emptied group goes away only when it is disabled, and its number 0 is then free for the
  // next group opened.
  row.DisableGrp(1);
  EXPECT_EQ(numbers(row), (std::vector{2, 1}));
  EXPECT_EQ(row.GetNewGroup(), 2);
  EXPECT_EQ(numbers(row), (std::vector{2, 1, 0})) << "a new group takes the lowest free number";
  row.AddCardToThisGroup(5, 2);
  // Resetting removes the group together with its cards 3, 4 and 0, and the groups to its right
  // move up by one place.
  row.ResetGroup(0);
  EXPECT_EQ(row.groups(), (Groups{{2, 1}, {5}}));
  EXPECT_EQ(row.Cards(), (std::vector<CardId>{2, 1, 5}));

  Arrangement full(Groups{{0}, {1}, {2}, {3}, {4}});
  EXPECT_EQ(full.GetNewGroup(), std::nullopt);
  // With all five groups open, this falls back to the last place, where asking for a new group
  // gives nothing.
  EXPECT_EQ(full.GetNewOrLastGroup(), 4);
  full.MergeLastTwoGroups();
  EXPECT_EQ(full.groups(), (Groups{{0}, {1}, {2}, {3, 4}}));
  Arrangement empty;
  EXPECT_EQ(empty.GetLastGroup(), std::nullopt);
  // Asking an empty row for a dealing group opens one, which is why the count below is 1. The
  // check for no last group therefore has to come before it.
  EXPECT_EQ(empty.GetGroupForDealing(), 0);
  EXPECT_EQ(empty.GroupCount(), 1);
}

TEST_F(Hand, SortMakesAGroupOfEachSuitFromLowToHighWithTheJokersLastAndKeepsTheTakenCard) {
  // Four groups are laid and the taken 5H opens a fifth. The sorted hand needs five as well, one
  // for each suit and one for the joker, so it just fits the limit.
  Lay("KH JK 3S | 9C 2H AS 9C | QD | 3S 10H");
  hand.AddTakenCard(Card("5H"), layout::kClosedDeck, false);
  const CardId taken = Id("5H");
  hand.ToggleSelection(Id("9C"));
  hand.ToggleSelection(Id("AS"));
  hand.OnSortBtnClicked();
  EXPECT_EQ(Shown(), "AS 3S 3S | 2H 5H 10H KH | QD | 9C 9C | JK");
  // Sorting has to move the cards under their old ids, because other parts of the hand refer to a
  // card by its id.
  EXPECT_EQ(Id("5H"), taken) << "the card taken last is still known as taken";
  EXPECT_TRUE(hand.selection().empty());
  EXPECT_FALSE(hand.CanGroup());
  EXPECT_EQ(hand.GetCardCountInHandCards(), 11);

  Lay("7D 8D");
  hand.OnSortBtnClicked();
  EXPECT_EQ(Shown(), "7D 8D") << "a sorted hand stays as it is";
}

// Taps and drags are told as events: a tap selects or deselects through them, and a drag's start
// clears the selection.
TEST_F(Hand, TapsAndDragsAreToldAsEventsThatTheHandAnswers) {
  Lay("AS 2S 3S | 4H 5H", Move::Wait);
  QSignalSpy selected(&hand, &HandCardManager::OnItemSelectEvent);
  QSignalSpy deselected(&hand, &HandCardManager::OnItemDeselectEvent);
  QSignalSpy started(&drag, &CardDrag::OnItemDragStartEvent);
  QSignalSpy ended(&drag, &CardDrag::OnItemDragEndEvent);
  hand.ToggleSelection(Id("AS"));
  hand.ToggleSelection(Id("4H"));
  // The second tap on AS deselects it, so three taps give two select events and one deselect
  // event, and 4H alone is left.
  hand.ToggleSelection(Id("AS"));
  EXPECT_EQ(selected.count(), 2);
  ASSERT_EQ(deselected.count(), 1);
  EXPECT_EQ(deselected.front().front().toInt(), Id("AS"));
  EXPECT_EQ(hand.selection(), std::vector{Id("4H")});

  Carry("2S", At("AS"));
  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(started.front().front().toInt(), Id("2S"));
  EXPECT_TRUE(hand.selection().empty());
  // Picking up and moving tell only of the start. The end is told once the card is let go.
  EXPECT_TRUE(ended.isEmpty());
  drag.Release();
  ASSERT_EQ(ended.count(), 1);
  Carry("3S", At("4H"));
  // A cancelled drag also tells its end, so a listener that waits for one is not left hanging, yet
  // 3S stays where it was.
  drag.Cancel();
  EXPECT_EQ(ended.count(), 2);
  EXPECT_EQ(Shown(), "2S AS 3S | 4H 5H");
}

// The placeholder shows where the row would take the card, and hides while the card is aimed
// elsewhere.
TEST_F(Hand, ThePlaceholderShowsAtThePlaceGivenAndHidesOffTheRow) {
  Lay("AS 2S 3S | 4H 5H", Move::Put);
  Carry("2S", At("2S"));
  drag.UpdateRefHolder({1, 0}, true);
  // The expected rectangle comes from a row in which 2S has already moved to the second group,
  // since taking it out of the first group shifts everything to its right.
  EXPECT_EQ(drag.placeholder(),
            RowLayout(hand.arrangement().WithCardAt(Id("2S"), {1, 0})).CardRect({1, 0}));
  EXPECT_FALSE(drag.AimsAtOpenPile());
  drag.UpdateRefHolder({1, 0}, false);
  EXPECT_TRUE(drag.placeholder().isEmpty());
  EXPECT_TRUE(drag.AimsAtOpenPile()) << "let go now, on the bare table, it is discarded";
  drag.UpdateRefHolder({0, 2}, true);
  // The place at {0, 2} is withdrawn before the release, so the card returns between AS and 3S
  // instead of landing behind them, and it is not discarded although a discard is due.
  drag.ResetDummyCards();
  EXPECT_TRUE(drag.placeholder().isEmpty());
  drag.Release();
  EXPECT_EQ(Shown(), "AS 2S 3S | 4H 5H") << "with no place, a released card goes home";
}

TEST_F(Hand, ADragReordersAndOpensANewGroupPastTheEnd) {
  Lay("AS 2S 3S | 4H 5H");
  // A card dropped on the centre of another takes that card's place and pushes it to the right.
  Carry("2S", At("AS"));
  drag.Release();
  EXPECT_EQ(Shown(), "2S AS 3S | 4H 5H");
  // 200 to the right of the last card's centre lies past the row's end, where a card opens its own
  // group.
  Carry("3S", At("5H") + QPointF(200, 0));
  drag.Release();
  EXPECT_EQ(Shown(), "2S AS | 4H 5H | 3S");
}

// The labels come back after a drag only where the hand is the networked table's own.
TEST_F(Hand, OnlyTheNetworkedEditionJudgesAndLabelsItsGroupsAgainAfterADrag) {
  device::FakeDevice device;
  scene.Own<device::Device>(device);
  auto& common = scene.Add<CommonFunctions>();
  for (const auto& [edition, labelled] :
       {std::pair{GameName::ORLENTA, true}, std::pair{GameName::QUESSA, false}}) {
    // The edition is read from this shared object, so it is set before the hand is laid and
    // dragged in.
    common.currentGame = edition;
    Lay("AS 2S 3S | 4H 5H");
    clock.Advance(3);
    ASSERT_TRUE(hand.AreLabelsShown());
    Carry("2S", At("AS"));
    drag.Release();
    // The same 3 s that brought the labels in after laying, so where they stay away it is not for
    // want of time.
    clock.Advance(3);
    EXPECT_EQ(Shown(), "2S AS 3S | 4H 5H") << static_cast<int>(edition);
    EXPECT_EQ(hand.AreLabelsShown(), labelled) << static_cast<int>(edition);
  }
}

TEST_F(Hand, ACardOverTheFinishSlotAlwaysTakesThePilesSizeAndOverTheOpenPileOnlyWhenDue) {
  // A card over the finish slot shrinks even while nothing is due. Over the open pile it keeps the
  // hand's size unless a discard is awaited.
  const struct {
    Move move;
    QRectF slot;
    QSizeF size;
  } cases[] = {
      {Move::Wait, layout::kFinishSlot, layout::kPileCard},
      {Move::Wait, layout::kOpenPile, layout::kHandCard},
      {Move::Put, layout::kOpenPile, layout::kPileCard},
  };
  for (const auto& [move, slot, size] : cases) {
    Lay("AS 2S 3S | 4H 5H", move);
    Carry("2S", slot.center());
    EXPECT_EQ(hand.SpriteOf(Id("2S")).place().size(), size) << slot.x() << " " << int(move);
    drag.Cancel();
  }
}

TEST_F(Hand, ACardAddedToTheHandOpensAGroupWhileOneIsFreeAndElseJoinsTheLast) {
  // The second hand already has five groups, the most a row can hold, so the King joins the
  // rightmost one.
  for (const auto& [before, after] :
       {std::pair{"AS 2S", "AS 2S | KD"},
        std::pair{"AS | 2S | 3S | 4S | 5S", "AS | 2S | 3S | 4S | 5S KD"}}) {
    Lay(before);
    hand.AddCardDataToNewOrLastGrp(Card("KD"));
    EXPECT_EQ(Shown(), after);
  }
}

TEST_F(Hand, ACardLetGoOnTheBareFeltIsDiscardedOnlyWhenADiscardIsDue) {
  // A point well above the row. With no discard due the card returns to its place; with one due
  // the fixture accepts at once and the card is gone.
  const QPointF felt(300, layout::kHandTop - 300);
  for (const auto& [move, after] :
       {std::pair{Move::Wait, "AS 2S 3S | 4H 5H"}, std::pair{Move::Put, "AS 3S | 4H 5H"}}) {
    Lay("AS 2S 3S | 4H 5H", move);
    Carry("2S", felt);
    drag.Release();
    EXPECT_EQ(Shown(), after);
  }
}

TEST_F(Hand, ALoneCardThatTheTableRefusesReturnsToItsOwnGroup) {
  Lay("AS 2S | KD | 4H 5H", Move::Put);
  accepts = false;
  Carry("KD", layout::kOpenPile.center());
  // A card arrives while KD is in the air. KD was alone in its group, so that group must survive
  // empty until the refusal sends the card back, and 9C must open another.
  hand.AddTakenCard(Card("9C"), layout::kClosedDeck, false);
  drag.Release();
  EXPECT_EQ(Shown(), "AS 2S | KD | 4H 5H | 9C");
}

// A card that the table refuses lies where it was let go for half a second, then goes home.
TEST_F(Hand, ARefusedCardReturnsToTheRowHalfASecondAfterItIsLetGo) {
  Lay("AS 2S | KD | 4H 5H", Move::Put);
  const QRectF home = hand.SpriteOf(Id("KD")).place();
  accepts = false;
  Carry("KD", layout::kOpenPile.center());
  drag.Release();
  // The checks at 0.49 s and 0.51 s lie on either side of the half second that a refused card
  // waits.
  clock.Advance(0.49);
  EXPECT_NE(hand.SpriteOf(Id("KD")).place(), home);
  clock.Advance(0.02);
  EXPECT_EQ(hand.SpriteOf(Id("KD")).place(), home);
}

TEST_F(Hand, DiscardAndFinishOncePressedWaitForTheSelectionToChange) {
  HandControls& controls = *board.controls();
  accepts = false;
  // Both presses run the same steps. Neither gets an answer: the discard because accepts is off,
  // the finish because the fixture does not answer one.
  for (const auto press : {&HandControls::OnDiscardBtnClicked, &HandControls::OnFinishBtnClicked}) {
    Lay("AS 2S | KD | 4H 5H", Move::Put);
    hand.ToggleSelection(Id("KD"));
    ASSERT_TRUE(controls.CanPutSelected());
    (controls.*press)();
    EXPECT_FALSE(controls.CanPutSelected()) << "while the table has not answered";
    EXPECT_EQ(Shown(), "AS 2S | KD | 4H 5H");
    // Two taps leave the same card selected as before. It is the change itself that allows another
    // press, not a different selection.
    hand.ToggleSelection(Id("KD"));
    hand.ToggleSelection(Id("KD"));
    EXPECT_TRUE(controls.CanPutSelected());
  }
}

// Drop asks first; on yes it goes off at once, and the hand is dulled as soon as the table takes
// the drop, before the table's word says the seat has dropped.
TEST_F(Hand, AConfirmedDropTurnsDropOffAndTheHandIsDulledOnceTheTableTakesIt) {
  HandControls& controls = *board.controls();
  for (const bool taken : {false, true}) {
    accepts = taken;
    // Laying the hand and offering the pick again revives the controls after the refused drop, so
    // the accepted one starts from the same state.
    Lay("AS 2S 3S | 4H 5H 6H", Move::Pick);
    ASSERT_TRUE(controls.CanDrop());
    const int before = drops;
    controls.OnDropBtnClicked();
    EXPECT_EQ(drops, before + 1);
    EXPECT_FALSE(controls.CanDrop());
    EXPECT_EQ(controls.IsDulled(), taken);
    EXPECT_EQ(controls.CanArrange(), !taken);
    // While the table has not answered, the hand can still be arranged and a pick still made. Drop
    // alone is off.
    EXPECT_EQ(controls.CanPick(), !taken);
    controls.OnDropBtnClicked();
    EXPECT_EQ(drops, before + 1) << "a second press sends nothing";
  }
}

// A card that the table throws for the local player leaves the hand once, from where it lay, and
// Discard and Finish go off with the selection.
TEST_F(Hand, ACardTheTableThrowsFromAFullHandLeavesItOnceAndTurnsDiscardOff) {
  HandControls& controls = *board.controls();
  // The hand holds 4 + 3 + 3 + 4 = 14 cards, one more than the 13 that stay after a discard.
  Lay("AS 2S 3S 4S | 4H 5H 6H | 9C 9D 9S | KD QD 2C 7H", Move::Put);
  hand.ToggleSelection(Id("2C"));
  ASSERT_TRUE(controls.CanPutSelected());
  const int before = hand.myPlayerPoint();
  // The table throws a card other than the selected 2C. The selection must go all the same, or the
  // buttons would act on a turn that is over.
  board.PutCardToOpenDeck(board.seats()[0], Card("KD"), SlotType::OpenPile);
  EXPECT_EQ(Shown(), "AS 2S 3S 4S | 4H 5H 6H | 9C 9D 9S | QD 2C 7H");
  EXPECT_EQ(hand.myPlayerPoint(), before - 10);
  EXPECT_TRUE(hand.selection().empty());
  EXPECT_FALSE(controls.CanPutSelected());
  // At 13 cards there is nothing left to give, so a second throw is ignored and QD stays in the
  // hand.
  board.PutCardToOpenDeck(board.seats()[0], Card("QD"), SlotType::OpenPile);
  EXPECT_EQ(hand.GetCardCountInHandCards(), 13) << "a full hand gives nothing more";
}

// When the local player's own time runs out, Discard and Finish go off until the selection
// changes; another seat's time does nothing to them.
TEST_F(Hand, TheOwnTimeRunningOutTurnsDiscardAndFinishOff) {
  HandControls& controls = *board.controls();
  Lay("AS 2S | KD | 4H 5H", Move::Put);
  hand.ToggleSelection(Id("KD"));
  ASSERT_TRUE(controls.CanPutSelected());
  // The turn begins with 39 of its 40 s gone, which leaves 1 s. The checks after 0.9 s and after
  // 1.2 s lie on either side of its end.
  board.seats()[0].StartTurn(39, 40, TurnRing::Warning::Silent);
  clock.Advance(0.9);
  EXPECT_TRUE(controls.CanPutSelected()) << "while time is left";
  clock.Advance(0.3);
  EXPECT_FALSE(controls.CanPutSelected());
  hand.ToggleSelection(Id("KD"));
  hand.ToggleSelection(Id("KD"));
  EXPECT_TRUE(controls.CanPutSelected());

  Lay("AS 2S | KD | 4H 5H", Move::Put);
  hand.ToggleSelection(Id("KD"));
  board.seats()[2].StartTurn(39, 40, TurnRing::Warning::Silent);
  clock.Advance(1.2);
  EXPECT_TRUE(controls.CanPutSelected()) << "another seat's time";
}

// The piles' glow rises for 2 s and falls for 2 s while a pick is due, ten steps a second and no
// more, so that the screen draws a few frames a second for it; a pick puts it out at once. The
// open pile glows only while its card may be taken.
TEST_F(Hand, ThePilesPulseInTenStepsASecondOnlyWhileAPickIsDue) {
  HandControls& controls = *board.controls();
  Piles& piles = *board.piles();
  const auto glowing = [&] {
    return std::pair(piles.closedHighlighted(), piles.openHighlighted());
  };
  EXPECT_EQ(piles.property("pileGlow").toSizeF(), QSizeF(260, 320));
  EXPECT_EQ(piles.property("finishGlow").toSizeF(), QSizeF(260, 328));
  EXPECT_EQ(glowing(), std::pair(false, false));
  // A pick is due but the open card is barred, so the closed deck glows alone.
  controls.Offer({.move = Move::Pick, .open_card_allowed = false});
  EXPECT_EQ(glowing(), std::pair(true, false));
  std::vector<double> steps;
  QObject::connect(&controls, &HandControls::PulseChanged,
                   [&] { steps.push_back(controls.pulse()); });
  Lay("AS 2S 3S", Move::Pick);
  const double start = clock.Now();
  // 80 ticks of 0.05 s make 4 s, one full rise and fall.
  for (int tick = 0; tick < 80; ++tick) {
    clock.Advance(0.05);
    const double gone = std::fmod(clock.Now() - start, 4);
    // The expected curve is a triangle: 0.5 after 1 s, 1 after 2 s, 0.5 again after 3 s. The glow
    // moves by 0.05 every 0.1 s, so between two steps it may lag by up to one step, hence the
    // tolerance of 0.051.
    EXPECT_NEAR(controls.pulse(), gone <= 2 ? gone / 2 : 2 - gone / 2, 0.051) << gone;
  }
  // 4 s at ten steps a second give 40 changes, with one allowed either way for the ends of the
  // span.
  EXPECT_LE(steps.size(), 41u) << "four seconds";
  EXPECT_GE(steps.size(), 39u);
  EXPECT_DOUBLE_EQ(*std::ranges::max_element(steps), 1);

  EXPECT_EQ(glowing(), std::pair(true, true));
  board.controls()->Offer({Move::Put});
  EXPECT_EQ(controls.pulse(), 0);
  EXPECT_EQ(glowing(), std::pair(false, false));
  controls.Offer({Move::Pick});
  board.ClearCards();
  EXPECT_EQ(glowing(), std::pair(false, false)) << "the table cleared";
  // The count is taken after the pulse was put out. If it stays the same for 5 s, no ticking goes
  // on behind a dark pile.
  const std::size_t put_out = steps.size();
  clock.Advance(5);
  EXPECT_EQ(steps.size(), put_out);
}

// A thrown card lies askew by whole degrees from -15 to 14; one laid straight does not.
TEST_F(Hand, TheOpenPileTiltsOnlyThrownCardsAndGivesItsTopTwoAndAllItsCards) {
  Piles& piles = *board.piles();
  EXPECT_TRUE(piles.GetTopCard().IsBlank());
  piles.AddCardToThisGroup(Card("2S"), false);
  EXPECT_TRUE(piles.GetSecondTopCard().IsBlank()) << "a pile of one";

  // The last sprite shown in the model is the top card, so later shown ones overwrite earlier ones
  // and hidden ones are skipped.
  const auto top_tilt = [&] {
    double tilt = 0;
    for (const QVariant& sprite : piles.openModel()) {
      const auto* card = sprite.value<CardSprite*>();
      if (card->IsShown()) tilt = card->tilt();
    }
    return tilt;
  };
  EXPECT_EQ(top_tilt(), 0);
  std::set<double> tilts;
  // From -15 to 14 there are 30 whole degrees, so 300 throws give about ten for each. The last
  // throw has an odd index and is therefore 3S, which the check of the second card relies on.
  for (int i = 0; i < 300; ++i) {
    piles.AddCardToThisGroup(Card(i % 2 ? "3S" : "4S"), true);
    tilts.insert(top_tilt());
  }
  EXPECT_EQ(*tilts.begin(), -15);
  EXPECT_EQ(*tilts.rbegin(), 14);
  EXPECT_EQ(tilts.size(), 30u) << "whole degrees only";
  piles.AddCardToThisGroup(Card("5H"), false);
  EXPECT_EQ(top_tilt(), 0);

  EXPECT_EQ(piles.GetTopCard(), Card("5H"));
  EXPECT_EQ(piles.GetSecondTopCard(), Card("3S"));
  const CardList all = piles.GetCardsInThisGroup();
  // 1 laid, 300 thrown and 1 laid again make 302: the pile remembers every card, from the bottom
  // to the top.
  ASSERT_EQ(all.size(), 302u);
  EXPECT_EQ(all.front(), Card("2S"));
  EXPECT_EQ(all.back(), Card("5H"));
}

// The closed deck grows by a card on top and shrinks from the top; the finish slot holds one card
// until it is reset, and each place's reset takes its own pulse down.
TEST_F(Hand, TheClosedDeckAndTheFinishSlotKeepTheirOwnCards) {
  Piles& piles = *board.piles();
  Piles::ClosedDeckBehaviour& deck = piles.closedDeck();
  Piles::FinishSlotBehaviour& finish = piles.finishSlot();
  // The two closed cards are given as a mere count, so they are held as blank cards. The 9D added
  // afterwards lies on top with its face known, at the end of the list.
  piles.Lay({.joker = Card("KC"), .closed_count = 2, .open = Cards("2H")});
  deck.AddCardToThisGroup(Card("9D"));
  ASSERT_EQ(deck.GetCardsInThisGroup().size(), 3u);
  EXPECT_TRUE(deck.GetCardsInThisGroup().front().IsBlank()) << "a back this phone cannot see";
  EXPECT_EQ(deck.GetCardsInThisGroup().back(), Card("9D"));
  EXPECT_EQ(piles.backs(), 3);
  piles.TakeClosedCard();
  EXPECT_EQ(deck.GetCardsInThisGroup(), CardList(2)) << "the top one went";

  finish.AddCardToThisGroup(Card("5S"));
  EXPECT_EQ(finish.rummyCardInGroup(), Card("5S"));
  EXPECT_TRUE(piles.finish()->IsShown());
  // All three places are lit first, so that each reset can be seen to put out its own glow and
  // leave the others burning.
  deck.HighlightThisGroup();
  finish.HighlightThisGroup();
  piles.HighlightThisGroup(Piles::Place::OpenPile);
  finish.ResetGroup();
  EXPECT_TRUE(finish.rummyCardInGroup().IsBlank());
  EXPECT_FALSE(piles.finish()->IsShown());
  EXPECT_FALSE(piles.finishHighlighted());
  EXPECT_TRUE(piles.closedHighlighted()) << "only the slot's own pulse";
  deck.ResetGroup();
  EXPECT_TRUE(deck.GetCardsInThisGroup().empty());
  EXPECT_EQ(piles.backs(), 0);
  EXPECT_FALSE(piles.closedHighlighted());
  EXPECT_TRUE(piles.openHighlighted());
  EXPECT_EQ(piles.GetTopCard(), Card("2H")) << "the open pile is left as it lies";

  finish.AddCardToThisGroup(Card("5S"));
  // This reset belongs to the piles as a whole: it clears the open pile and its glow, and it
  // empties the finish slot too.
  piles.ResetGroup();
  EXPECT_TRUE(piles.GetCardsInThisGroup().empty());
  EXPECT_TRUE(finish.rummyCardInGroup().IsBlank());
  EXPECT_FALSE(piles.openHighlighted());
}

TEST_F(Hand, ADragIsForgottenWhenTheHandIsReplaced) {
  Lay("AS 2S 3S", Move::Put);
  Carry("AS", layout::kOpenPile.center());
  Lay("KH QH JH", Move::Put);
  // The release comes after the dragged card has gone. It must do nothing, although a discard is
  // due and the card was last held over the open pile.
  drag.Release();
  EXPECT_EQ(Shown(), "KH QH JH");
}

// Another seat's card lands on the pile, and chips and rings go, as the board's style says; the
// default style is the networked table's.
TEST(BoardStyle, AnotherSeatsPutAndChipsTakeTheStylesTimeAndTheRingGoesItsWay) {
  struct Case {
    // An empty style stands for the defaults: 0.15 s, 500 ms and a ring that starts full and runs
    // out. The second case changes all three, and its ring starts empty and fills.
    BoardStyle style;
    double put_seconds;
    int chip_milliseconds;
    double ring_at_start;
  };
  for (const Case& c :
       {Case{{}, 0.15, 500, 1},
        Case{{.other_put = {0.25}, .chip_seconds = 1, .ring = TurnRing::Direction::Fills},
             0.25,
             1000,
             0}}) {
    // The style is given when the board is built, so each case gets a scene, table and board of
    // its own.
    TestScene world;
    QuietTable table;
    TableBoard board(world.scene, table, c.style);
    PlayerUI& seat = board.seats()[2];
    std::vector<int> resizes;
    for (const QVariant& flight : board.flightModel()) {
      // The third argument of the signal is the time the card takes to change size, which is
      // separate from the time of its flight.
      QObject::connect(flight.value<CardSprite*>(), &CardSprite::moved,
                       [&](int, int, int resize) { resizes.push_back(resize); });
    }
    board.PutCardToOpenDeck(seat, Card("7H"), SlotType::OpenPile);
    EXPECT_THAT(resizes, testing::Contains(200)) << "it grows to the pile's size in 0.2 s";
    // The two steps stop 0.03 s before and 0.03 s after the landing, which pins the flight time
    // without asking for the exact instant.
    world.clock.Advance(c.put_seconds - 0.03);
    EXPECT_NE(board.piles()->GetTopCard(), Card("7H")) << c.put_seconds << " s: still in the air";
    world.clock.Advance(0.06);
    EXPECT_EQ(board.piles()->GetTopCard(), Card("7H")) << c.put_seconds;
    EXPECT_EQ(seat.chipMilliseconds(), c.chip_milliseconds);
    // At 0 s elapsed the fill tells the direction: 1 for a ring that empties, 0 for one that
    // fills.
    seat.ring()->Run(0, 30);
    EXPECT_EQ(seat.ring()->fill(), c.ring_at_start);
  }
}

// The style also shapes the closed deck, a card dragged over the finish slot while no put is due,
// and the flight of the local player's own discard.
TEST(BoardStyle, TheClosedDeckTheHoverAndTheOwnThrowTakeTheStylesShape) {
  // Accepts discards at once, so the throw sets off during the button press.
  struct AcceptingTable : QuietTable {
    void SetAsDiscardCard(const CardData&, engine::Action done) override { done(); }
  };
  struct Case {
    BoardStyle style;
    int backs;
    QSizeF hovering;
    bool from_seat;
  };
  for (const Case& c :
       {Case{{}, 10, layout::kPileCard, false},
        Case{{.closed_backs = 6, .own_put_from_seat = true, .shrinks_only_when_due = true},
             6,
             layout::kHandCard,
             true}}) {
    TestScene world;
    AcceptingTable table;
    TableBoard board(world.scene, table, c.style);
    board.piles()->Lay({.joker = Card("KC"), .closed_count = 20});
    // Twenty cards lie in the deck, but the number of backs drawn stops at the style's limit, 10
    // or 6.
    EXPECT_EQ(board.piles()->backs(), c.backs);

    HandCardManager& hand = *board.hand();
    hand.Lay({Cards("AS 2S 3S")});
    board.controls()->Offer({Move::Wait});
    const CardId two = *hand.FindCard(Card("2S"));
    CardSprite& card = hand.SpriteOf(two);
    board.drag()->Begin(two, card.place().center());
    board.drag()->MoveTo(layout::kFinishSlot.center());
    EXPECT_EQ(card.place().size(), c.hovering) << c.backs;
    // The hover is ended before the discard, so the place read below is the card's own place in
    // the hand and not one under the pointer.
    board.drag()->Cancel();

    board.controls()->Offer({Move::Put});
    hand.ToggleSelection(two);
    const QRectF in_hand = card.place();
    CardSprite& flight = *board.flightModel().front().value<CardSprite*>();
    std::vector<std::pair<QRectF, double>> moves;
    QObject::connect(&flight, &CardSprite::moved, &flight,
                     [&] { moves.emplace_back(flight.place(), flight.tilt()); });
    board.controls()->OnDiscardBtnClicked();
    // For a throw that starts from the seat, the card begins at the full size of a hand card,
    // centred on the seat's smaller card place.
    const QRectF spot = layout::Around(board.seats()[0].CardPlace().center(), layout::kHandCard);
    // Two moves are expected in either style: where the flight begins and where it is headed. The
    // default starts at the card's place in the hand and ends at a tilt of 358, the other starts
    // at the seat and stays straight.
    const std::vector<std::pair<QRectF, double>> expected =
        c.from_seat ? std::vector{std::pair{spot, 0.0}, std::pair{layout::kOpenPile, 0.0}}
                    : std::vector{std::pair{in_hand, 0.0}, std::pair{layout::kOpenPile, 358.0}};
    EXPECT_EQ(moves, expected) << c.backs;
    world.clock.Advance(0.3);
    EXPECT_EQ(board.piles()->GetTopCard(), Card("2S"));
  }
}

}  // namespace
}  // namespace rummy::test
