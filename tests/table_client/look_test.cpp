// The full table, as crowded as it gets, at the common screen sizes: nothing may overlap or be cut.
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickView>

#include "bots/computer_players.h"
#include "foundation/window/game_window.h"
#include "support/cards.h"
#include "support/screen.h"
#include "support/world.h"
#include "table_client/social/emoji_handler.h"
#include "table_client/table_client.h"

namespace rummy::test {
namespace {

// Long names on purpose: a short one could never show a seat's name being cut or running into its
// neighbour.
const QStringList kBotNames = {"Venkataraghavan Iyer", "Lakshminarayanan S", "Bhagyalakshmi Menon",
                               "Subrahmanyam Rao", "Chandrasekharan K"};

// The operator's script hands out long names and different pictures.
BotScript LongNamedBots() {
  // Answers at once with JSON made from the number of players already seated, so successive
  // requests at a filling table get different ids, names and pictures. With 1 seated the reply is
  // "bot 1", the second name and picture 3; with 5 seated the remainder is 0, which gives the
  // first name, and picture 11.
  return [](double, const QString&, const QStringList& seated, auto reply) {
    const int number = static_cast<int>(seated.size());
    reply(QString(R"({"code":200,"status":{"player_backend_id":"bot %1","player_name":"%2",)"
                  R"("avatar_id":"%3"}})")
              .arg(number)
              .arg(kBotNames.value(number % kBotNames.size()))
              .arg(number * 2 + 1));
  };
}

// Maps through every parent's position and scale, so boxes of items from different parts of the
// tree can be compared with each other and with the window. A rotated item yields its bounding
// rectangle.
QRectF SceneRect(const QQuickItem& item) {
  return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// Seats one real phone at a table that computer players fill, and measures what its window shows.
// The members below are built in their order before the constructor's body runs, so the world and
// the phone exist by then; the tests call Enter themselves.
class TableLook : public testing::Test {
 protected:
  TableLook() {
    // A seat shows the name that the services hold, as long as they allow.
    world.services.domain().accounts.SetDisplayName(me.id(), "Ashwathnarayanan Krishnan");
    // Connected before any test enters a table, because the signal comes when the room opens; a
    // later connection would miss the room and leave its other seats empty.
    QObject::connect(&world.rooms(), &TableRoomManager::RoomOpened, [](TableRoomInfo& room) {
      AddComputerPlayers(room.gameManager, LongNamedBots());
    });
  }

  // Every visible item of these names, where the window shows it.
  std::vector<std::pair<QString, QRectF>> Boxes(const QStringList& names) {
    // A name that is not found adds nothing and a name found twice adds two entries, so callers
    // check the count wherever an empty list would let their test pass unnoticed.
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const QString& name : names) {
      for (const QQuickItem* item : screen.FindAll(name)) {
        // This is the item's own opacity, not that of its parents, so an item inside a faded panel
        // still counts.
        if (item->width() > 0 && item->opacity() > 0) boxes.emplace_back(name, SceneRect(*item));
      }
    }
    return boxes;
  }

  // Gathers the boxes in three sets, the seats, the hand's row and the middle, and compares them
  // pair by pair. Call it only while the player holds a picked card, as the card count below
  // expects one more than kCardCount.
  void ExpectNothingOverlapsOrIsCut(const QSize& size) {
    const std::string at = " at " + std::to_string(size.width());
    const QRectF window(QPointF(), QSizeF(screen_window.view().size()));
    std::vector<std::vector<std::pair<QString, QRectF>>> seats;
    // The boxes are kept seat by seat, since a seat's name, picture and score belong together and
    // are not compared with each other, only with other seats and the rest of the table.
    for (int seat = 0; seat < kMaxSeats; ++seat) {
      const QString prefix = QString("seat%1/").arg(seat);
      seats.push_back(Boxes({prefix + "seatName", prefix + "seatPicture", prefix + "seatScore"}));
    }
    const auto hand = Boxes({"groupLabel0", "groupLabel1", "groupLabel2", "groupLabel3",
                             "groupLabel4", "dropButton", "sortButton", "groupButton",
                             "discardButton", "finishButton", "myPoints"});
    const auto middle = Boxes({"closedDeck", "openPile", "finishSlot", "tableNotice", "exitButton",
                               "switchTableButton", "discardsButton", "chatButton", "infoButton"});
    std::vector<std::pair<QString, QRectF>> all = hand;
    all.insert(all.end(), middle.begin(), middle.end());
    for (const auto& seat : seats) all.insert(all.end(), seat.begin(), seat.end());
    // Missing items leave no box, and the checks below would pass on an empty list. The sum is 27:
    // two boxes for each of six seats, the nine of the middle and six of the hand.
    EXPECT_GE(all.size(), 6 * 2 + 9 + 6u);
    for (const auto& [name, box] : all) {
      EXPECT_TRUE(window.contains(box)) << name.toStdString() << " is cut" << at;
    }

    // Boxes that only share an edge do not intersect for QRectF, so items may touch. The address
    // test skips an entry met with itself, which can happen only when the same list is passed
    // twice.
    const auto expect_apart = [&](const auto& one, const auto& other) {
      for (const auto& [name, box] : one) {
        for (const auto& [other_name, other_box] : other) {
          if (&name == &other_name) continue;
          EXPECT_FALSE(box.intersects(other_box))
              << name.toStdString() << " overlaps " << other_name.toStdString() << at;
        }
      }
    };
    // Starting b after a takes each pair of seats once: six seats make 15 pairs.
    for (std::size_t a = 0; a < seats.size(); ++a) {
      for (std::size_t b = a + 1; b < seats.size(); ++b) expect_apart(seats[a], seats[b]);
      expect_apart(seats[a], hand);
      expect_apart(seats[a], middle);
    }
    // Each item of the hand is compared with those after it, so every pair is met once and nothing
    // with itself. For the last item the rest is empty and the call checks nothing.
    for (std::size_t a = 0; a < hand.size(); ++a) {
      expect_apart(std::vector{hand[a]}, std::vector(hand.begin() + a + 1, hand.end()));
    }
    // The cut joker lies half under the closed deck, clear of the pot's amount.
    const auto pot = Boxes({"pot"});
    // Without this count, a pot that is not shown would pass the next check.
    EXPECT_EQ(pot.size(), 1u) << at;
    expect_apart(pot, Boxes({"cutJoker"}));

    // A group's label covers no card of the hand, and shows the whole of its text.
    QStringList card_names;
    // The bound is included because the picked card has a name too: the names run from handCard0
    // to the one numbered kCardCount.
    for (int card = 0; card <= kCardCount; ++card) card_names << QString("handCard%1").arg(card);
    const auto cards = Boxes(card_names);
    EXPECT_EQ(cards.size(), kCardCount + 1u);
    QStringList labels;
    for (int group = 0; group < 5; ++group) labels << QString("groupLabel%1").arg(group);
    expect_apart(Boxes(labels), cards);
    expect_apart(Boxes(labels), middle);
    for (const QString& label : labels) {
      // Looks at the label's direct children. A child without a "truncated" property gives an
      // invalid value, which reads as false, so only a text that was shortened fails here.
      for (const QQuickItem* pill : screen.FindAll(label)) {
        for (const QQuickItem* text : pill->childItems()) {
          EXPECT_FALSE(text->property("truncated").toBool()) << label.toStdString() << at;
        }
      }
    }
  }

  // The order matters: the phone comes from the world, the page from the phone's scene, and the
  // hand from the page's board. They are destroyed in reverse, so the world outlives what refers
  // to it.
  World world;
  Phone& me = world.AddPhone("Asha");
  RummyGameUIHandler& page = AddTableClient(me.scene);
  HandCardManager& hand = *page.board()->hand();
  Screen screen{me.scene, world.clock};
  GameWindow& screen_window = me.scene.Get<GameWindow>();
};

TEST_F(TableLook, AFullCashTableWithComputerPlayersFitsEveryScreen) {
  me.Enter(TableOf(GameMode::POINTRUMMY, 6, 1, CashType::CASH));
  // The computer players take their turns by themselves; the test only waits until the turn comes
  // round to this phone.
  ASSERT_TRUE(screen.WaitUntil([&] { return page.board()->controls()->CanPick(); }, 300));
  screen.Wait(2.5);
  screen.Click("closedDeck");
  screen.Wait(1.5);
  ASSERT_EQ(hand.GetCardCountInHandCards(), 14);
  // Each pass carries the first card past the right edge of the last one, at 1.4 of its width, to
  // open a new group there. The cards are looked up again every time, as the drag has changed
  // their order.
  while (hand.arrangement().GroupCount() < 5) {
    const auto cards = hand.arrangement().Cards();
    const QQuickItem* first = screen.Find(QString("handCard%1").arg(cards.front()));
    const QQuickItem* last = screen.Find(QString("handCard%1").arg(cards.back()));
    ASSERT_TRUE(first && last);
    screen.Drag(Screen::PointOf(*first, 0.3, 0.4), Screen::PointOf(*last, 1.4, 0.4));
    screen.Wait(0.5);
  }
  ASSERT_EQ(hand.arrangement().GroupCount(), 5);
  // The row takes half a second to settle after a card is let go and the labels appear 2 s later,
  // so they can be measured only now.
  screen.Wait(2.5);
  EXPECT_TRUE(screen.Shows("groupLabel2"));

  EXPECT_EQ(screen.FindAll("seatName").size(), 6);
  // Every seat but mine holds a computer player, and at a cash table each carries the mark.
  EXPECT_EQ(screen.FindAll("botMark").size(), 5);

  // The first size is about 2.17 to 1, the other two are both 16 to 9 at different scales, so the
  // layout is tried at two shapes and at a small size. The differing widths also keep the
  // pictures' names apart.
  for (const QSize size : {QSize(2340, 1080), QSize(1920, 1080), QSize(1280, 720)}) {
    // The window as a maximised one would be, with the stage letterboxed in it.
    screen_window.view().resize(size);
    // The items are laid out in the root while the window's rectangle is read from the view, so
    // both need the same size for the comparison to mean anything.
    screen_window.view().rootObject()->setSize(size);
    screen.Wait(0.2);
    screen.Shot(QString("look_table_%1").arg(size.width()));
    ExpectNothingOverlapsOrIsCut(size);
  }

  // The computer players' rows of the score card carry the mark too.
  screen_window.Open(QSize(2340, 1080));
  // Sorting makes other groups with other labels, so the layout is measured a second time after
  // the row has settled.
  screen.Click("sortButton");
  screen.Wait(2.5);
  screen.Shot("look_table_sorted");
  ExpectNothingOverlapsOrIsCut(QSize(2340, 1080));
  screen.Click(Screen::PointOf(
      *screen.Find("handCard" + QString::number(hand.arrangement().Cards().back())), 0.5, 0.4));
  // The other groups keep their labels' text, without its ground, while a card is selected.
  screen.Shot("look_table_selected");
  // The picked card has to be thrown first; the drop is then made at the start of the next turn,
  // before a pick.
  screen.Click("discardButton");
  ASSERT_TRUE(screen.WaitUntil([&] { return page.board()->controls()->CanPick(); }, 300));
  screen.Click("dropButton");
  screen.Settle();
  screen.Click("confirmPositive");
  // The limit is far longer than elsewhere because the five computer players play the round to its
  // end after this player has dropped.
  ASSERT_TRUE(screen.WaitFor("scoreCard", 900));
  EXPECT_TRUE(screen.WaitUntil([&] { return screen.Text("scoreTimer").startsWith("New game"); }));
  screen.Shot("look_score_card");
  EXPECT_EQ(screen.FindAll("scoreRow").size(), 6);
  EXPECT_EQ(screen.FindAll("scoreRow/botMark").size(), 5);
}

TEST_F(TableLook, TheInformationDescribesTheTableAndHowItIsPlayed) {
  // The last argument is the pool's limit, and the rules checked further down must name the same
  // 201.
  me.Enter(TableOf(GameMode::POOLRUMMY, 6, 50, CashType::CASH, 201));
  ASSERT_TRUE(screen.WaitFor("infoButton", 60));
  screen.Settle();
  screen.Click("infoButton");
  ASSERT_TRUE(screen.WaitFor("gameInfo"));
  screen.Settle();
  screen.Shot("look_game_info");
  screen.Click("rulesButton");
  ASSERT_TRUE(screen.WaitFor("rulesPanel"));
  screen.Settle();
  screen.Shot("look_rules");
  // The details are a flat list of labels and values. Joined with bars, the text matches only if
  // the value follows directly after its label.
  EXPECT_THAT(page.hud()->property("gameInfo").toStringList().join('|').toStdString(),
              testing::HasSubstr("|Current Round|Round 1"));
  EXPECT_THAT(page.hud()->property("rules").toStringList().join(' ').toStdString(),
              testing::AllOf(testing::HasSubstr("reaches 201 points"),
                             testing::HasSubstr("for 20 points")));

  // The back key closes the rules first, then the details, and only then asks about leaving.
  screen.Back();
  EXPECT_FALSE(screen.Shows("rulesPanel"));
  EXPECT_TRUE(screen.Shows("gameInfo"));
  screen.Back();
  EXPECT_FALSE(screen.Shows("gameInfo"));
  EXPECT_FALSE(screen.Shows("confirmDialog"));

  // A switch needs a seat at another table.
  screen.Click("switchTableButton");
  screen.Wait(1);
  EXPECT_EQ(me.AlertText(), "Previous game not found");
}

TEST_F(TableLook, EachEmojiDoesItsTrickAndGoes) {
  me.Enter(TableOf(GameMode::POINTRUMMY, 6, 1, CashType::CASH));
  // The room list is tested first, so that the table's state is asked for only once a room is
  // open.
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return !world.rooms().roomList().empty() && world.state().players.size() == 6; }, 120));
  screen.Wait(1);
  QStringList others;
  for (const PlayerState& seat : world.state().players) {
    if (seat.Id() != me.id()) others << seat.Id();
  }
  const QStringList kinds = TableTalk::EmojiLibrary();
  // Feeds the talk the messages as if they had arrived from this player, going round the five
  // other seats: index 7 is thrown at others[2].
  for (int index = 0; index < kinds.size(); ++index) {
    page.talk()->Receive(me.id(), "/throw " + kinds[index] + ' ' + others[index % others.size()]);
  }
  // At 1.6 s the flight of 1 s is over and the stay of 2 s is not, so every emoji has landed and
  // is still there.
  screen.Wait(1.6);
  screen.Shot("look_emoji");
  EXPECT_EQ(screen.FindAll("thrownEmoji").size(), kinds.size());
  // The trick each kind plays where it lands; the missile and the flower pot play none.
  const QMap<QString, QString> tricks = {
      {"balloon", "BallonGiftAnim"}, {"beer", "BeerGiftAnim"}, {"coconut", "CoconutGiftanim"},
      {"hand_bell", "HandBell"},     {"tea", "Tea"},           {"slipper", "Slipper_main"},
      {"egg", "Egg_main"},           {"tomato", "Egg_main"},   {"alarm", "Alarm_Main"},
      {"rocket", "Rocket_Main"},     {"missile", ""},          {"flower_pot", ""}};
  for (QQuickItem* thrown : screen.FindAll("thrownEmoji")) {
    const QString kind = thrown->property("kind").toString();
    const auto* handler = thrown->findChild<EmojiHandler*>();
    ASSERT_TRUE(handler) << kind.toStdString();
    const QObject* trick = handler->currentEmoji();
    if (kind == "gun") {
      EXPECT_TRUE(trick && trick->property("running").toBool());
    } else {
      // No running trick reads as an empty name, which is what the map gives for the two kinds
      // without one. A kind that the map lacks becomes "?" and fails, so a new kind must be added
      // to the map.
      EXPECT_EQ(trick ? trick->objectName() : "", tricks.value(kind, "?")) << kind.toStdString();
    }
  }
  // Each stays 2 s after its flight of 1 s; only the gun shakes 3 s longer.
  screen.Wait(1.6);
  // Now 3.2 s after the throw: the others went at 3 s, and the gun stays until 6 s. The next wait
  // reaches 6.2 s.
  EXPECT_EQ(screen.FindAll("thrownEmoji").size(), 1);
  screen.Wait(3);
  EXPECT_TRUE(screen.FindAll("thrownEmoji").isEmpty());
}

TEST_F(TableLook, ARoundAgainstAComputerPlayerEndsInTheScoreCardAndTheNextRound) {
  me.Enter(TableOf(GameMode::POINTRUMMY, 2, 1, CashType::CASH));
  const auto my_turn = [&] { return page.board()->controls()->CanPick(); };
  ASSERT_TRUE(screen.WaitUntil(my_turn, 300));
  screen.Wait(2.5);
  EXPECT_EQ(screen.FindAll("botMark").size(), 1);

  // Changes the table's own record, as no move of the player could bring a chosen hand. The groups
  // hold 3, 3, 3 and 4 cards, 13 in all, and the wait after it lets them reach the phone.
  auto& seat = *const_cast<GameState&>(world.state()).FindSeat(me.id());
  seat.SetGroups(Groups("AS 2S 3S | 4H 5H 6H | 9C 9D 9S | 7D 8D 9D 10D"));
  screen.Wait(3);
  ASSERT_EQ(hand.GetCardCountInHandCards(), 13);
  screen.Click("closedDeck");
  screen.Wait(1.5);
  ASSERT_EQ(hand.GetCardCountInHandCards(), 14);
  // The picked card lies at the end of the row. Finishing with it leaves the 13 chosen cards in
  // their groups, which makes the show a winning one.
  const CardId last = hand.arrangement().Cards().back();
  screen.Drag(Screen::PointOf(*screen.Find(QString("handCard%1").arg(last)), 0.5, 0.4),
              screen.Centre("finishSlot"));
  ASSERT_TRUE(screen.WaitFor("declareButton"));
  screen.Click("declareButton");

  // The computer player lays its cards down by itself.
  ASSERT_TRUE(screen.WaitFor("scoreCard", 60));
  // Its hand, which the phone holds now, slides up on a panel of its own until the result ends.
  ASSERT_TRUE(screen.WaitFor("botCardsButton"));
  // The opponent's cards can be seen only during the result, so a test that came too late should
  // stop here and not at the panel.
  ASSERT_EQ(page.link().screen().table.phase(), TablePhase::Result);
  screen.Click("botCardsButton");
  screen.Wait(1.2);
  screen.Shot("look_bot_cards");
  EXPECT_EQ(screen.FindAll("botHand").size(), 1);
  EXPECT_EQ(screen.FindAll("botHand/botCard").size(), 13);
  screen.Click("botCardsClose");
  screen.Wait(1.2);
  EXPECT_FALSE(screen.Shows("botCardsPanel"));
  ASSERT_TRUE(screen.WaitUntil([&] { return screen.Text("scoreTimer").startsWith("New game"); }));
  screen.Shot("look_bot_score_card");
  const QList<QQuickItem*> rows = screen.FindAll("scoreRow");
  ASSERT_EQ(rows.size(), 2);
  // The winner's row comes first, and it is mine.
  QStringList statuses;
  for (const QQuickItem* status : screen.FindAll("scoreRow/scoreStatus")) {
    statuses << status->property("text").toString();
  }
  EXPECT_EQ(statuses, QStringList({"Winner", "Lost"}));
  const QList<QQuickItem*> marks = screen.FindAll("scoreRow/botMark");
  ASSERT_EQ(marks.size(), 1);
  // The mark must sit inside the second row, the loser's; counting one mark alone would not tell
  // whose row carries it.
  EXPECT_TRUE(rows[1]->isAncestorOf(marks[0]));

  ASSERT_TRUE(
      screen.WaitUntil([&] { return world.state().currentState == TablePhase::Turns; }, 60));
  // The table is already in its turns before the phone has dealt the new cards on screen, so the
  // hand is awaited separately.
  ASSERT_TRUE(screen.WaitUntil([&] { return hand.GetCardCountInHandCards() == 13; }, 30));
  screen.Wait(3);
  const CardList held = world.state().GetPlayerState(me.id()).Hand();
  EXPECT_TRUE(ArrangeLike(hand.GetDeclareDeckCards(), held).has_value());
}

TEST_F(TableLook, TheChatSlidesDownWithWhatIsSaidAndTheBackKeyPutsItAway) {
  me.Enter(TableOf(GameMode::POINTRUMMY, 6));
  ASSERT_TRUE(screen.WaitUntil(
      [&] { return !world.rooms().roomList().empty() && world.state().Occupied() == 6; }, 120));
  screen.Settle();
  // Practice chips do not say who is a computer player.
  EXPECT_EQ(screen.FindAll("seatName").size(), 6);
  EXPECT_TRUE(screen.FindAll("botMark").isEmpty());
  ASSERT_TRUE(screen.WaitUntil([&] { return page.board()->controls()->CanPick(); }, 300));
  screen.Click("chatButton");
  screen.Wait(0.6);
  EXPECT_TRUE(screen.Shows("chatPanel"));
  screen.Type("chatField", "Shall we play another round after this one?");
  screen.Click("sendChat");
  screen.Wait(1);
  // The name in front of the message is the long one set in the constructor, cut to its first ten
  // letters and three dots.
  EXPECT_EQ(page.talk()->property("lines").toStringList().value(0),
            "Ashwathnar...: Shall we play another round after this one?");
  // Walks the whole tree under an item, as the rows may lie at any depth. It is a std::function
  // because a lambda kept in an auto variable cannot call itself by name.
  std::function<QStringList(QQuickItem*)> shown_rows = [&](QQuickItem* item) {
    QStringList texts;
    if (qobject_cast<ChatListItemRow*>(item) && item->isVisible()) {
      texts << item->childItems().value(0)->property("text").toString();
    }
    for (QQuickItem* child : item->childItems()) texts << shown_rows(child);
    return texts;
  };
  EXPECT_EQ(shown_rows(screen.Find("chatPanel")),
            QStringList{"Ashwathnar...: Shall we play another round after this one?"});

  // The hand's buttons stay in reach, and one's own words show clear of the hand.
  QStringList cards;
  for (const CardId card : hand.arrangement().Cards()) cards << QString("handCard%1").arg(card);
  for (const QSize size : {QSize(2340, 1080), QSize(1920, 1080), QSize(1280, 720)}) {
    const std::string at = " at " + std::to_string(size.width());
    screen_window.view().resize(size);
    screen_window.view().rootObject()->setSize(size);
    screen.Wait(0.2);
    screen.Shot(QString("look_chat_%1").arg(size.width()));
    const auto panel = Boxes({"chatPanel"});
    const auto bubble = Boxes({"myChatBubble"});
    // Both lists are indexed below, so exactly one box must be there before the loops run.
    ASSERT_EQ(panel.size(), 1u);
    ASSERT_EQ(bubble.size(), 1u) << at;
    for (const auto& [name, box] :
         Boxes({"dropButton", "groupButton", "discardButton", "finishButton"})) {
      EXPECT_FALSE(box.intersects(panel[0].second)) << name.toStdString() << " is covered" << at;
    }
    for (const auto& [name, box] : Boxes(cards + QStringList{"tableNotice", "seat0/seatName"})) {
      EXPECT_FALSE(box.intersects(bubble[0].second)) << name.toStdString() << " hides it" << at;
    }
  }
  screen_window.Open(QSize(2340, 1080));
  screen.Wait(0.2);

  // The back key must close the chat alone; the question about leaving would mean that the same
  // press went on to the table.
  screen.Back();
  screen.Wait(0.6);
  EXPECT_FALSE(screen.Shows("chatPanel"));
  EXPECT_FALSE(screen.Shows("confirmDialog"));
}

}  // namespace
}  // namespace rummy::test
