/*
 * Checks how pages stack, how alerts and questions answer and time out, and how the table's screen
 * is replaced. The tests act on a bare phone's scene and read the result from the controller's
 * list of opened pages, whose last entry is the top one. Time moves only when the test advances
 * the clock, so a timed close happens at a known step.
 */
#include <gmock/gmock.h>

#include "foundation/game_exit.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/confirm_dialog.h"
#include "foundation/pages/ui_controller.h"
#include "support/bare_phone.h"

namespace rummy {
namespace {

using testing::ElementsAre;

// The scene comes from the base class and so exists before the members that look things up in it.
// The two plain pages are added by member initialisers, which run before the constructor's body
// starts the scene.
struct PagesTest : testing::Test, test::BarePhone {
  PagesTest() { scene.Start(); }

  std::vector<UIHandler*> Stack() const {
    return {ui.openedPages().begin(), ui.openedPages().end()};
  }

  UIController& ui = scene.Get<UIController>();
  AlertPopuphandler& alert = scene.Get<AlertPopuphandler>();
  AlertDialogPopupAction& confirm = scene.Get<AlertDialogPopupAction>();
  UIHandler& first = scene.Add<UIHandler>("");
  UIHandler& second = scene.Add<UIHandler>("");
};

// An alert shown on an empty stack is covered by the next page. Shown again over `first` it goes
// to the top and stays there: `second` and then `first` are placed below it, and showing `first`
// again moves it instead of listing it twice.
TEST_F(PagesTest, TheAlertStaysOnTopUnlessItWasAlone) {
  alert.ShowMessage("Hello");
  first.ShowMe();
  EXPECT_THAT(Stack(), ElementsAre(&alert, &first));
  alert.ShowMessage("Again");
  second.ShowMe();
  first.ShowMe();
  EXPECT_THAT(Stack(), ElementsAre(&second, &first, &alert));
}

TEST_F(PagesTest, BackClosesTheTopPageExceptWhileLoading) {
  first.ShowMe();
  second.ShowMe();
  // Loading is a state and not a count: it is shown twice, and a single hide is enough for the
  // back key to work again.
  ui.ShowLoading();
  ui.ShowLoading();
  ui.OnBackKey();
  EXPECT_TRUE(second.IsShown());
  ui.HideLoading();
  ui.OnBackKey();
  EXPECT_THAT(Stack(), ElementsAre(&first));
}

TEST_F(PagesTest, AnAlertsActionSurvivesAPlainMessageAndRunsOnce) {
  int runs = 0;
  alert.ShowMessageWithAction(
      "First", [&] { ++runs; }, "ALERT", "Quit", "#A4334180");
  // The second message brings no action and no readable colour, so those of the first remain. Its
  // three-second timer then closes the alert and runs the first action; closing once more must not
  // run it again.
  alert.ShowMessage("Second", "ALERT", "no colour", 3);
  // The text puts alpha last, unlike QColor's own eight-digit form, where it comes first.
  EXPECT_EQ(alert.color(), QColor(0xA4, 0x33, 0x41, 0x80));
  clock.Advance(3.1);
  EXPECT_EQ(runs, 1);
  alert.CloseAlert();
  EXPECT_EQ(runs, 1);
}

TEST_F(PagesTest, AnAnsweredQuestionsTimerDoesNotCloseTheNextOne) {
  confirm.ShowMessageWithAction("First?", {}, {}, "ALERT", "", "Yes", "No", 3);
  confirm.OnPositiveBtnClicked();
  confirm.ShowMessageWithAction("Second?", {});
  // Five seconds pass the first question's three, so a timer left over from it would close the
  // second question here.
  clock.Advance(5);
  EXPECT_TRUE(confirm.IsShown());
}

// The hint follows the header and shows nowhere; the captions and the actions stay the question's.
TEST_F(PagesTest, AQuestionsHintChangesNothingThatItShowsOrDoes) {
  int positive = 0;
  int negative = 0;
  confirm.ShowMessageWithAction(
      "Leave?", [&] { ++positive; }, [&] { ++negative; }, "LEAVE",
      "Your seat is kept for a minute.");
  EXPECT_EQ(confirm.alertMessage(), "Leave?");
  EXPECT_EQ(confirm.header(), "LEAVE");
  EXPECT_EQ(std::pair(confirm.positiveText(), confirm.negativeText()),
            std::pair(QString("Yes"), QString("No")));
  confirm.OnPositiveBtnClicked();
  EXPECT_EQ(std::pair(positive, negative), std::pair(1, 0));
}

// Only a no runs the negative action: "Lobby" must not be followed by "Try again".
TEST_F(PagesTest, TheNegativeActionAnswersOnlyTheNegativeButtonAndTheBackKey) {
  struct Case {
    const char* close;
    std::function<void()> answer;
    std::pair<int, int> runs;  // Positive, negative.
  };
  const std::vector<Case> cases = {
      {"yes", [&] { confirm.OnPositiveBtnClicked(); }, {1, 0}},
      {"no", [&] { confirm.OnNegativeBtnClicked(); }, {0, 1}},
      {"back key", [&] { ui.OnBackKey(); }, {0, 1}},
      {"closed by the program", [&] { confirm.HideMe(); }, {0, 0}},
      {"timed close", [&] { clock.Advance(3.1); }, {0, 0}},
  };
  for (const Case& each : cases) {
    std::pair runs(0, 0);
    confirm.ShowMessageWithAction(
        "Go to the lobby?", [&] { ++runs.first; }, [&] { ++runs.second; }, "RECONNECTION", "",
        "Lobby", "Try again", 3);
    each.answer();
    // Runs past the three-second timer in each case, so a timer that outlived its question would
    // show up as an extra run.
    clock.Advance(5);
    confirm.OnNegativeBtnClicked();  // A later close of another question runs nothing of this one.
    EXPECT_EQ(runs, each.runs) << each.close;
    EXPECT_FALSE(confirm.IsShown()) << each.close;
  }
}

TEST_F(PagesTest, TheLogoutQuestionLogsOutOnlyOnContinue) {
  struct Player : PlayerLogOut {
    void LogOut() override { ++logouts; }
    int logouts = 0;
  } player;
  // The dialog reaches the logout through this interface, so a counter can stand in for the real
  // player.
  scene.Provide<PlayerLogOut>(player);

  confirm.ShowLogoutPanel();
  EXPECT_EQ(confirm.alertMessage(), "Are you sure, you want to Logout?");
  EXPECT_EQ(confirm.header(), "Logout");
  EXPECT_EQ(std::pair(confirm.positiveText(), confirm.negativeText()),
            std::pair(QString("Continue"), QString("Close")));
  confirm.OnNegativeBtnClicked();
  EXPECT_EQ(player.logouts, 0);
  EXPECT_FALSE(confirm.IsShown());

  confirm.ShowLogoutPanel();
  confirm.OnPositiveBtnClicked();
  EXPECT_EQ(player.logouts, 1);
  EXPECT_FALSE(confirm.IsShown());
}

TEST_F(PagesTest, TheTableTurnsAnUprightWindowOnItsSideWhileItIsShown) {
  ui.SetPortrait(true);
  // The page counts as the table because the controller's pointer names it. Opening `second` turns
  // nothing; the two turns come from showing and hiding this page.
  ui.rummygame = &first;
  int turns = 0;
  QObject::connect(&ui, &UIController::OrientationChanged, [&] { ++turns; });
  second.ShowMe();
  first.ShowMe();
  EXPECT_FALSE(ui.IsPortrait());
  first.HideMe();
  EXPECT_TRUE(ui.IsPortrait());
  EXPECT_EQ(turns, 2);
}

TEST_F(PagesTest, ANewTableScreenReplacesTheOldOneAndOnlyAFoundEndOfTheTableIsMadeCurrent) {
  enum class Controller { Child, Grandchild, None };
  for (const Controller where : {Controller::Child, Controller::Grandchild, Controller::None}) {
    SCOPED_TRACE(int(where));
    // A QPointer turns null when its object is destroyed, which is how the end of the old page is
    // seen below.
    const QPointer<UIHandler> old = &scene.Add<UIHandler>("");
    ui.rummygame = old;
    old->ShowMe();
    first.ShowMe();
    QObject* controller = nullptr;
    // Stands in for the template and builds the new screen with the controller as a direct child,
    // one level deeper, or not at all. In the last case it returns early and `controller` stays
    // null.
    ui.rummyInGame = [&]() -> UIHandler* {
      UIHandler& copy = scene.Add<UIHandler>("");
      if (where == Controller::None) return &copy;
      QObject* holder = where == Controller::Child ? &copy : new QObject(&copy);
      controller = new QObject(holder);
      controller->setObjectName("GameManager");
      return &copy;
    };
    std::vector<QObject*> made_current;
    const auto renewal =
        QObject::connect(&ui, &UIController::TableControllerRenewed,
                         [&](QObject* renewed) { made_current.push_back(renewed); });
    ui.CreateNewGame();
    QObject::disconnect(renewal);

    ASSERT_TRUE(ui.rummygame);
    EXPECT_NE(ui.rummygame, old);
    EXPECT_EQ(ui.rummygame->objectName(), "RummyInGame (1)");
    EXPECT_FALSE(ui.rummygame->IsShown());
    EXPECT_THAT(Stack(), ElementsAre(&first)) << "the old page left the stack";
    EXPECT_THAT(ui.pages(), testing::Not(testing::Contains(old.data())));
    // A controller one level too deep exists but is not announced; only the direct child is.
    EXPECT_EQ(made_current,
              where == Controller::Child ? std::vector{controller} : std::vector<QObject*>{});
    // The old page's destruction is checked after the clock has moved, since it need not happen
    // within the call itself.
    clock.Advance(0.1);
    EXPECT_TRUE(old.isNull());
    // Empties the stack, so the next case starts as this one did.
    first.HideMe();
  }
}

TEST_F(PagesTest, WithoutATemplateTheTableScreenStays) {
  ui.rummygame = &first;
  // No factory has been set, so the call must leave both the pointer and the page as they are.
  ui.CreateNewGame();
  clock.Advance(0.1);
  EXPECT_EQ(ui.rummygame, &first);
  EXPECT_FALSE(first.IsDestroyed());
}

TEST_F(PagesTest, TwoScenesShareNothing) {
  test::BarePhone other;
  other.scene.Start();
  alert.ShowMessage("Hello");
  EXPECT_FALSE(other.scene.Get<AlertPopuphandler>().IsShown());
  EXPECT_FALSE(other.scene.Get<UIController>().FrontPage());
}

}  // namespace
}  // namespace rummy
