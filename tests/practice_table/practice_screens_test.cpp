// The practice app on screen, against the local services and a computer player.

#include <gmock/gmock.h>

#include <QQuickView>

#include "foundation/device_services/user_device_info.h"
#include "foundation/log/logger_utils.h"
#include "foundation/sound_player.h"
#include "foundation/window/game_window.h"
#include "platform/http/memory_web.h"
#include "platform/net/memory_link.h"
#include "practice_table/app/practice_app.h"
#include "practice_table/app/practice_controller.h"
#include "practice_table/app/practice_menu.h"
#include "practice_table/app/practice_table_page.h"
#include "services/rooms/room_service.h"
#include "support/fake_device.h"
#include "support/printers.h"
#include "support/screen.h"
#include "support/test_services.h"
#include "table_client/cards/card_face.h"

namespace rummy::practice {
namespace {

struct PracticeScreens : testing::Test {
  PracticeScreens() {
    rooms_scene.Start();
    Open();
  }
  // The app, started afresh on the same device.
  void Open() {
    // The screen was made on the scene and has to go before it. The scene is then built anew,
    // assembled and started, in that order.
    screen.reset();
    scene.reset();
    scene.emplace(clock, random);
    AssemblePractice(*scene, device, client, dialer, {}, {});
    screen.emplace(*scene, clock);
    scene->Start();
    screen->Wait(1);
    screen->Settle();
  }

  // Settling lets the page come to rest before anything is read. Tests that look at the moment
  // right after a press use screen->Click instead.
  void Tap(const QString& name) {
    screen->Click(name);
    screen->Settle();
  }
  // Empty fields sign in as this device's guest.
  void SignInAsGuest() {
    // The page that follows is left to the caller to check, as it may be the menu or, for a player
    // whose seat is still kept, the table.
    Tap("signInButton");
    screen->Wait(1.5);
    screen->Settle();
  }
  PracticeTable& table() { return scene->Get<PracticeTable>(); }
  // What the local player's seat says.
  QString page_status() { return scene->Get<PracticeTablePage>().board()->seats()[0].status(); }
  // Counts the cards that the page draws. The hand in the table's state, MySeat()->Hand(), is a
  // separate count, and the two differ while a show awaits its answer.
  int CardsInHand() {
    return scene->Get<PracticeTablePage>().board()->hand()->GetCardCountInHandCards();
  }
  // The first card of the hand, as the player sees it.
  void SelectACard() {
    // Ids are tried from 0 up, and cards that are hidden or fully transparent are passed over.
    // Finding none is recorded as a failure without ending the test, because a helper cannot
    // return from its caller.
    for (int id = 0; id < 20; ++id) {
      const QString name = QString("handCard%1").arg(id);
      QQuickItem* card = screen->Find(name);
      if (card && card->isVisible() && card->opacity() > 0) return Tap(name);
    }
    ADD_FAILURE() << "no card to select";
  }

  // Members are built in this order and destroyed in reverse. The clock comes first because the
  // services, the links and both scenes use it; the app's scene and screen come last, so they are
  // gone before anything that they refer to.
  engine::VirtualScheduler clock;
  // A fixed seed gives each run the same sequence of random numbers. The rooms draw from a
  // generator of their own, so their draws do not shift the app's.
  engine::SeededRandom random{4};
  http::MemoryWeb web{clock};
  http::MemoryClient client{web};
  test::TestServices services{clock, web};
  net::MemoryListener listener{clock};
  engine::SeededRandom rooms_random{5};
  engine::Scene rooms_scene{clock, rooms_random};
  // The room service turns a token into a player by asking the account services, and for the
  // RoomService purpose alone. A player can thus enter a room just with a token that those
  // services issued.
  services::RoomService& room_service =
      rooms_scene.Add<services::RoomService>(listener, [this](const QString& token) {
        return services.domain().tokens.Subject(services::TokenPurpose::RoomService, token);
      });
  net::MemoryDialer dialer{listener};
  device::FakeDevice device;
  // Optional, so that Open can destroy the running app and build another in the same place.
  std::optional<engine::Scene> scene;
  std::optional<test::Screen> screen;
};

// One unbroken session from registration to the start of a second game. The steps depend on each
// other: each wait brings the table to the phase that the next checks read, so a step moved or
// left out shifts all that follow.
TEST_F(PracticeScreens, ANewPlayerRegistersAndPlaysAgainstTheComputerPlayer) {
  ASSERT_TRUE(screen->WaitFor("practiceLogin"));
  screen->Shot("practice_sign_in");
  Tap("registerLink");
  screen->Type("newUserNameField", "Meera");
  screen->Type("newPasswordField", "secret6");
  screen->Type("newEmailField", "meera@example.com");
  screen->Type("phoneField", "9876501234");
  screen->Shot("practice_register");
  Tap("registerButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu"));
  EXPECT_EQ(screen->Text("playerName"), "Meera");
  screen->Shot("practice_menu");

  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  screen->Settle();
  EXPECT_EQ(screen->Text("tableNotice"), "Waiting for players to join");
  screen->Shot("practice_waiting");

  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kCountdown; }, 20));
  screen->Settle();
  EXPECT_THAT(screen->Text("tableNotice").toStdString(), testing::StartsWith("Game starts in"));
  screen->Shot("practice_countdown");

  // The toss counts down to one, and the deal names the cut joker once it is turned up.
  std::vector<QString> notices;
  // Polls until the notice contains the text, and keeps each change of notice on the way. The list
  // is shared by the three waits below, so it covers the toss and the deal without a break.
  const auto notice_becomes = [&](const QString& text) {
    return screen->WaitUntil(
        [&] {
          screen->Settle();
          const QString notice = screen->Text("tableNotice");
          if (notices.empty() || notices.back() != notice) notices.push_back(notice);
          return notice.contains(text);
        },
        30);
  };
  EXPECT_TRUE(notice_becomes(" Won the toss. Wait till 1 sec."));
  EXPECT_TRUE(notice_becomes("DEALING CARDS"));
  EXPECT_TRUE(notice_becomes("DEALING JOKER WILDCARD"));
  // Looks back over the collected notices, since a count that reached zero might have shown for a
  // moment between two waits.
  EXPECT_FALSE(std::ranges::any_of(
      notices, [](const QString& notice) { return notice.contains("Wait till 0 sec."); }));

  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTurns; }, 60));
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 40));
  screen->Settle();
  EXPECT_EQ(screen->Text("tableNotice"), "Your Turn Pick A Card");
  EXPECT_EQ(CardsInHand(), 13);
  screen->Shot("practice_my_turn");

  Tap("closedDeck");
  // The pick is complete once the state says so, not when the pile is tapped. The hand then holds
  // 13 + 1 = 14 cards.
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().isTakeCard; }, 5));
  screen->Settle();
  EXPECT_EQ(CardsInHand(), 14);
  SelectACard();
  screen->Shot("practice_picked");
  Tap("discardButton");
  ASSERT_TRUE(screen->WaitUntil([&] { return !table().IsMyTurn(); }, 5));
  screen->Settle();
  // Read from the table's state and not from the drawn cards: 14 less the discard makes 13.
  EXPECT_EQ(table().MySeat()->Hand().size(), 13u);
  screen->Shot("practice_after_discard");

  Tap("chatButton");
  EXPECT_EQ(screen->Text("charactersLeft"), "70");
  EXPECT_DOUBLE_EQ(screen->Property("sendChat", "opacity").toDouble(), 0.5) << "nothing to send";
  // Of the 75 letters 70 are kept, which leaves 0 to type. The next text replaces them and does
  // not add to them: its 10 characters leave 70 - 10 = 60.
  screen->Type("chatField", QString(75, 'a'));
  EXPECT_EQ(screen->Text("chatField").size(), 70) << "no more than the limit";
  EXPECT_EQ(screen->Text("charactersLeft"), "0");
  screen->Type("chatField", "Good luck!");
  EXPECT_EQ(screen->Text("charactersLeft"), "60");
  EXPECT_DOUBLE_EQ(screen->Property("sendChat", "opacity").toDouble(), 1);
  Tap("sendChat");
  screen->Wait(0.5);
  screen->Settle();
  EXPECT_TRUE(screen->Shows("myChatBubble"));
  screen->Shot("practice_chat");
  Tap("closeChat");

  // Left alone, the player's turns time out, and the second drops the seat.
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kResult; }, 240));
  ASSERT_TRUE(screen->WaitFor("scoreCard", 10));
  screen->Settle();
  // The seat has already played a turn in this game, so its drop counts as a middle one and not as
  // a first one.
  EXPECT_EQ(table().MySeat()->currentState, kMiddleDrop);
  screen->Shot("practice_result");
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kCountdown; }, 30))
      << "the table starts again";
}

}  // namespace
}  // namespace rummy::practice

namespace rummy::practice {
namespace {

// A sign-in that the account service refuses, or that it never answers, says why.
TEST_F(PracticeScreens, ASignInThatFailsSaysWhy) {
  ASSERT_TRUE(screen->WaitFor("practiceLogin"));
  screen->Type("userNameField", "nobody@example.com");
  screen->Type("passwordField", "wrong-password");
  Tap("signInButton");
  ASSERT_TRUE(screen->WaitUntil([&] { return screen->Shows("fullScreenNoti"); }, 5));
  EXPECT_EQ(screen->Text("fullScreenNoti"), "Invalid username or password");
  EXPECT_TRUE(screen->Shows("practiceLogin"));
  screen->Shot("practice_sign_in_refused");
  // The first notice has to be gone before the next attempt. Otherwise the wait for the second one
  // would be met by the old notice still on screen.
  ASSERT_TRUE(screen->WaitUntil([&] { return !screen->Shows("fullScreenNoti"); }, 10));

  // The service takes the request, and its answer is lost on the way back.
  client.SetFault(http::MemoryClient::Fault::LoseReplies);
  // The fields still hold what was typed, so the same sign-in is sent again and the lost reply is
  // the one thing that differs.
  Tap("signInButton");
  ASSERT_TRUE(screen->WaitUntil([&] { return screen->Shows("fullScreenNoti"); }, 15));
  EXPECT_EQ(screen->Text("fullScreenNoti"), "The account service cannot be reached");
  client.SetFault(http::MemoryClient::Fault::None);
}

// A player who registered in the main app, with a mobile number and the code sent to it, and then
// signs in here by the name they chose: each wrong password is answered, and the right one opens
// the menu.
TEST_F(PracticeScreens, AMainAppPlayersWrongPasswordIsAnsweredEveryTime) {
  // Calls the account service as the main app would, past the practice app and its client. A body
  // that does not parse becomes an empty node, so a failed call shows up as an empty text further
  // on instead of stopping here.
  const auto call = [&](const QString& operation, const json::Node& argument,
                        const QString& ticket = {}) {
    http::Request request{
        "POST", "http://127.0.0.1:8470/backend/" + operation, {}, argument.ToJson()};
    // The calls made before any session exists carry no ticket, and so no authorization header.
    if (!ticket.isEmpty()) request.headers["authorization"] = "Bearer " + ticket.toUtf8();
    request.peer_address = "127.0.0.1";
    return json::Node::Parse(web.Answer(request).body).value_or(json::Node());
  };
  // Server functions share one operation: the name and the parameter go into its argument, and the
  // answer is unwrapped from FunctionResult.
  const auto function = [&](const QString& ticket, const QString& name, const json::Node& value) {
    return call("ExecuteFunction",
                json::Node::Object({{"FunctionName", name}, {"FunctionParameter", value}}),
                ticket)["FunctionResult"];
  };
  constexpr char kMobile[] = "9876512345";
  // Before the account exists, a shared session is used to ask for the code and to check it. The
  // account's own ticket comes later, from Register.
  const QString shared =
      call("SignInByCustomId",
           json::Node::Object({{"CustomId", "BRENVALESIGNUPKEY"}}))["SessionTicket"]
          .Text();
  // This has to come before the next call, which reads the latest code sent to this number.
  function(shared, "GenerateOTPECS", json::Node::Object({{"EmailMobile", kMobile}}));
  // The proof returned for a correct code is what Register is given below, so the two calls form
  // one chain.
  const QString proof =
      function(shared, "ValidateOTPECS",
               json::Node::Object(
                   {{"EmailMobile", kMobile}, {"OtpVal", services.LatestCode(kMobile)}}))["proof"]
          .Text();
  const QString ticket = call("Register", json::Node::Object({{"DisplayName", "second"},
                                                              {"Username", kMobile},
                                                              {"Email", "second@example.com"},
                                                              {"Password", "secret6"},
                                                              {"Proof", proof}}))["SessionTicket"]
                             .Text();
  // Each earlier step feeds the ticket, so this one check stops the test if any link of the chain
  // failed.
  ASSERT_FALSE(ticket.isEmpty());
  call("LinkCustomId", json::Node::Object({{"CustomId", kMobile}}), ticket);

  ASSERT_TRUE(screen->WaitFor("practiceLogin"));
  // The name is typed once and stays in its field through the refusals; the loop types a new
  // password alone.
  screen->Type("userNameField", "second");
  for (const char* wrong : {"wrong-password", "secret7"}) {
    screen->Type("passwordField", wrong);
    Tap("signInButton");
    ASSERT_TRUE(screen->WaitUntil([&] { return screen->Shows("fullScreenNoti"); }, 5)) << wrong;
    EXPECT_EQ(screen->Text("fullScreenNoti"), "Invalid username or password");
    EXPECT_TRUE(screen->Shows("practiceLogin"));
    // Without this wait the second password would find the first one's notice still up and pass
    // without an answer of its own.
    ASSERT_TRUE(screen->WaitUntil([&] { return !screen->Shows("fullScreenNoti"); }, 10));
  }
  screen->Type("passwordField", "secret6");
  Tap("signInButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));
  EXPECT_EQ(screen->Text("playerName"), "second");
}

// Away from the table, a lost link to the rooms brings up the shell's panel too, which stays only
// while the device itself has no network.
TEST_F(PracticeScreens, ALinkLostAtTheMenuShowsTheShellsPanel) {
  SignInAsGuest();
  ASSERT_TRUE(screen->WaitFor("practiceMenu"));
  // The link has to be up before it is cut, or there would be no loss for the shell to notice.
  ASSERT_TRUE(
      screen->WaitUntil([&] { return scene->Get<RoomConnection>().isInternetConnected(); }, 5));
  UIHandler* panel = scene->Get<UIController>().reconnectionPanel;
  ASSERT_TRUE(panel);
  int shown = 0;
  // The panel may open and close again between two polls, so its signal is counted instead. Adding
  // IsShown() counts the openings and adds nothing for a closing.
  QObject::connect(panel, &UIHandler::ShownChanged, panel, [&] { shown += panel->IsShown(); });
  dialer.Cut();
  ASSERT_TRUE(screen->WaitUntil([&] { return shown > 0; }, 30));
  screen->Settle();
  EXPECT_FALSE(panel->IsShown()) << "the device has its network";
  EXPECT_TRUE(screen->Shows("practiceMenu"));
}

TEST_F(PracticeScreens, ALostLinkShowsItsPanelUntilTheTableIsBack) {
  SignInAsGuest();
  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  EXPECT_FALSE(screen->Shows("reconnectionPanel"));
  // Cut ends the present link but leaves the rooms reachable, so the app's next attempt can
  // succeed and the panel can go away.
  dialer.Cut();
  ASSERT_TRUE(screen->WaitFor("reconnectionPanel", 30));
  screen->Shot("practice_reconnecting");
  // The panel goes once the room is entered again, while the seat is read from the table's state,
  // which may follow a little later. Hence the separate wait for the seat.
  ASSERT_TRUE(screen->WaitUntil([&] { return !screen->Shows("reconnectionPanel"); }, 30));
  EXPECT_TRUE(scene->Get<RoomConnection>().isEnteredRoom());
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(table().me().playerID); }, 5))
      << "back at a table";
}

}  // namespace
}  // namespace rummy::practice

namespace rummy::practice {
namespace {

// One match replaces the whole text by five stars, however long it was: "well darn it" has 12
// characters and "what the heck" 13, and both come out the same.
TEST(PracticeTexts, AMessageWithABadWordIsHiddenWhole) {
  const QStringList words = {"darn", "heck"};
  EXPECT_EQ(Masked("good luck", words), "good luck");
  EXPECT_EQ(Masked("well darn it", words), "*****");
  EXPECT_EQ(Masked("what the heck", words), "*****");
  EXPECT_EQ(Masked("DARN", words), "DARN") << "the words are matched as they are written";
}

// Ranks fill the columns from top to bottom: the first, third and fifth go on the upper line, the
// second and fourth on the lower. So 2, 3, J, K, K gives 2 J K above 3 K. A one-letter rank is
// padded with four spaces and the wider 10 with two, which keeps the columns in line; a single
// rank stands bare.
TEST(PracticeTexts, TheOpenPileOfASuitIsTwoLinesOfColumns) {
  struct Case {
    std::vector<int> ranks;
    QString lines;
  };
  for (const auto& [ranks, lines] : std::vector<Case>{
           {{}, ""},
           {{1}, "A"},
           {{1, 5, 10, 12}, "A    10  \n5    Q"},
           {{10, 10}, "10  \n10"},
           {{2, 3, 11, 13, 13}, "2    J    K    \n3    K"},
       }) {
    EXPECT_EQ(DiscardLines(ranks), lines);
  }
}

// Starts each test as a guest on the table page. The game need not have begun by then, so each
// test waits for the phase that it needs.
struct PracticeAtTable : PracticeScreens {
  PracticeAtTable() {
    SignInAsGuest();
    Tap("playButton");
    // Google Test's ASSERT macros return from the function, which a constructor does not allow, so
    // a failure here is recorded and the test body still runs.
    EXPECT_TRUE(screen->WaitFor("practiceTablePage"));
  }
};

TEST_F(PracticeAtTable, AQuickMessageGoesAsItStandsAndTheChatLeavesTheHandsButtonsFree) {
  // The 120 s have to cover the wait for another player, the countdown, the toss, the deal and
  // perhaps the other seat's turn.
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  Tap("chatButton");
  screen->Wait(1);
  const QQuickItem* panel = screen->Find("chatPanel");
  const QQuickItem* discard = screen->Find("discardButton");
  ASSERT_TRUE(panel && discard);
  // Each item's box is in its own coordinates, so both are mapped to the scene before their edges
  // are compared.
  const QRectF panel_box = panel->mapRectToScene(panel->boundingRect());
  const QRectF button_box = discard->mapRectToScene(discard->boundingRect());
  EXPECT_LE(panel_box.bottom(), button_box.top()) << "the turn's buttons stay in reach";
  screen->Type("chatField", "typed");
  // The name ends in the message's index in kQuickMessages. The field is filled first to show that
  // the quick message neither sends nor clears what was typed.
  Tap("quickMessage1");
  screen->Wait(0.5);
  screen->Settle();
  EXPECT_EQ(screen->Text("myChatBubble"), kQuickMessages[1]);
  EXPECT_EQ(screen->Text("chatField"), "typed") << "the typed text stays";
  screen->Shot("practice_chat_quick");
  Tap("closeChat");
  screen->Shot("practice_own_bubble");
}

TEST_F(PracticeAtTable, SeatsStillToDeclareShowTheirRingAndTheNextGameCountsDown) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTurns; }, 120));
  // The computer player shows; the local seat has the window to declare.
  rooms::Client& rooms = scene->Get<rooms::Client>();
  // The phase is not played out: a copy of the live state is edited and written to the room.
  // Starting from the live state keeps the players, cards and stake consistent with the page.
  GameState shown = table().state();
  shown.currentState = kResult;
  shown.gameStartTime = rooms.Time();
  QString winner;
  for (PlayerState& seat : shown.players) {
    seat.isMyTurn = false;
    // Before any turn of its own: the drop would be a first one anywhere else.
    seat.turnCount = 0;
    // Just the computer player becomes the winner. The local seat keeps its playing state, which
    // leaves it with a hand still to declare.
    if (!seat.playerData.isBot) continue;
    seat.currentState = kWinner;
    winner = seat.playerData.playerName;
  }
  // The whole state travels as one JSON property of the room, and the table takes it up from
  // there.
  rooms.SetProperties(json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(shown))}}), {},
                      {});
  // The window was set to start at the room's present time. After 10 of its 30 s the ring should
  // be a third full, about 0.33; the tolerance of 0.05 allows for 1.5 s either way.
  screen->Wait(10);
  PracticeTablePage& page = scene->Get<PracticeTablePage>();
  const TurnRing& ring = *page.board()->seats()[0].ring();
  EXPECT_TRUE(ring.IsRunning());
  // Like a turn's, the ring fills with the part of the window that is gone.
  EXPECT_NEAR(ring.fill(), 10.0 / 30, 0.05);
  EXPECT_EQ(page.board()->seats()[0].chipMilliseconds(), 1000) << "chips take a second here";
  EXPECT_THAT(screen->Text("tableNotice").toStdString(),
              testing::StartsWith(
                  (winner + "has Declared \n Group your Card and declare. ").toStdString()));
  // 40 points at 1000 chips each make 40000.
  EXPECT_EQ(page.board()->controls()->dropValue(), QString::number(40 * 1000))
      << "the window's drop costs the middle count";
  screen->Shot("practice_declaring_ring");
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kCountdown; }, 90));
  screen->Wait(1);
  screen->Settle();
  // The card of the last game is gone by now; its timer still follows the count.
  EXPECT_FALSE(screen->Shows("scoreCard"));
  // Read from the card object itself, because a card that is not shown has no text on the screen
  // to look up.
  EXPECT_THAT(page.scoreCard()->property("scoreTimer").toString().toStdString(),
              testing::MatchesRegex("New game begins in [0-9]+ seconds"));
  EXPECT_THAT(screen->Text("tableNotice").toStdString(), testing::StartsWith("Game starts in"));
  screen->Shot("practice_next_game");
}

// Once every seat is out, the pot flies first and the score card follows 6 s on; it can be
// closed and opened again until the table is reset, which takes it away; a dropped seat's hand
// stays hidden.
TEST_F(PracticeAtTable, TheScoreCardFollowsThePotAndCanBeOpenedAgain) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTurns; }, 120));
  rooms::Client& rooms = scene->Get<rooms::Client>();
  GameState over = table().state();
  over.currentState = kResult;
  over.gameStartTime = rooms.Time();
  // One winner and one dropped seat leave nobody to declare, so the game is over at once. With no
  // declared hand among them, the winner's cards stay hidden too.
  for (PlayerState& seat : over.players) {
    seat.isMyTurn = false;
    seat.currentState = seat.playerData.isBot ? kWinner : kFirstDrop;
    seat.hasDrop = !seat.playerData.isBot;
  }
  rooms.SetProperties(json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(over))}}), {},
                      {});
  // The two waits sit on either side of the 6 s: at 4 s the card must not be up yet, and at 4 +
  // 2.5 = 6.5 s it must be.
  screen->Wait(4);
  screen->Settle();
  EXPECT_FALSE(screen->Shows("scoreCard")) << "the pot goes first";
  EXPECT_FALSE(screen->Shows("scoreViewBtnGo"));
  EXPECT_EQ(CardsInHand(), kCardCount) << "the hand stays until the score card shows";
  screen->Wait(2.5);
  screen->Settle();
  ASSERT_TRUE(screen->Shows("scoreCard"));
  EXPECT_EQ(CardsInHand(), 0) << "the score card takes the hand away";
  screen->Shot("practice_score_card");
  // The rows are read from the property and not from the screen, so that each hand's groups can be
  // counted: a hidden hand is one group of kCardCount backs.
  const auto rows = scene->Get<PracticeTablePage>().scoreCard()->property("rows").toList();
  ASSERT_EQ(rows.size(), 2);
  for (const QVariant& row : rows) {
    const QVariantList groups = row.value<PlayerScore>().groups;
    ASSERT_EQ(groups.size(), 1) << "every hand hidden, the winner's too";
    EXPECT_EQ(groups[0].toList().size(), kCardCount);
  }
  Tap("scoreCloseButton");
  EXPECT_FALSE(screen->Shows("scoreCard"));
  Tap("scoreViewBtnGo");
  EXPECT_TRUE(screen->Shows("scoreCard"));
  EXPECT_EQ(CardsInHand(), 0) << "and it does not come back while the card is closed";
  // Leaving kResult is the reset. The card was opened again just before, so the checks below show
  // that the reset itself closes it.
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState != kResult; }, 10));
  screen->Settle();
  EXPECT_FALSE(screen->Shows("scoreViewBtnGo")) << "the reset hides the result button";
  EXPECT_FALSE(screen->Shows("scoreCard")) << "and the card with it";
  // Until the next deal nothing covers the way out.
  Tap("exitButton");
  EXPECT_TRUE(screen->WaitFor("practiceMenu", 5)) << "the player leaves the table";
}

// The join notice of a player who is not drawn yet changes nothing, and the log keeps no hand.
TEST_F(PracticeAtTable, ANoticeFromASeatNotDrawnYetLeavesTheLogWithoutTheHands) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTurns; }, 120));
  // The logger joins the scene once the game is under way, so it holds nothing from the start and
  // the deal.
  auto& logger = scene->Add<LoggerUtils>();
  logger.ToogleLogOnDevice(true);
  logger.SetLogProfile(LoggerUtils::ConsoleDebug);
  // The call is raised by hand, with a sender that no seat has, as if the notice had overtaken the
  // state that seats the player.
  Q_EMIT table().CallReceived("GlobalInfo", "newcomer",
                              Arguments({QString("NEWCOMER HAS JOINED THE GAME.")}));
  screen->Settle();
  for (const QString& line : logger.Messages()) {
    EXPECT_FALSE(line.contains("newcomer")) << qPrintable(line);
  }
  // An empty log would pass the search above as well. A line written on purpose shows that the
  // name would have been found.
  LoggerUtils::LogError(*scene, "newcomer");
  ASSERT_FALSE(logger.Messages().isEmpty());
  EXPECT_TRUE(logger.Messages().back().contains("newcomer")) << "the log was listening";

  // Each redraw names every seat's balance, and whether the seat is this phone's own.
  GameState next = table().state();
  // A small change makes this state differ from the present one, so that the table has something
  // to redraw.
  next.currentCallAmount += 1;
  scene->Get<rooms::Client>().SetProperties(
      json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(next))}}), {}, {});
  screen->Settle();
  for (const PlayerState& seat : next.players) {
    const bool mine = seat.id() == table().me().playerID;
    const QString money = QString::number(seat.playerData.money);
    // Lines are compared by their ending, since the logger puts text of its own in front, closed
    // by a colon and a space.
    const auto logged = [&](const QString& text) {
      return std::ranges::any_of(logger.Messages(),
                                 [&](const QString& line) { return line.endsWith(": " + text); });
    };
    // The own seat logs its balance after "true" and the others after "false". The second line
    // must appear for the other seats and must be absent for the own one.
    EXPECT_TRUE(logged((mine ? "true" : "false") + QString("Playerstate updated ") + money));
    EXPECT_EQ(logged("player amount not update" + money), !mine);
  }
}

TEST_F(PracticeAtTable, TheOwnDropReadsDropped) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  Tap("dropButton");
  // The state takes the drop first, and the page gets half a second more to show it.
  ASSERT_TRUE(screen->WaitUntil([&] { return table().MySeat()->hasDrop; }, 5));
  screen->Wait(0.5);
  EXPECT_EQ(page_status(), "Dropped");
}

TEST_F(PracticeScreens, TheMenuReachesTheSwitchesTheTableChoiceAndQuit) {
  SignInAsGuest();
  ASSERT_TRUE(screen->WaitFor("practiceMenu"));
  PracticeController& controller = scene->Get<PracticeController>();
  Tap("vibrateToggle");
  EXPECT_FALSE(controller.isVibrate);
  // With the switch off, the request ends in the controller and the device's counter stays at 0.
  controller.Vibrate();
  EXPECT_EQ(device.system.vibrations, 0);
  Tap("vibrateToggle");
  // Both calls fall on the same instant of the virtual clock, so the second lies within the first
  // one's second and is swallowed.
  controller.Vibrate();
  controller.Vibrate();
  EXPECT_EQ(device.system.vibrations, 1) << "at most one a second";
  Tap("soundToggle");
  EXPECT_FALSE(controller.isSound);
  Tap("soundToggle");

  // Without a mode, a tier leaves no stake; the entry sets the mode first.
  controller.CurrentGameModelTable.BootAmount = 5;
  // The stake of 5 was put there to be wiped: choosing a tier without a mode resets the model to
  // its defaults. After the menu's own entry the stake is 1000.
  controller.SetCurrentGameTable(GameTable::PRIMARY);
  EXPECT_EQ(controller.CurrentGameModelTable, GameTableModel{});
  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  EXPECT_EQ(controller.LobbyName(), "POINTRUMMY_PRIMARY");
  EXPECT_EQ(controller.CurrentGameModelTable.BootAmount, 1000);
  EXPECT_EQ(scene->Get<rooms::Client>().Property("GT").Int(), 2);
  EXPECT_EQ(scene->Get<rooms::Client>().Property("GM").Int(), 1);
  Tap("exitButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));

  // A private table of the same kind: its room is made under its code.
  controller.CurrentGameType = GameType::PRIVATE;
  // The room's name is put together from the private prefix, the lobby name and this code, joined
  // by underscores, as the check below spells out.
  controller.privateRoomCode = "4321";
  controller.IsprivateRoomCreate = true;
  scene->Get<PracticeMenu>().EnterChosenTable();
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  EXPECT_EQ(controller.privateRoomName, "Private_POINTRUMMY_PRIMARY_4321");
  EXPECT_EQ(scene->Get<RoomConnection>().roomName(), controller.privateRoomName);
  EXPECT_EQ(scene->Get<rooms::Client>().lobby(), kPrivateLobby);
  // Nothing signals that a computer player stays away, so the table is given 15 s before the flag
  // is read.
  screen->Wait(15);
  EXPECT_FALSE(table().state().hasBot) << "no computer player at a private table";
  Tap("exitButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));

  bool quit = false;
  // Quitting is a request made by signal. The test only notes it, and the process runs on.
  QObject::connect(&*scene, &engine::Scene::QuitRequested, [&] { quit = true; });
  Tap("quitButton");
  EXPECT_TRUE(quit);
}

// The next player of the same run signs in under their own name, and nothing of the last
// sign-in is kept on the device.
TEST_F(PracticeAtTable, ALogOutForgetsTheAccountAndTheNextPlayerSitsUnderTheirOwnName) {
  // Collected from before the log-out to the end of the test, so that a join refused and then
  // repeated successfully would still be found.
  QStringList refusals;
  QObject::connect(&scene->Get<RoomConnection>(), &RoomConnection::Refused,
                   [&](const QString& reason) { refusals << reason; });
  const QString guest = table().me().playerID;
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(guest); }, 5));
  Tap("exitButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));
  // These values are planted to be cleared. The later read uses -1 as its default, which tells a
  // login type reset to 0 from one that is merely absent.
  device.preferences.Set("loginType", 2);
  device.preferences.Set("email", "guest@example.com");
  device.preferences.Set("password", "kept");
  Tap("logoutButton");
  ASSERT_TRUE(screen->WaitFor("practiceLogin"));
  EXPECT_EQ(device.preferences.GetInt("loginType", -1), 0);
  EXPECT_EQ(device.preferences.Get("email"), QString());
  EXPECT_EQ(device.preferences.Get("password"), QString());

  Tap("registerLink");
  screen->Type("newUserNameField", "Meera");
  screen->Type("newPasswordField", "secret6");
  screen->Type("newEmailField", "meera@example.com");
  screen->Type("phoneField", "9876501234");
  Tap("registerButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu"));
  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  const QString meera = table().me().playerID;
  // Everything below compares ids. If both players had the same one, the checks would prove
  // nothing, so the test stops here.
  ASSERT_NE(meera, guest);
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(meera); }, 10));
  // The room knows players by nickname, and the app uses the player id for it. Finding the new id
  // there shows that the rooms, too, see the new player.
  EXPECT_THAT(scene->Get<rooms::Client>().room()->players,
              testing::Contains(testing::Field(&rooms::Player::nickname, meera)));
  EXPECT_THAT(refusals, testing::IsEmpty());
}

// A room token copied off the device joins nothing once its player has logged out.
TEST_F(PracticeAtTable, ALogOutEndsTheRoomTokenAtTheServices) {
  const QString guest = table().me().playerID;
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(guest); }, 5));
  // A function and not a value, because the rows are counted twice: one token while the guest is
  // at the table, none after the log-out.
  const auto room_tokens = [&] {
    return services.domain()
        .context.db
        .Value("SELECT count(*) FROM tokens WHERE purpose = ? AND subject = ?",
               {static_cast<int>(services::TokenPurpose::RoomService), guest})
        .toInt();
  };
  EXPECT_EQ(room_tokens(), 1);
  Tap("exitButton");
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));
  Tap("logoutButton");
  // The log-out has to reach the services and remove the token there, which takes a moment of
  // virtual time.
  screen->Wait(1);
  EXPECT_EQ(room_tokens(), 0);
}

// Another window taking the focus is no pause; a minimized window is one, and the player is back
// at the seat once it is restored.
TEST_F(PracticeAtTable, OnlyAMinimizedWindowPausesTheGameAndTheSeatIsKept) {
  QQuickView& window = scene->Get<GameWindow>().view();
  // This is what turns the state of the window into pauses, so it has to be in the scene before
  // the window is touched.
  scene->Add<WindowPauses>(window);
  RoomConnection& connection = scene->Get<RoomConnection>();
  int drops = 0;
  // Losses of the link are counted as they happen, since a quick reconnection would hide one from
  // a later look at the connection.
  QObject::connect(&connection, &RoomConnection::ConnectionLost, [&] { ++drops; });
  const QString me = table().me().playerID;
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(me); }, 5));

  // A second real window takes the focus away while the game's own window stays as it is.
  QWindow other;
  other.show();
  other.requestActivate();
  screen->Wait(5);
  EXPECT_EQ(drops, 0) << "a focus loss keeps the link";
  EXPECT_NE(page_status(), "OFFLINE");
  other.close();

  window.showMinimized();
  // Checked with no wait in between: the link is dropped as the window is minimized.
  EXPECT_EQ(drops, 1) << "a minimized window is a pause";
  screen->Wait(1);
  window.showNormal();
  // Two waits, because entering the room again and finding the seat in its state are separate
  // steps.
  ASSERT_TRUE(screen->WaitUntil([&] { return connection.isEnteredRoom(); }, 30));
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(me); }, 10));
  screen->Wait(1);
  EXPECT_NE(page_status(), "OFFLINE") << "the pause kept the seat";
  EXPECT_TRUE(screen->Shows("practiceTablePage"));
}

// Back from a lost link, a table whose join is never answered ends at the menu with the alert of
// a first entry, not at a table that waits for good.
TEST_F(PracticeAtTable, AJoinGivenUpAfterALostLinkLeavesTheTableTold) {
  // The rooms are made unreachable before the cut. The other way round, the app could reconnect
  // between the two calls.
  dialer.SetReachable(false);
  dialer.Cut();
  ASSERT_TRUE(screen->WaitFor("reconnectionPanel", 30));
  // The signal is raised by hand, which ends the attempt at once instead of waiting for the
  // connection to give up.
  Q_EMIT scene->Get<RoomConnection>().JoinAbandoned(kNoTableFound);
  screen->Settle();
  EXPECT_TRUE(screen->Shows("practiceMenu"));
  EXPECT_FALSE(screen->Shows("practiceTablePage"));
  EXPECT_EQ(screen->Text("alertMessage"), kNoTableFound);
  EXPECT_EQ(screen->Property("alertMessage", "color").value<QColor>(), QColor(Qt::red));
}

TEST_F(PracticeAtTable, ChatWithABadWordShowsStars) {
  Tap("chatButton");
  // The word comes from the app's own list, so the test follows that list when it changes. The
  // harmless "you" before it must vanish as well.
  screen->Type("chatField", "you " + kBadWords.front());
  Tap("sendChat");
  screen->Wait(0.5);
  screen->Settle();
  EXPECT_EQ(screen->Text("myChatBubble"), "*****");
  screen->Shot("practice_chat_masked");
  Tap("closeChat");
}

TEST_F(PracticeAtTable, TheOpenPileIsListedBySuitAndTheTurnCanBeStoodUpFrom) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  screen->Settle();
  EXPECT_FALSE(screen->Shows("discardHistory"));
  Tap("historyButton");
  ASSERT_TRUE(screen->Shows("discardHistory"));
  // Hearts, clubs, spades, diamonds, from top to bottom.
  const std::map<CardSuit, int> rows = {
      {CardSuit::Hearts, 0}, {CardSuit::Clubs, 1}, {CardSuit::Spade, 2}, {CardSuit::Diamonds, 3}};
  // The last card of the open pile is its top one, and its rank must be listed in its suit's row.
  const CardData open = table().state().opencard.back();
  // A top card whose suit has no row is passed over here; the rest of the test still runs.
  if (rows.contains(open.suitCard)) {
    EXPECT_THAT(screen->Text(QString("discards%1").arg(rows.at(open.suitCard))).toStdString(),
                testing::HasSubstr(GetCardRanktext(open.rankCard).toStdString()));
  }
  ASSERT_TRUE(screen->Shows("standUpButton"));
  screen->Shot("practice_history");
  Tap("standUpButton");
  // The drop is read straight after the tap with no wait, because the master applies it to the
  // state itself.
  ASSERT_NE(table().MySeat(), nullptr);
  EXPECT_TRUE(table().MySeat()->hasDrop) << "this phone is the room's master";
  EXPECT_EQ(table().MySeat()->point, 80);
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 5)) << "and the player has left";
}

// The piles glow at 260 x 320 and the finish slot at 260 x 328; the closed deck draws six backs at
// most.
TEST_F(PracticeAtTable, ThePilesGlowAtTheirOwnSizesAndTheClosedDeckDrawsSixBacks) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  screen->Settle();
  for (const auto& [slot, size] :
       {std::pair{"closedDeck", QSizeF(260, 320)}, std::pair{"openPile", QSizeF(260, 320)},
        std::pair{"finishSlot", QSizeF(260, 328)}}) {
    // Each slot holds a child named "glow". Its own size is compared, which need not be that of
    // the slot.
    const QQuickItem* item = screen->Find(slot);
    ASSERT_NE(item, nullptr) << slot;
    const auto* glow = item->findChild<QQuickItem*>("glow");
    ASSERT_NE(glow, nullptr) << slot;
    EXPECT_EQ(glow->size(), size) << slot;
  }
  // With six cards or fewer, six backs could simply be the number of cards. More than six shows
  // that the drawing is capped.
  ASSERT_GT(table().state().currentDeck.size(), 6u);
  EXPECT_EQ(scene->Get<PracticeTablePage>().board()->piles()->backs(), 6);
}

TEST_F(PracticeAtTable, AShownCardLeavesTheHandBeforeTheTableAnswers) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  screen->Settle();
  // The pick goes straight to the table, as this test is about the show alone.
  table().GetCardFromClosedDeck();
  ASSERT_TRUE(screen->WaitUntil([&] { return CardsInHand() == kCardCount + 1; }));
  screen->Settle();
  SelectACard();
  // Click and not Tap: settling would let the answer arrive. In between, the page draws 13 cards
  // while the state still holds 14; after settling both have 13.
  screen->Click("finishButton");
  EXPECT_EQ(CardsInHand(), kCardCount);
  EXPECT_EQ(table().MySeat()->Hand().size(), kCardCount + 1u) << "the table has not answered";
  screen->Settle();
  EXPECT_EQ(table().MySeat()->Hand().size(), std::size_t{kCardCount});
  EXPECT_EQ(CardsInHand(), kCardCount);
}

// Each own pick comes into the hand from the pile that it was taken from.
TEST_F(PracticeAtTable, AnOwnPickFliesInFromThePileThatItCameFrom) {
  HandCardManager* hand = scene->Get<PracticeTablePage>().board()->hand();
  // Where each card of the hand showed up, as it came in.
  std::map<const CardSprite*, std::vector<QRectF>> shown_at;
  std::map<const CardSprite*, int> flips;
  // Ids 0 to kCardCount make one sprite more than a dealt hand, so the picked card is covered
  // whichever id it gets.
  for (CardId id = 0; id <= kCardCount; ++id) {
    CardSprite* sprite = &hand->SpriteOf(id);
    // A move of 0 ms is a placement and not a flight, so the first one recorded is the spot where
    // the card appeared.
    QObject::connect(sprite, &CardSprite::moved, sprite, [&shown_at, sprite](int milliseconds) {
      if (milliseconds == 0) shown_at[sprite].push_back(sprite->place());
    });
    QObject::connect(sprite, &CardSprite::flipped, sprite, [&flips, sprite] { ++flips[sprite]; });
  }
  // Two turns are played, one for each pile. The discard at the end of the first round is what
  // lets a second turn come.
  for (const bool open : {true, false}) {
    // Being on turn is not enough for the first round, as the open card must also be one that may
    // be picked.
    ASSERT_TRUE(screen->WaitUntil(
        [&] { return table().IsMyTurn() && table().state().CanPickOpenCard(); }, 120));
    screen->Settle();
    // Drops what the deal and the previous turn recorded, so that the first place kept belongs to
    // this pick.
    shown_at.clear();
    flips.clear();
    Tap(open ? "openPile" : "closedDeck");
    ASSERT_TRUE(screen->WaitUntil([&] { return CardsInHand() == kCardCount + 1; }, 5));
    screen->Wait(1);
    // The state names the taken card, and the hand is searched for it to get the sprite whose
    // moves were recorded.
    const auto taken = hand->FindCard(table().state().TakenCard);
    ASSERT_TRUE(taken);
    const auto& places = shown_at[&hand->SpriteOf(*taken)];
    ASSERT_FALSE(places.empty()) << open;
    EXPECT_EQ(places.front(), open ? layout::kOpenPile : layout::kClosedDeck) << open;
    // A card from the open pile is already face up and does not turn; one from the closed deck
    // turns exactly once.
    EXPECT_EQ(flips[&hand->SpriteOf(*taken)], open ? 0 : 1) << "a closed card turns up";
    SelectACard();
    Tap("discardButton");
    ASSERT_TRUE(screen->WaitUntil([&] { return !table().IsMyTurn(); }, 5));
  }
}

// A show that the connectivity gate stops gives the card back to the hand at once.
TEST_F(PracticeAtTable, AShowThatCannotGoOutPutsTheCardBackAtOnce) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  screen->Settle();
  Tap("closedDeck");
  ASSERT_TRUE(screen->WaitUntil([&] { return CardsInHand() == kCardCount + 1; }));
  screen->Settle();
  // The fault is on the web client, while the room link stays up. The show is stopped on this
  // phone, and the turn goes on.
  client.SetFault(http::MemoryClient::Fault::Unreachable);
  SelectACard();
  screen->Click("finishButton");
  EXPECT_EQ(CardsInHand(), kCardCount) << "the card leaves as the show is asked for";
  screen->Wait(1);
  screen->Settle();
  EXPECT_TRUE(table().IsMyTurn()) << "nothing has happened";
  // The state held 14 cards all along. Just the drawn hand went from 14 to 13 and back.
  EXPECT_EQ(table().MySeat()->Hand().size(), kCardCount + 1u);
  EXPECT_EQ(CardsInHand(), kCardCount + 1);
  client.SetFault(http::MemoryClient::Fault::None);
}

// After the toss: six backs at the centre, thirteen cards into the hand 0.15 s apart taking
// 1.2 s each, the open card in 1.2 s, the stack to the closed deck in 2 s, and the cut joker
// swelling in from 1.5 times its size before it settles askew; the first turn follows at the end.
TEST_F(PracticeAtTable, TheDealGoesStepByStepAndTheFirstTurnFollowsIt) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTossAndDeal; }, 60));
  PracticeDeal& deal = *scene->Get<PracticeTablePage>().deal();
  // The zero point for the times below: start of the game plus the length of the toss display.
  // Moves and the first turn are measured from here.
  const double toss_over = table().state().gameStartTime + table().timings().toss;
  // One recorded movement of a card: when it was ordered, where it leads, and how it is to run. A
  // duration of 0 is a plain placement.
  struct Move {
    double at;  // Since the end of the toss display.
    QRectF to;
    int milliseconds;
    int easing;
  };
  std::map<const CardSprite*, std::vector<Move>> moves;
  // The place is read inside the signal, when the sprite already has its target. The sprites have
  // to be watched before the deal starts, or its first moves would be missed.
  const auto watch = [&](CardSprite* sprite) {
    QObject::connect(sprite, &CardSprite::moved, sprite, [&, sprite](int milliseconds, int easing) {
      moves[sprite].push_back({table().Now() - toss_over, sprite->place(), milliseconds, easing});
    });
  };
  watch(deal.centre());
  watch(deal.open());
  watch(deal.joker());
  for (QVariant& card : deal.cardModel()) watch(card.value<CardSprite*>());
  std::vector<std::pair<double, int>> swells;
  QObject::connect(&deal, &PracticeDeal::jokerSwelled, &deal,
                   [&](double from, int milliseconds) { swells.emplace_back(from, milliseconds); });
  ASSERT_TRUE(screen->WaitUntil([&] { return deal.IsRunning(); }, 30));
  EXPECT_EQ(deal.property("backs").toInt(), 6);
  EXPECT_EQ(deal.centre()->place(), layout::kCentreDeck);
  // The first card has its hand size 0.8 s into its flight of 1.2 s.
  screen->Wait(0.5 + 0.85);
  const QQuickItem* first = screen->Find("dealtCard0");
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->scale(), 1);
  // This card leaves at 0.5 + 5 x 0.15 = 1.25 s. At 1.35 s it has flown for 0.1 s, so it is still
  // short of its hand size.
  EXPECT_LT(screen->Find("dealtCard5")->scale(), 0.95) << "a later one is still on its way";
  // 1.35 s have been spent, so this brings the clock to 2.5 s into the deal.
  screen->Wait(2.5 - 1.35);
  screen->Shot("practice_dealing");
  screen->Wait(8);
  screen->Shot("practice_dealing_joker");
  HandCardManager& hand = *scene->Get<PracticeTablePage>().board()->hand();
  ASSERT_EQ(hand.GetCardCountInHandCards(), kCardCount) << "the hand holds the dealt cards";
  EXPECT_EQ(hand.grpInfoShowOption(), GrpInfoShowEnum::HIDE_ALL);
  for (const GroupLabel& label : hand.labels()) {
    EXPECT_TRUE(label.text.isEmpty() && !label.moveLeft && !label.moveRight)
        << "no group label shows during the deal";
  }
  // Sorted by suit, the hand puts its cards back one at a time, a hundredth of a second apart.
  std::vector<std::pair<double, int>> counts;
  // Each rearrangement is noted with its time and the number of cards then in the hand, which
  // makes the refill visible one card at a time.
  QObject::connect(&hand, &HandCardManager::Rearranged, &hand,
                   [&] { counts.emplace_back(table().Now(), hand.GetCardCountInHandCards()); });
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTurns; }, 30));
  // Taken from the time stamped on the seat's turn and not from when the wait above noticed it, so
  // polling adds no error.
  const double first_turn = table().state().OnTurn()->myTurnTime - toss_over;
  ASSERT_TRUE(screen->WaitUntil([&] { return !deal.IsRunning(); }, 2));
  ASSERT_GE(counts.size(), std::size_t{kCardCount});
  // Earlier rearrangements may be in the list too. The last thirteen entries are the refill, and
  // their counts must run from 1 to 13 without a gap.
  const auto one_by_one = counts.end() - kCardCount;
  for (int at = 0; at < kCardCount; ++at) EXPECT_EQ(one_by_one[at].second, at + 1) << at;
  // Thirteen cards have twelve gaps between them, and at a hundredth of a second each these add up
  // to about 0.12 s.
  EXPECT_GT(one_by_one[kCardCount - 1].first - one_by_one[0].first, 0.12) << "not all at once";

  const auto cards = deal.cardModel();
  for (int at = 0; at < kCardCount; ++at) {
    const auto& flights = moves[cards[at].value<CardSprite*>()];
    // A sprite's list may also hold placements, so the flight is picked out by its duration of
    // 1200 ms.
    const auto flight = std::ranges::find(flights, 1200, &Move::milliseconds);
    ASSERT_NE(flight, flights.end()) << at;
    // The first card leaves at 0.5 s and the thirteenth at 0.5 + 12 x 0.15 = 2.3 s.
    EXPECT_NEAR(flight->at, 0.5 + at * 0.15, 0.05) << at;
    EXPECT_GT(flight->to.top(), layout::kHandTop - 1) << "into the hand";
    EXPECT_EQ(flight->easing, QEasingCurve::OutCubic) << at;
  }
  // Searches the sprite's whole list for a move with this target and duration, as placements may
  // come before or after it.
  const auto arrives = [&](CardSprite* sprite, QRectF to, int milliseconds) {
    const auto& list = moves[sprite];
    return std::ranges::any_of(
        list, [&](const Move& m) { return m.to == to && m.milliseconds == milliseconds; });
  };
  EXPECT_TRUE(arrives(deal.open(), layout::kOpenPile, 1200));
  EXPECT_TRUE(arrives(deal.centre(), layout::kClosedDeck, 2000));
  EXPECT_EQ(swells, (std::vector<std::pair<double, int>>{{1.5, 250}}));
  EXPECT_EQ(deal.joker()->tilt(), -11);
  EXPECT_NEAR(first_turn, DealSteps::kTotal, 1.1) << "the first turn comes as the deal ends";
  EXPECT_EQ(CardsInHand(), kCardCount);
  EXPECT_EQ(hand.grpInfoShowOption(), GrpInfoShowEnum::SHOW_INFO_ONLY) << "sorted, it shows them";
}

// A closed deck that grows in the middle of a game has taken the open pile in again: a stack of six
// backs slides from the open pile to the closed deck in 2.5 s, under a notice that stays as long.
TEST_F(PracticeAtTable, AClosedDeckTakenInAgainIsShownAsAReshuffle) {
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().currentState == kTurns; }, 120));
  screen->Wait(1);
  PracticeDeal& deal = *scene->Get<PracticeTablePage>().deal();
  std::vector<std::pair<QRectF, int>> slides;
  // Connected after the deal and before the first change, so that the list holds nothing but the
  // slide of the reshuffle.
  QObject::connect(deal.centre(), &CardSprite::moved, deal.centre(), [&](int milliseconds) {
    slides.emplace_back(deal.centre()->place(), milliseconds);
  });
  rooms::Client& rooms = scene->Get<rooms::Client>();
  const GameState before = table().state();
  GameState thinner = before;
  // Three cards fewer and then the full deck again: the first state only prepares the second,
  // whose growth is what the table shows as a reshuffle.
  thinner.currentDeck.resize(thinner.currentDeck.size() - 3);
  for (const GameState& state : {thinner, before}) {
    rooms.SetProperties(json::Node::Object({{kStateKey, QString::fromUtf8(json::ToJson(state))}}),
                        {}, {});
    // The pause lets the page take up each state by itself. Without it the two could merge into no
    // change at all.
    screen->Wait(0.3);
  }
  EXPECT_EQ(deal.property("backs").toInt(), 6);
  // The list must match as a whole: a placement on the open pile in 0 ms, then the slide. A
  // further move would fail the test.
  EXPECT_EQ(slides, (std::vector<std::pair<QRectF, int>>{{layout::kOpenPile, 0},
                                                         {layout::kClosedDeck, 2500}}))
      << "from the open pile to the closed deck";
  // 0.3 s have passed since the deck grew, so this reads the notice at 1.5 s. Another 1.5 s lead
  // to 3 s, past the 2.5 s of the slide, when stack and notice must be gone.
  screen->Wait(1.2);
  EXPECT_EQ(screen->Text("tableNotice"), "Shuffling cards") << "the notice stays";
  screen->Shot("practice_reshuffle");
  screen->Wait(1.5);
  screen->Settle();
  EXPECT_EQ(deal.property("backs").toInt(), 0);
  EXPECT_NE(scene->Get<PracticeTablePage>().board()->notice()->text(), "Shuffling cards");
}

TEST_F(PracticeAtTable, TheDealAndTheCardsAreHeard) {
  // Takes the place of the sound player and keeps the kinds that were asked for. It is a set, so
  // how often or in what order they came is not checked.
  struct Recorder : SoundPlayer {
    void PlayAudio(Audio kind, bool) override { heard.insert(kind); }
    void SetVolume(float) override {}
    std::set<Audio> heard;
  } sound;
  // Provided before the wait for the turn, because the deal, whose sound is checked below, happens
  // during that wait.
  scene->Provide<SoundPlayer>(sound);
  ASSERT_TRUE(screen->WaitUntil([&] { return table().IsMyTurn(); }, 120));
  screen->Settle();
  Tap("closedDeck");
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().isTakeCard; }, 5));
  screen->Settle();
  SelectACard();
  Tap("discardButton");
  ASSERT_TRUE(screen->WaitUntil([&] { return !table().IsMyTurn(); }, 5));
  screen->Settle();
  for (const Audio kind : {Audio::DEALINGCARD, Audio::SELECT, Audio::THROWCARD}) {
    EXPECT_TRUE(sound.heard.contains(kind)) << static_cast<int>(kind);
  }
}

TEST_F(PracticeAtTable, APauseOfAMinuteKeepsTheTableAndALongerOneLeavesIt) {
  scene->SetApplicationFocus(false);
  // A pause of exactly 60 s is still within the limit; the second one goes just half a second over
  // it, which pins the border from both sides.
  screen->Wait(60);
  scene->SetApplicationFocus(true);
  ASSERT_TRUE(screen->WaitUntil([&] { return scene->Get<RoomConnection>().isEnteredRoom(); }, 30));
  // Being back in the room is not enough: the seat has to be in the table's state as well.
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(table().me().playerID); }, 5));
  EXPECT_FALSE(screen->Shows("practiceMenu"));

  scene->SetApplicationFocus(false);
  screen->Wait(60.5);
  scene->SetApplicationFocus(true);
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 5));
  EXPECT_FALSE(screen->Shows("practiceTablePage"));
}

}  // namespace
}  // namespace rummy::practice

namespace rummy::practice {
namespace {

// Another player's phone, without a screen, that stays at the table.
struct OtherPhone {
  // Goes straight to the lobby, with a new player and a token from the services in place of a
  // sign-in.
  OtherPhone(engine::VirtualScheduler& clock, net::MemoryListener& listener,
             test::TestServices& services)
      : dialer(listener), scene(clock, random), id(services.CreatePlayer()) {
    // Stands for the connectivity check and answers yes at once, so this phone never holds back
    // for lack of a network.
    const auto probe = [](std::function<void(bool)> answer) { answer(true); };
    auto& rooms = scene.Add<rooms::Client>(dialer);
    rooms.SetToken(services.domain().tokens.Issue(services::TokenPurpose::RoomService, id));
    connection = &scene.Add<RoomConnection>(rooms, probe);
    table = &scene.Add<PracticeTable>(
        rooms, PlayerData{.playerID = id, .playerName = "Other", .money = 5000}, 1000, probe);
    // Connected before the scene starts and the lobby is joined, so that the entry into the room
    // cannot pass unnoticed.
    QObject::connect(connection, &RoomConnection::EnteredRoom, table, &PracticeTable::EnterGame);
    scene.Start();
    connection->JoinLobby(kPointsLobby);
  }

  // The scene is declared after the dialer and the generator that it uses, and is therefore
  // destroyed before them.
  net::MemoryDialer dialer;
  engine::SeededRandom random{11};
  engine::Scene scene;
  QString id;
  // Both pointers refer to objects that the scene owns, and hold as long as it does.
  RoomConnection* connection;
  PracticeTable* table;
};

TEST_F(PracticeScreens, AnAppClosedAtTheTableTakesItsSeatAgainWhenItOpens) {
  SignInAsGuest();
  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  // A second player keeps the room alive while the app is closed. Alone, the player would have
  // left it empty, and an empty room goes after a minute.
  OtherPhone other(clock, listener, services);
  const QString me = table().me().playerID;
  // Asked of the other phone, which shows that the seat is in the shared state and not just in the
  // state of the app about to be closed.
  ASSERT_TRUE(screen->WaitUntil([&] { return other.table->state().Holds(me); }, 10));
  ASSERT_TRUE(screen->WaitUntil([&] { return other.table->state().Holds(other.id); }, 10));
  const QString room = scene->Get<RoomConnection>().roomName();

  // The app is replaced without leaving the table first, as when it is closed in the middle of a
  // game. The device keeps its preferences, and the same guest signs in again.
  Open();
  SignInAsGuest();
  ASSERT_TRUE(screen->WaitFor("practiceTablePage", 10)) << "straight back to the table";
  EXPECT_EQ(scene->Get<RoomConnection>().roomName(), room);
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(me); }, 10));
  EXPECT_EQ(table().me().playerID, me);
  screen->Shot("practice_back_at_table");

  // Once left at the table, the next start opens the menu.
  Tap("exitButton");
  // A proper exit must clear the memory of the table, so the start after it ends at the menu
  // although the same guest signs in.
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));
  Open();
  SignInAsGuest();
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));
  EXPECT_FALSE(screen->Shows("practiceTablePage"));
}

// The device id signs the guest in: shown at the table, it would let anyone be that guest.
TEST_F(PracticeScreens, AGuestSitsUnderAnIdOfTheServicesNeverTheDeviceId) {
  SignInAsGuest();
  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  const QString device_id = scene->Get<UserDeviceInfo>().DeviceUniqueIdentifier();
  const QString id = table().me().playerID;
  ASSERT_FALSE(id.isEmpty());
  EXPECT_NE(id, device_id);
  // The services do know the device and lead from it to the player's id, while the id itself is a
  // different text.
  EXPECT_EQ(services.domain().accounts.WithDevice(device_id), id);
  ASSERT_TRUE(screen->WaitUntil([&] { return table().state().Holds(id); }, 5));
  const rooms::Client& rooms = scene->Get<rooms::Client>();
  ASSERT_TRUE(rooms.room());
  EXPECT_THAT(rooms.room()->players,
              testing::Contains(testing::Field(&rooms::Player::nickname, id)));
  // The whole published state is searched as text, so the device id would be found in whatever
  // field it stood.
  EXPECT_FALSE(rooms.Property(kStateKey).Text().contains(device_id));
  const GameState& state = table().state();
  // A player who has just arrived may be seated or still among the waiting, so both lists are
  // looked through.
  const PlayerState* seat = state.Seat(id);
  for (const PlayerState& waiting : state.waitingPlayers) {
    if (waiting.id() == id) seat = &waiting;
  }
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->playerData.gold, seat->playerData.money) << "every purse holds the chips";
  EXPECT_EQ(seat->playerData.silver, seat->playerData.money);
}

TEST_F(PracticeScreens, ASearchForATableThatCannotEndLeavesThePlayerAtTheMenuTold) {
  SignInAsGuest();
  ASSERT_TRUE(screen->WaitFor("practiceMenu"));
  dialer.SetReachable(false);
  dialer.Cut();
  screen->Click("playButton");
  // Either page counts as still searching, since the loss of the link may put its panel up in
  // place of the loading page.
  const auto waiting = [&] {
    return screen->Shows("loadingPage") || screen->Shows("reconnectionPanel");
  };
  // The search is still on at 25 s and must be over at 25 + 6 = 31 s, which places its limit
  // between the two.
  screen->Wait(25);
  EXPECT_TRUE(waiting());
  screen->Wait(6);
  EXPECT_FALSE(waiting());
  EXPECT_TRUE(screen->Shows("practiceMenu"));
  EXPECT_EQ(screen->Text("alertMessage"), "No table could be found. Please try again.");
  EXPECT_EQ(screen->Property("alertMessage", "color").value<QColor>(), QColor(Qt::red));
  screen->Shot("practice_no_table");
  screen->Wait(3.5);
  screen->Settle();
  EXPECT_FALSE(screen->Shows("alertMessage")) << "the practice alert closes itself";
}

TEST_F(PracticeScreens, AClosedAppWhoseTableIsGoneStaysAtTheMenu) {
  SignInAsGuest();
  Tap("playButton");
  ASSERT_TRUE(screen->WaitFor("practiceTablePage"));
  // Alone at the table: closing the app empties the room, which goes after a minute.
  Open();
  // One second more than the minute for which an empty room is kept, so the remembered table is
  // gone by the time of the sign-in.
  screen->Wait(61);
  SignInAsGuest();
  ASSERT_TRUE(screen->WaitFor("practiceMenu", 10));
  // The menu alone does not show that the app has stopped trying. Three more seconds would bring
  // up the loading page or the table if it went on.
  screen->Wait(3);
  screen->Settle();
  EXPECT_FALSE(screen->Shows("loadingPage"));
  EXPECT_FALSE(screen->Shows("practiceTablePage"));
  // The remembered room is forgotten as well, so a later start has no lost table to look for.
  EXPECT_TRUE(device.preferences.GetString("LastGameRoom").isEmpty());
}

}  // namespace
}  // namespace rummy::practice
