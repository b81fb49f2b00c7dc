// Rounds played with the mouse on the real screen, against the real table server.
#include <gmock/gmock.h>

#include <QQuickWindow>
#include <QSignalSpy>

#include "foundation/constants/table_constants.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/utils/common_functions.h"
#include "foundation/utils/formatting.h"
#include "foundation/window/screenshots.h"
#include "session/player_manager.h"
#include "support/cards.h"
#include "support/printers.h"
#include "support/screen.h"
#include "support/world.h"
#include "table_client/result/score_card.h"
#include "table_client/table_client.h"
#include "table_core/server/table_flow.h"
#include "table_core/server/table_server.h"
#include "table_core/state/turn_order.h"

namespace rummy::test {
namespace {

// Plays with several phones in one world. The mouse works only on the first phone's screen; the
// rivals have real table clients of their own, but the tests move them by calling their controls.
// Whatever is compared between a screen and the table reads the one server state of that world.
class TablePlay : public testing::Test {
 protected:
  // Enters first and then adds the rivals one by one, half a second apart. Each rival gets its
  // table client before it enters, so that the client is there for the join. With five rivals a
  // table of six is full.
  void Sit(const RummyGameData& table, int rival_count = 1) {
    me.Enter(table);
    for (int i = 1; i <= rival_count; ++i) {
      screen.Wait(0.5);
      Phone& phone = world.AddPhone(QString("Raghunathan %1").arg(i));
      rivals.push_back(&AddTableClient(phone.scene));
      phone.Enter(table);
    }
  }

  // The rivals throw back whatever they pick.
  void RivalsPlay() {
    // Goes over all rivals without asking whose turn it is, since it is called at every poll and
    // relies on the controls to let a call out of turn pass. After a pick the last card is the new
    // one, and it goes to the open pile; before the deal there is no card to throw.
    for (RummyGameUIHandler* rival : rivals) {
      rival->board()->controls()->GetCardFromClosedDeck();
      const auto cards = rival->board()->hand()->arrangement().Cards();
      if (!cards.empty()) rival->board()->controls()->Put(cards.back(), SlotType::OpenPile);
    }
  }

  // Drives the rivals while it waits, otherwise each of their turns would have to run out. A
  // failed ASSERT leaves only this function, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void AwaitMyTurn() {
    ASSERT_TRUE(screen.WaitUntil(
        [&] {
          RivalsPlay();
          return page.board()->controls()->CanPick();
        },
        120));
    // Lets the row settle for half a second and its labels appear 2 s after that, so that clicks
    // and drags find the cards at rest.
    screen.Wait(2.5);
  }

  // Works only at the start of one's turn: 13 cards become 14. The count also catches a click that
  // the pile did not take.
  void Pick(const QString& pile) {
    screen.Click(pile);
    screen.Wait(1);
    ASSERT_EQ(hand.GetCardCountInHandCards(), 14);
  }

  // Positions count from 0 along the row across all groups, so after a pick CardAt(13) is the last
  // card. The items are named by card id, which stays the same while positions change, hence the
  // lookup.
  QPointF CardAt(int position) {
    const CardId id = hand.arrangement().Cards().at(position);
    return Screen::PointOf(*screen.Find(QString("handCard%1").arg(id)), 0.3, 0.4);
  }

  // Compares the cards on the screen with those that the table holds for this player. The order
  // may differ, as the player can move cards about; what counts is that one hand can be arranged
  // like the other.
  bool HandMatchesServer() const {
    const CardList held = world.state().GetPlayerState(me.id()).Hand();
    return ArrangeLike(hand.GetDeclareDeckCards(), held).has_value();
  }

  // The world offers its state for reading only. Writing through this changes the table's record
  // without a move, and the phones learn of it when the table next publishes; a test that cannot
  // wait for that calls Publish itself.
  GameState& ServerState() { return const_cast<GameState&>(world.state()); }
  // Replaces the player's cards by the groups written in the text. Give 13 cards between turns,
  // then wait for the next turn, so that the screen has the new hand before it is touched.
  void Rig(const QString& groups) { ServerState().FindSeat(me.id())->SetGroups(Groups(groups)); }

  // Ends a Pool round by drops. Two rivals start from `others`, and the rest are past the limit.
  void DropOutOfPoolRound(int mine, int others) {
    Sit(TableOf(GameMode::POOLRUMMY, 6, 50), 5);
    ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
    // The count goes up only for seats other than mine, so the first two rivals stay in. With mine
    // 90 and others 10, the six seats hold 90, 10, 10, 101, 101 and 101.
    for (int index = 0; PlayerState & seat : ServerState().players) {
      const bool stays = seat.Id() != me.id() && index++ < 2;
      seat.totalPoints = seat.Id() == me.id() ? mine : stays ? others : 101;
    }
    screen.Click("dropButton");
    screen.Settle();
    screen.Click("confirmPositive");
    // Each rival that gets its turn drops too. Its drop button opens a question on its own scene,
    // which has to be answered there. The wait ends when this player's score card shows, so the
    // caller finds the round already over.
    ASSERT_TRUE(screen.WaitUntil(
        [&] {
          for (RummyGameUIHandler* rival : rivals) {
            if (!rival->board()->controls()->CanPick()) continue;
            rival->board()->controls()->OnDropBtnClicked();
            rival->scene().Get<AlertDialogPopupAction>().OnPositiveBtnClicked();
          }
          return page.scoreCard()->IsShown();
        },
        60));
  }

  // Built from top to bottom: the page needs the phone's scene and the hand needs the page. The
  // rivals are plain pointers to clients that live in their phones' scenes.
  World world;
  Phone& me = world.AddPhone("Asha");
  RummyGameUIHandler& page = AddTableClient(me.scene);
  HandCardManager& hand = *page.board()->hand();
  Screen screen{me.scene, world.clock};
  std::vector<RummyGameUIHandler*> rivals;
};

TEST_F(TablePlay, ARoundIsPlayedFromTheTossToTheNextCountdown) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  // The notice changes with the phases, so the toss is caught by its text; waiting for the first
  // turn would be too late for the picture.
  ASSERT_TRUE(screen.WaitUntil([&] { return page.board()->notice()->text() == "DEALING CARDS"; }));
  screen.Wait(1);
  screen.Shot("table_toss");
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  EXPECT_EQ(screen.Text("tableNotice"), "Your turn to pick a card");

  // Remembers the card by its id, since the drag changes its position. It starts in group 0, so a
  // group above 0 shows that it has moved out.
  const CardId first = hand.arrangement().Cards().front();
  screen.Drag(CardAt(0), CardAt(7));
  screen.Wait(0.5);
  EXPECT_GT(hand.arrangement().Find(first)->group, 0);

  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  // Copied before the throw, because afterwards position 2 holds another card. The copy is then
  // compared by face with the open card on the server and with the top of the pile on the screen.
  const CardData thrown = hand.CardAt(hand.arrangement().Cards()[2]);
  screen.Click(CardAt(2));
  screen.Click("discardButton");
  screen.Wait(1);
  EXPECT_TRUE(world.state().GetOpenCard().HasFaceOf(thrown));
  EXPECT_TRUE(page.board()->piles()->GetTopCard().HasFaceOf(thrown));
  EXPECT_TRUE(HandMatchesServer());

  // Three runs of 3, 3 and 4 cards and one set make 13 cards. Set after one's own throw, they are
  // on the screen by the next turn, and the card picked then is the one to finish with.
  Rig("AS 2S 3S | 4H 5H 6H | 9C 9D 9S | 7D 8D 9D 10D");
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  screen.Drag(CardAt(13), screen.Centre("finishSlot"));
  ASSERT_TRUE(screen.WaitFor("declarePanel"));
  // The row settles half a second after the card is let go, and its labels show 2 s later.
  screen.Wait(2.5);
  screen.Shot("table_declare");
  EXPECT_EQ(screen.Text("groupLabel0"), "FIRST LIFE");
  screen.Click("declareButton");
  screen.Wait(2);
  // The mouse cannot reach the rival's screen, so its control is called directly.
  rivals[0]->board()->controls()->OnAutoDropBtnClicked();
  ASSERT_TRUE(screen.WaitFor("seat0/seatBanner"));
  screen.Shot("table_winner");

  ASSERT_TRUE(screen.WaitFor("scoreCard"));
  EXPECT_EQ(screen.FindAll("scoreRow").size(), 2);
  EXPECT_TRUE(screen.WaitUntil([&] { return screen.Text("scoreTimer").startsWith("New game"); }));
  screen.Shot("table_score_card");
  // Waits through the countdown and the deal of the next round, which shows that the phone goes on
  // from the score card to a new hand by itself.
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  EXPECT_TRUE(HandMatchesServer());
}

// The test build also holds the shipped card pictures under "other_cards", as a second theme.
TEST_F(TablePlay, AShowHandsTheTableItsGroupsInTheOrderOfTheirEvaluation) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  // A first turn is played just to reach the gap between two turns, in which the hand can be
  // exchanged.
  screen.Click(CardAt(13));
  screen.Click("discardButton");
  screen.Wait(1);
  // The set of nines stands first and the run AS 2S 3S last, so the order expected after the show
  // cannot come from the order on the screen.
  Rig("9C 9D 9S | 4H 5H 6H | 7D 8D 9D 10D | AS 2S 3S");
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_EQ(Names(hand.GroupsOnScreen()).toStdString(),
            "9C 9D 9S | 4H 5H 6H | 7D 8D 9D 10D | AS 2S 3S");
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  screen.Drag(CardAt(13), screen.Centre("finishSlot"));
  ASSERT_TRUE(screen.WaitFor("declarePanel"));
  GroupList stored;
  // The declared deck may contain empty groups. They are left out, so that front and back below
  // are groups with cards.
  for (const GroupCardData& group : world.state().GetPlayerState(me.id()).declaredDeck) {
    if (!group.cardDataArray.empty()) stored.push_back(group);
  }
  // Has to stop the test when it fails: front and back of an empty list are undefined.
  ASSERT_EQ(stored.size(), 4);
  EXPECT_EQ(stored.front().cardsCombination, CardsCombination::FIRST_LIFE);
  EXPECT_EQ(Names(GroupList{stored.back()}).toStdString(), "9C 9D 9S") << "after the runs";
}

TEST_F(TablePlay, AThemeOfPartsDrawsEveryCardOnItsBlankFront) {
  // A reference to the theme that the scene uses, filled in before the player sits down so that
  // the cards are drawn from it from the start.
  CardAssets& theme = me.scene.Get<CommonFunctions>().currentPlayingCards;
  for (const auto& [suit, picture] : {std::pair{CardSuit::Clubs, "suit_clubs"},
                                      {CardSuit::Diamonds, "suit_diamonds"},
                                      {CardSuit::Hearts, "suit_hearts"},
                                      {CardSuit::Spade, "suit_spades"},
                                      {CardSuit::Joker, "wild_mark"}}) {
    theme.splitDesignSuits.push_back({int(suit), picture, Qt::black});
  }
  theme.charcTenAltValue.clear();
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  std::vector<std::string> fronts;
  QStringList ranks;
  // A walk over the whole window with a stack of its own. An item that is not visible is dropped
  // together with its children, so only what the player can see is counted.
  std::vector<const QQuickItem*> items = {screen.Find("closedDeck")->window()->contentItem()};
  while (!items.empty()) {
    const QQuickItem* item = items.back();
    items.pop_back();
    if (!item->isVisible()) continue;
    // A card's picture is known by its "face" property, and a corner text by having such an item
    // two levels above it.
    if (item->property("face").isValid())
      fronts.push_back(item->property("source").toString().toStdString());
    if (item->inherits("QQuickText") &&
        item->parentItem()->parentItem()->property("face").isValid())
      ranks << item->property("text").toString();
    for (const QQuickItem* child : item->childItems()) items.push_back(child);
  }
  screen.Shot("table_card_parts");
  EXPECT_GE(ranks.size(), 13) << "a corner for each card of the hand";
  // One blank front is enough here; the corner texts counted above stand for the cards of the
  // hand.
  EXPECT_THAT(fronts, testing::Contains(testing::HasSubstr("cards/blank")));
}

TEST_F(TablePlay, EveryCardIsDrawnFromTheChosenCardTheme) {
  me.scene.Get<CommonFunctions>().currentPlayingCards.pictures = "other_cards";
  // Stays null until the table is shown, and the lambda refers to it, so pictures() may be called
  // only after root has been set below.
  QQuickItem* root = nullptr;
  const auto pictures = [&] {
    std::vector<std::string> shown;
    std::vector<const QQuickItem*> items = {root};
    while (!items.empty()) {
      const QQuickItem* item = items.back();
      items.pop_back();
      if (!item->isVisible()) continue;
      if (item->property("face").isValid())
        shown.push_back(item->property("source").toString().toStdString());
      for (const QQuickItem* child : item->childItems()) items.push_back(child);
    }
    return shown;
  };
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  root = screen.Find("closedDeck")->window()->contentItem();
  const std::vector<std::string> table = pictures();
  // After the pick the hand has 14 cards, and with the open card and the cut joker 16 pictures are
  // expected at the most crowded; 15 leaves room for one. The count matters because the next check
  // passes on an empty list.
  EXPECT_GE(table.size(), 15) << "the hand, the open card and the cut joker";
  EXPECT_THAT(table, testing::Each(testing::HasSubstr("qrc:/pictures/other_cards/")));

  screen.Click(CardAt(2));
  screen.Click("discardButton");
  screen.Wait(1);

  Rig("AS 2S 3S | 4H 5H 6H | 9C 9D 9S | 7D 8D 9D 10D");
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  screen.Drag(CardAt(13), screen.Centre("finishSlot"));
  ASSERT_TRUE(screen.WaitFor("declarePanel"));
  screen.Click("declareButton");
  screen.Wait(2);
  rivals[0]->board()->controls()->OnAutoDropBtnClicked();
  ASSERT_TRUE(screen.WaitFor("scoreCard"));
  screen.Shot("table_other_cards");
  // The walk starts from the window's content again, so it takes in the score card as well as the
  // table behind it.
  const std::vector<std::string> scores = pictures();
  EXPECT_GE(scores.size(), 13) << "the winner's groups at least";
  EXPECT_THAT(scores, testing::Each(testing::HasSubstr("qrc:/pictures/other_cards/")));
}

TEST_F(TablePlay, APoolSeatShowsItsScoreFromTheFirstTurnOnAndKeepsIt) {
  Sit(TableOf(GameMode::POOLRUMMY, 2));
  ASSERT_TRUE(screen.WaitUntil([&] {
    return !world.rooms().roomList().empty() && world.state().currentState == TablePhase::Toss;
  }));
  ASSERT_TRUE(screen.WaitUntil([&] { return page.board()->notice()->text() == "DEALING CARDS"; }));
  // Checked before any waiting, while the notice still says that the cards are being dealt.
  EXPECT_FALSE(screen.Shows("seat0/seatScore")) << "not during the toss and the deal";
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  EXPECT_TRUE(screen.Shows("seat0/seatScore"));
  EXPECT_EQ(screen.Text("seat0/seatScore"), "0");
  screen.Click("dropButton");
  screen.Settle();
  screen.Click("confirmPositive");
  // The drop may end the match, and its room with it.
  ASSERT_TRUE(screen.WaitUntil([&] {
    return world.rooms().roomList().empty() || world.state().currentState != TablePhase::Turns;
  }));
  screen.Wait(0.5);
  EXPECT_TRUE(screen.Shows("seat0/seatScore")) << "it stays after the turns";
}

TEST_F(TablePlay, ATossSoonAfterTheCountdownBeganNamesTheWinnerUntilTheDeal) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_TRUE(screen.WaitUntil([&] {
    return !world.rooms().roomList().empty() && world.state().currentState == TablePhase::Toss;
  }));
  // As if the countdown had begun just now.
  GameManager& table = world.rooms().roomList().front().gameManager;
  // Moves the start of the countdown to one second ago, so that much of it is left when the toss
  // is done. Publishing at once gives the phones the new time, from which the notice is worked
  // out.
  ServerState().gameStartTime = table.GetCurrentTime() - 1;
  table.server().flow().table.Publish();

  const QString winner = world.state().players[TossWinnerIndex(world.state())].Name();
  const auto notice = [&] { return page.board()->notice()->text(); };
  ASSERT_TRUE(screen.WaitUntil([&] { return notice().contains("Won"); }, 3));
  // Read right after the wait has ended, as the number of seconds in the text would soon be
  // another.
  EXPECT_EQ(notice(), winner + " Won the toss. Wait till 3 sec.");
  screen.Shot("table_toss_winner");
  ASSERT_TRUE(screen.WaitUntil([&] { return notice() == "DEALING CARDS"; }, 5));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  EXPECT_TRUE(HandMatchesServer());
}

// Deals needs every seat filled: with one seat free the server stays in the countdown a while.
TEST_F(TablePlay, TheDealsCountdownStopsAsSoonAsARivalLeavesTheTable) {
  // Six seats with five rivals and this player: the table is full, which lets the countdown begin.
  Sit(TableOf(GameMode::DEALRUMMY, 6), 5);
  const auto notice = [&] { return page.board()->notice()->text(); };
  ASSERT_TRUE(screen.WaitUntil([&] { return notice().startsWith("Game starts in "); }));
  rivals[0]->link().Exit();
  ASSERT_TRUE(screen.WaitUntil([&] { return world.state().players.size() == 5; }, 3));

  // Longer than one second, so a countdown that was still running would have written its next
  // number over the notice by now.
  screen.Wait(1.3);
  EXPECT_EQ(world.state().currentState, TablePhase::Countdown);
  EXPECT_FALSE(notice().contains("starts in")) << notice().toStdString();
}

// A player whom the table no longer lists has nothing to give up there: the exit goes to the menu
// at once, while a listed player's exit waits for the table's answer.
TEST_F(TablePlay, AnExitByAPlayerWhomTheTableDoesNotListLeavesAtOnce) {
  Sit(TableOf(GameMode::POINTRUMMY, 6), 1);
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return !world.rooms().roomList().empty() && world.state().Occupied() == 2; }));
  screen.Wait(1);
  bool rival_left = false;
  // The connection is made before the exit, so that a signal sent within the call itself would be
  // seen by the check that follows.
  QObject::connect(&rivals[0]->scene().Get<TableSession>(), &TableSession::Left,
                   [&] { rival_left = true; });
  rivals[0]->link().Exit();
  EXPECT_FALSE(rival_left) << "before the table has given the seat up";
  // Both must come true: the table has one seat fewer, and the rival's phone has taken the answer
  // and left.
  ASSERT_TRUE(screen.WaitUntil([&] { return world.state().Occupied() == 1 && rival_left; }, 3));

  bool left = false;
  QObject::connect(&me.session(), &TableSession::Left, [&] { left = true; });

  GameManager& table = world.rooms().roomList().front().gameManager;
  // Takes the player out of both lists, as being in either would still count as listed. The phone
  // learns of it through the publishing, for which the half second is meant.
  std::erase_if(ServerState().players,
                [&](const PlayerState& seat) { return seat.Id() == me.id(); });
  std::erase_if(ServerState().waitingPlayers,
                [&](const PlayerState& seat) { return seat.Id() == me.id(); });
  table.server().flow().table.Publish();
  screen.Wait(0.5);
  // Being struck off the list must not send the player away by itself; otherwise the next check
  // would prove nothing about the exit.
  ASSERT_FALSE(left);
  page.link().Exit();
  // No time passes between the call and this line, so the signal must have come from within Exit.
  EXPECT_TRUE(left) << "without a word to the table, nor a wait for its answer";
}

// The hand goes as the player leaves, and the table's redraws do not bring it back while it gives
// the seat up; the room that the phone would reconnect to is forgotten with the seat.
TEST_F(TablePlay, AnExitEmptiesTheHandAtOnceAndForgetsTheRoom) {
  Sit(TableOf(GameMode::POINTRUMMY, 6), 1);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  auto& preferences = me.scene.Get<CommonFunctions>().preferences();
  // Makes sure that the entry is there to begin with, or its absence at the end would say nothing.
  ASSERT_TRUE(preferences.Has("LastEnteredRoom"));
  bool left = false;
  QObject::connect(&me.session(), &TableSession::Left, [&] { left = true; });

  page.link().Exit();
  // Checked with no wait after the exit: the cards and the buttons go within the call, before the
  // table can have answered.
  EXPECT_EQ(hand.GetCardCountInHandCards(), 0);
  EXPECT_FALSE(page.board()->controls()->IsShown());
  int came_back = 0;
  // Looks at the hand at every poll until the player has left, because a redraw that brought the
  // cards back for a moment would not show in a single look at the end.
  ASSERT_TRUE(screen.WaitUntil(
      [&] {
        came_back += hand.GetCardCountInHandCards() > 0;
        return left;
      },
      5));
  EXPECT_EQ(came_back, 0);
  EXPECT_FALSE(preferences.Has("LastEnteredRoom"));
}

// The score card's leave button works whenever it shows: it is gone while the next round's buy-in
// is locked, and pressed, it takes the player away before the next round takes an entry.
TEST_F(TablePlay, TheScoreCardOffersToLeaveOnlyWhileItMayAndThenLeaves) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  // Plays one round up to its score card. The lambda returns nothing since the ASSERT macros need
  // that, and its callers check for failures as with the other helpers.
  const auto drop = [&] {
    ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
    screen.Click("dropButton");
    screen.Settle();
    screen.Click("confirmPositive");
    ASSERT_TRUE(screen.WaitFor("leaveButton", 60));
  };
  ASSERT_NO_FATAL_FAILURE(drop());
  int locked_offers = 0;
  // Counts each poll at which the button shows although the exit is locked, right through to the
  // next toss, so that even a short overlap is found.
  ASSERT_TRUE(screen.WaitUntil(
      [&] {
        locked_offers += screen.Shows("leaveButton") && !page.hud()->IsAllowExit();
        return world.state().currentState == TablePhase::Toss;
      },
      60));
  EXPECT_EQ(locked_offers, 0);

  ASSERT_NO_FATAL_FAILURE(drop());
  bool left = false;
  QObject::connect(&me.session(), &TableSession::Left, [&] { left = true; });
  screen.Click("leaveButton");
  EXPECT_FALSE(me.alert().IsShown()) << me.AlertText().toStdString();
  ASSERT_TRUE(screen.WaitUntil([&] { return left; }, 5));
  // The phone leaves before the table has necessarily struck the player off. Until then every poll
  // notes whether a toss began with this player still listed, which would mean that an entry was
  // taken.
  bool dealt_in = false;
  EXPECT_TRUE(screen.WaitUntil(
      [&] {
        const bool listed = world.state().FindPlayerInGame(me.id());
        dealt_in |= listed && world.state().currentState == TablePhase::Toss;
        return !listed;
      },
      60));
  EXPECT_FALSE(dealt_in);
}

TEST_F(TablePlay, SixSeatsChatEmojiAndADrop) {
  Sit(TableOf(GameMode::POOLRUMMY, 6, 50), 5);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  screen.Wait(2);
  screen.Click("seat3/seatButton");
  screen.Settle();
  screen.Shot("table_emoji_picker");
  // The egg is on the second page.
  const QQuickItem& pages = *screen.Find("emojiPages");
  // Draws the page to the left by half its width, from 0.8 to 0.3, which turns to the next one.
  // Pages count from 0, so the second is page 1.
  screen.Drag(Screen::PointOf(pages, 0.8), Screen::PointOf(pages, 0.3));
  screen.Wait(1);
  EXPECT_EQ(page.talk()->emojiPages()->currentPage(), 1);
  screen.Click("emoji8");
  rivals[0]->talk()->Say("<b>Good luck</b>");
  screen.Wait(1.2);
  screen.Shot("table_six_seats");
  // The text arrives with its tags as they were typed; nothing is stripped or turned into other
  // characters on the way.
  EXPECT_EQ(screen.Text("chatBubble"), "<b>Good luck</b>");

  // Letting go on the bare table discards.
  screen.Drag(CardAt(0), screen.Centre("closedDeck") - QPointF(200, 0));
  screen.Wait(1);
  EXPECT_EQ(hand.GetCardCountInHandCards(), 13);

  // The drop is tried on a fresh turn, since a card was picked and thrown in the last one.
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  screen.Click("discardsButton");
  screen.Settle();
  screen.Shot("table_discards");
  screen.Back();
  screen.Click("dropButton");
  screen.Settle();
  screen.Click("confirmPositive");
  screen.Wait(1);
  EXPECT_EQ(screen.Text("seat0/seatStatus"), "Dropped");
  EXPECT_TRUE(page.board()->controls()->IsDulled());
}

// Nobody drops at a Deals table of two, so its button stays in its place without a value.
TEST_F(TablePlay, ATwoSeatDealsTableShowsTheDropButtonWithADashAndNeverAsks) {
  Sit(TableOf(GameMode::DEALRUMMY, 2), 1);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_TRUE(screen.Shows("dropButton"));
  EXPECT_EQ(screen.Text("dropButton"), "Drop  -");
  EXPECT_FALSE(screen.IsEnabled("dropButton"));
  // A click on the disabled button must leave no trace: no question appears, and the turn is still
  // there to pick a card.
  screen.Click("dropButton");
  screen.Settle();
  EXPECT_FALSE(screen.Shows("confirmPositive"));
  EXPECT_TRUE(page.board()->controls()->CanPick());
}

// What the screen shows of a dropped hand is what the table holds: Sort leaves a dulled hand as
// it lies, and the buttons go as soon as nobody has anything left to declare.
TEST_F(TablePlay, ADroppedHandStaysAsItLayAndLosesItsButtonsWhenTheDeclarationsEnd) {
  Sit(TableOf(GameMode::POINTRUMMY, 6), 2);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  // Moves a card first, so that the hand differs from the way it was dealt and a fresh layout
  // would be noticed.
  screen.Drag(CardAt(0), CardAt(7));
  screen.Wait(0.5);
  const std::string laid = Names(hand.GroupsOnScreen()).toStdString();
  screen.Click("dropButton");
  screen.Settle();
  screen.Click("confirmPositive");
  screen.Wait(1);
  ASSERT_TRUE(page.board()->controls()->IsDulled());
  ASSERT_TRUE(screen.Shows("sortButton")) << "the others play on";
  EXPECT_FALSE(screen.Property("sortButton", "enabled").toBool());
  // Called directly because a click would not get through the disabled button; the hand itself has
  // to refuse the sort.
  hand.OnSortBtnClicked();
  EXPECT_EQ(Names(hand.GroupsOnScreen()).toStdString(), laid);

  // One rival drops too, and the other wins.
  ASSERT_TRUE(screen.WaitUntil(
      [&] {
        // The first rival drops at its turn. After that the second is the only one left in the
        // round, which ends it; the branch for the second keeps the play going if its turn comes
        // before that.
        RummyGameUIHandler& rival = *rivals[0];
        if (rival.board()->controls()->CanPick()) {
          rival.board()->controls()->OnDropBtnClicked();
          rival.scene().Get<AlertDialogPopupAction>().OnPositiveBtnClicked();
        } else if (rivals[1]->board()->controls()->CanPick()) {
          RivalsPlay();
        }
        return !screen.Shows("sortButton");
      },
      120));
  EXPECT_EQ(world.state().currentState, TablePhase::Result);
  EXPECT_EQ(hand.GetCardCountInHandCards(), 13) << "before the cards are gathered";
  // The groups are compared with those noted before the drop, so neither the drop nor the redraws
  // in between may have moved a card.
  EXPECT_EQ(Names(hand.GroupsOnScreen()).toStdString(), laid);
}

TEST_F(TablePlay, ATimeOutClosesTheDropQuestionAndAReconnectionBringsTheHandBack) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  screen.Click("dropButton");
  ASSERT_TRUE(screen.WaitFor("confirmDialog"));
  // Longer than a turn lasts, so the turn runs out while the question is still open.
  screen.Wait(45);
  EXPECT_FALSE(screen.Shows("confirmDialog"));

  me.session().Reconnect();
  screen.Wait(10);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  EXPECT_TRUE(HandMatchesServer());
  // A pick shows that the hand which came back can be played with, not just looked at.
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
}

// A drop on a pile that comes after the table object has gone, as a reconnection begins, lays the
// hand out from the last state that the screen had.
TEST_F(TablePlay, AThrowAfterTheTableHasGoneLaysTheHandOutFromTheLastState) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  // Copied now, while the table and the phone agree on the 14 cards after the pick.
  const CardList held = world.state().GetPlayerState(me.id()).Hand();
  // Unreachable before the reconnection begins, so that no new table can take the old one's place
  // and the throw below finds none.
  me.dialer.SetReachable(false);
  me.session().Reconnect();
  ASSERT_EQ(me.session().table(), nullptr);
  screen.Wait(0.5);

  // As a drag under way: the hand on the screen is one card short of the table's.
  hand.Lay({CardList(held.begin(), held.end() - 1)});
  ASSERT_TRUE(page.board()->controls()->CanPut());
  page.board()->controls()->Put(hand.arrangement().Cards().front(), SlotType::OpenPile);
  screen.Wait(1);
  EXPECT_EQ(hand.GetCardCountInHandCards(), 14);
  EXPECT_TRUE(HandMatchesServer());
}

TEST_F(TablePlay, ACutConnectionIsOfferedAgainAndReturnsToTheSameHand) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());

  // Cutting ends the present connection, and being unreachable makes the attempts after it fail;
  // with the cut alone the phone could connect again at the first try.
  me.dialer.Cut();
  me.dialer.SetReachable(false);
  ASSERT_TRUE(screen.WaitFor("alertPositive"));
  // Cut off, this phone cannot tell who else is there.
  EXPECT_FALSE(screen.Shows("seat3/seatStatus"));
  screen.Shot("table_reconnection");
  // Without a way through, the player may try again or go to the lobby.
  screen.Click("alertPositive");
  ASSERT_TRUE(screen.WaitFor("confirmNegative", 60));
  EXPECT_EQ(screen.Text("confirmNegative"), "Try again");

  // The way is opened before the button is pressed, so that this attempt is the one that succeeds.
  me.dialer.SetReachable(true);
  screen.Click("confirmNegative");
  ASSERT_TRUE(screen.WaitUntil([&] { return !screen.Shows("reconnectionPanel"); }, 60));
  screen.Settle();
  screen.Wait(3);
  EXPECT_TRUE(HandMatchesServer());
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
}

// The table screen's join check asks the player object about the previous match, at the first
// join and at each one after a reconnection.
TEST_F(TablePlay, EveryJoinAsksAboutThePreviousMatch) {
  // Both spies are set before the player sits down, so that the first join is counted. Comparing
  // the two counts, and not fixed numbers, allows for more than one join.
  QSignalSpy joins(&me.session(), &TableSession::Joined);
  QSignalSpy asks(page.hud(), &GameHUD::PreviousGameDataRequested);
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return page.link().screen().table.phase() == TablePhase::Turns; }, 120));
  ASSERT_GE(joins.count(), 1);
  EXPECT_EQ(asks.count(), joins.count());

  const qsizetype before = joins.count();
  // The dialer stays reachable here, so accepting the offer leads straight to another join.
  me.dialer.Cut();
  ASSERT_TRUE(screen.WaitFor("alertPositive"));
  screen.Click("alertPositive");
  ASSERT_TRUE(screen.WaitUntil([&] { return joins.count() > before; }, 60));
  EXPECT_EQ(asks.count(), joins.count());
}

// The player objects on the phone hold what the table last published of their seats.
TEST_F(TablePlay, EachRedrawHandsThePlayerObjectsTheirSeatRecords) {
  Sit(TableOf(GameMode::POINTRUMMY, 6), 2);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  // This is the state that the phone has received, not the server's. The player objects are
  // compared with it, so a publication still on its way cannot upset the test.
  const GameState& shown = page.link().screen().table.state;
  ASSERT_EQ(shown.players.size(), 3);
  for (const PlayerState& seat : shown.players) {
    const PlayerManager* player = me.session().FindPlayer(seat.Id());
    ASSERT_TRUE(player) << seat.Name().toStdString();
    EXPECT_EQ(player->myPlayerState.isMyTurn, seat.isMyTurn) << seat.Name().toStdString();
    EXPECT_EQ(player->myPlayerState.turnCount, seat.turnCount) << seat.Name().toStdString();
  }
}

TEST_F(TablePlay, AProblemReportTakesAPictureOfTheTable) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return page.link().screen().table.phase() == TablePhase::Turns; }, 120));
  auto& shots = me.scene.Get<CommonFunctions>();
  ASSERT_TRUE(shots.screenBase64.isEmpty());
  page.link().ReportProblem();
  // Long enough for the picture to be taken and short enough for it to be still on the screen.
  screen.Wait(0.4);
  // Decodes the text all the way to an image, as text that is not a picture would give a null one.
  const QImage picture = QImage::fromData(QByteArray::fromBase64(shots.screenBase64.toLatin1()));
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(screen.Shows("screenShot")) << "the player sees the picture go";
  screen.Shot("table_problem_report");
}

TEST_F(TablePlay, TheLayoutsButtonsLockTheExitCloseThePanelsAndAskForTheRooms) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return page.link().screen().table.phase() == TablePhase::Turns; }, 120));
  // With the exit locked, ExitGame must answer with a message and leave the player seated. The
  // lock and the message are then taken away, or they would stand in the way of the steps below.
  page.hud()->activateExitButton(false);
  page.ExitGame();
  EXPECT_EQ(me.AlertText(), StaticStrings::ExitErrorMsg);
  me.alert().CloseAlert();
  page.hud()->activateExitButton(true);

  // Opens the details and the first tab of the discards without the mouse, to have two panels for
  // one call to close. A tab of -1 means that none is open.
  page.setProperty("infoShown", true);
  page.hud()->onPlayerChange(0);
  page.ResetInGamePanels();
  EXPECT_FALSE(page.property("infoShown").toBool());
  EXPECT_EQ(page.hud()->discardTab(), -1);

  QSignalSpy swiped(page.swipes(), &SwipeDetector::OnSwipeUp);
  // The y axis points down, so going from 330 to 130 is a stroke of 200 upwards.
  screen.Drag(QPointF(200, 330), QPointF(200, 130));
  EXPECT_EQ(swiped.count(), 1) << "a finger drawn up across the felt";

  QStringList rooms;
  // The handler is in place before the question is asked, so the answer cannot arrive unheard. The
  // size is asserted before front() is used.
  me.session().localPlayer()->target_TestServer.Handle(
      [&](const QStringList& answer) { rooms = answer; });
  page.hud()->TestServer();
  screen.Wait(1);
  ASSERT_EQ(rooms.size(), 1);
  EXPECT_THAT(rooms.front().toStdString(),
              testing::HasSubstr(me.app().currentRoomName.toStdString()));
}

TEST_F(TablePlay, AQuietTableWithASlowConnectionWarnsAndThenOffersAReconnection) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  // Slows the connection without cutting it: the table is still there, but its answers come late
  // enough to be reported.
  me.dialer.SetDelay(1.5);
  const auto& alert = me.scene.Get<AlertPopuphandler>();
  ASSERT_TRUE(screen.WaitUntil([&] { return alert.IsShown(); }, 30));
  EXPECT_EQ(alert.alertMessage(),
            "Check your internet connection. Your internet connection is too poor.");
  screen.Shot("table_poor_connection");
  screen.Click("alertPositive");

  // After more warnings than three, the player may leave or connect again.
  ASSERT_TRUE(screen.WaitFor("confirmNegative", 60));
  EXPECT_EQ(screen.Text("confirmNegative"), "Reconnect");
  EXPECT_FALSE(alert.IsShown());
  screen.Shot("table_poor_connection_offer");
  // The delay is taken away before the new connection, or the warnings would begin again.
  me.dialer.SetDelay(0);
  screen.Click("confirmNegative");
  // The connection is given up; the way back is the player's to take.
  ASSERT_TRUE(screen.WaitUntil([&] { return alert.IsShown(); }, 5));
  EXPECT_EQ(alert.alertMessage(), "Click here for Reconnection to server.");
  EXPECT_TRUE(screen.Shows("reconnectionPanel"));
  screen.Click("alertPositive");
  screen.Wait(10);
  screen.Settle();
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  EXPECT_TRUE(HandMatchesServer());
}

TEST_F(TablePlay, AnEliminatedPlayerBuysBackIntoThePool) {
  // From 90 points the drop carries this player past the limit, while the two rivals at 10 stay
  // well below it, so the match goes on and there is a pool to buy back into.
  ASSERT_NO_FATAL_FAILURE(DropOutOfPoolRound(90, 10));
  screen.Shot("table_six_scores");
  ASSERT_TRUE(screen.WaitFor("rejoinPanel"));
  screen.Settle();
  screen.Shot("table_rejoin");
  screen.Click("rejoinPositive");
  screen.Wait(1.5);
  // The player comes back with the points that the table has set for a return, not with 0.
  EXPECT_EQ(world.state().GetPlayerState(me.id()).totalPoints, world.state().rejoinPoint);
  EXPECT_TRUE(screen.Text("scoreTimer").startsWith("Waiting some player"));
}

TEST_F(TablePlay, TheLastPlayersOfAPoolAreOfferedASplit) {
  // With 70 and 75 points the drops leave these three below the limit, and the other three are out
  // at 101, so the few who remain can share the pot.
  ASSERT_NO_FATAL_FAILURE(DropOutOfPoolRound(70, 75));
  ASSERT_TRUE(screen.WaitFor("splitPanel"));
  screen.Settle();
  screen.Shot("table_split");
  screen.Click("splitPositive");
  screen.Wait(1.5);
  EXPECT_TRUE(world.state().GetPlayerState(me.id()).hasAccept);
  EXPECT_FALSE(screen.Shows("splitPositive"));
}

// A wrong show that ends a Deals match shows the score card of its last deal, with the pot and a
// way to leave, as a Points round does; only then does the match's end send the player away.
TEST_F(TablePlay, AWrongShowThatEndsADealsMatchShowsItsScoreCardFirst) {
  Sit(TableOf(GameMode::DEALRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  // Makes the present deal the last one, so that the match ends with it and no further deal has to
  // be played.
  ServerState().currentDeal = ServerState().dealCount;
  // None of the four groups is a run or a set, which makes the show a wrong one. It is set during
  // the player's turn; the 13 cards become 14 with the pick that follows.
  Rig("AS 3S 5S | 4H 6H 8H | 9C 10D QS | 7D 8C 10C KD");
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  screen.Drag(CardAt(13), screen.Centre("finishSlot"));
  ASSERT_TRUE(screen.WaitFor("declarePanel"));
  screen.Click("declareButton");

  const auto& alert = me.scene.Get<AlertPopuphandler>();
  // Waits for either of the two, so that a message that comes first fails at once and with its
  // text, not after a minute without a reason.
  ASSERT_TRUE(screen.WaitUntil([&] { return page.scoreCard()->IsShown() || alert.IsShown(); }, 60));
  ASSERT_TRUE(page.scoreCard()->IsShown()) << alert.alertMessage().toStdString();
  EXPECT_EQ(screen.FindAll("scoreRow").size(), 2);
  ASSERT_TRUE(screen.WaitUntil([&] { return screen.Shows("leaveButton") || alert.IsShown(); }, 60));
  EXPECT_TRUE(screen.Shows("leaveButton")) << alert.alertMessage().toStdString();
  // The match is over for the table, but the player still counts as in the game until the message
  // below has sent her away.
  EXPECT_TRUE(me.app().isInGame);
  screen.Shot("table_deals_final_score_card");

  ASSERT_TRUE(screen.WaitUntil([&] { return alert.IsShown(); }, 60));
  EXPECT_EQ(alert.alertMessage(), "You have been eliminated from the game.");
  EXPECT_FALSE(me.app().isInGame);
}

// The drop that puts Asha past the pool's limit ends the match: its score card gives the winner
// the pot, and stays, with a way to leave, as long as a Deals match's last one before she is sent
// away.
TEST_F(TablePlay, TheScoreCardThatEndsAPoolMatchStaysAndGivesTheWinnerThePot) {
  Sit(TableOf(GameMode::POOLRUMMY, 2, 50));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  // At 95 the points of the drop are enough to pass the limit, and with two seats that leaves a
  // single player, the winner.
  ServerState().FindSeat(me.id())->totalPoints = 95;
  screen.Click("dropButton");
  screen.Settle();
  screen.Click("confirmPositive");

  const auto& alert = me.scene.Get<AlertPopuphandler>();
  ASSERT_TRUE(screen.WaitUntil([&] { return page.scoreCard()->IsShown() || alert.IsShown(); }, 60));
  ASSERT_TRUE(page.scoreCard()->IsShown()) << alert.alertMessage().toStdString();
  const double shown_at = world.clock.Now();
  QStringList amounts;
  // Reads the rows from the card's data in their order. The expected text has the winner first
  // with the whole pot and the loser after it with 0.
  for (const QVariant& row : page.scoreCard()->property("rows").toList()) {
    const auto score = row.value<PlayerScore>();
    amounts << (score.winner ? "won " : "") + score.amount;
  }
  EXPECT_EQ(amounts.join(" | "), "won " + GetAmountAbreviation(world.state().totalPot) + " | " +
                                     GetAmountAbreviation(0));
  ASSERT_TRUE(screen.WaitUntil([&] { return screen.Shows("leaveButton") || alert.IsShown(); }, 60));
  EXPECT_TRUE(screen.Shows("leaveButton")) << alert.alertMessage().toStdString();

  ASSERT_TRUE(screen.WaitUntil([&] { return alert.IsShown(); }, 60));
  EXPECT_EQ(alert.alertMessage(), "You have been eliminated from the game.");
  // Measured on the world's clock, from the moment the score card was seen to the message.
  EXPECT_GE(world.clock.Now() - shown_at, 10);
}

TEST_F(TablePlay, ARivalWhoseConnectionIsCutIsShownOfflineUntilTheyReturn) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  // The phone added last is the rival's, as Sit has added one here.
  Phone& rival = world.phones.back();
  rival.dialer.Cut();
  rival.dialer.SetReachable(false);
  // The text is asked for only while the label shows; no label counts as an empty status, which is
  // what the last check waits for.
  const auto status = [&] {
    return screen.Shows("seat3/seatStatus") ? screen.Text("seat3/seatStatus") : QString();
  };
  ASSERT_TRUE(screen.WaitUntil([&] { return status() == "OFFLINE"; }, 60));
  screen.Shot("table_rival_offline");

  rival.dialer.SetReachable(true);
  rival.session().Reconnect();
  EXPECT_TRUE(screen.WaitUntil([&] { return status().isEmpty(); }, 60));
}

TEST_F(TablePlay, AWaitingPlayerSeesThePilesOfTheRoundWithoutAHand) {
  Sit(TableOf(GameMode::POINTRUMMY, 6), 2);
  ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
  ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
  screen.Click(CardAt(0));
  screen.Click("discardButton");
  screen.Wait(1);

  // As if Asha had come in after the deal: she waits for the next round, holding nothing.
  GameState& state = ServerState();
  // A copy, because erasing the seat from the list would leave a reference to it dangling.
  PlayerState waiting = *state.FindSeat(me.id());
  waiting.ResetState(/*newMatch=*/true);
  // The player moves from one list to the other and must be in just one of them; still listed
  // among the players, she would count as part of the round.
  std::erase_if(state.players, [&](const PlayerState& seat) { return seat.Id() == me.id(); });
  state.waitingPlayers.push_back(waiting);
  int relaid = 0;
  // Counts how often the hand is laid out anew. Once is allowed, to clear it; more would mean that
  // each publication lays out an empty hand again.
  QObject::connect(&hand, &HandCardManager::Replacing, [&relaid] { ++relaid; });

  // The rivals' turns publish the table again and again.
  for (int turn = 0; turn < 3; ++turn) {
    RivalsPlay();
    screen.Wait(4);
  }
  EXPECT_EQ(hand.GetCardCountInHandCards(), 0);
  EXPECT_LE(relaid, 1);
  EXPECT_TRUE(screen.Shows("closedDeck"));
  EXPECT_TRUE(page.board()->piles()->GetTopCard().HasFaceOf(world.state().GetOpenCard()));
  EXPECT_FALSE(screen.Shows("discardButton"));
  screen.Shot("table_waiting");
}

TEST_F(TablePlay, RandomDragsAndTapsNeverLoseOrDoubleACard) {
  Sit(TableOf(GameMode::POINTRUMMY, 2));
  // A fixed seed repeats the same moves in each run, so a failure can be reproduced.
  engine::SeededRandom chance(7);
  // The count is read at each call, as the hand shrinks from 14 to 13 during the steps and a
  // position beyond its end would name no card.
  const auto any_card = [&] { return CardAt(chance.Range(0, hand.GetCardCountInHandCards())); };
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_NO_FATAL_FAILURE(AwaitMyTurn());
    ASSERT_NO_FATAL_FAILURE(Pick("closedDeck"));
    for (int step = 0; step < 12; ++step) {
      // Of the twelve steps only the ninth aims at the open pile and throws a card. The first
      // eight thus work on a hand of 14 and the last three on 13 cards, out of turn.
      screen.Drag(any_card(), step == 8 ? screen.Centre("openPile") : any_card());
      screen.Click(any_card());
      screen.Click(any_card());
      screen.Click(screen.Centre("groupButton"));
      screen.Wait(0.5);
      // Tested after each step and not at the end, so that the message shows the groups right
      // after the move that lost or doubled a card.
      ASSERT_TRUE(HandMatchesServer()) << Names(hand.GroupsOnScreen()).toStdString();
      ASSERT_LE(hand.arrangement().GroupCount(), 5);
    }
  }
}

}  // namespace
}  // namespace rummy::test
