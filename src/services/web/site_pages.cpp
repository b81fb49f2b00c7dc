/*
 * Serves the site's fixed pages from text held in the program, with a front page that links to
 * them. The texts are constants that kPages pairs with an address and a title; AddSitePages walks
 * that table at set-up, and AddPage turns a row into a GET route. A request then only runs the
 * stored handler, which hands title and body to HtmlPage.
 */
#include "services/web/html.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

// The figures are plain text, tied to no constant, so a change to the game's scoring has to be
// made here by hand as well. By these rules a king, a queen and a 7 outside valid groups cost 10 +
// 10 + 7 = 27.
constexpr char kHowToPlay[] = R"(
<p>You hold 13 cards. Arrange them all into sequences and sets before anyone else does.</p>
<h2>Your turn</h2>
<p>Take a card from the closed deck or the open pile, then discard one. When your hand is complete,
put your last card on the finish slot and declare.</p>
<h2>Groups</h2>
<ul><li><b>Pure sequence:</b> three or more cards of one suit in a row, such as 4♥ 5♥ 6♥.</li>
<li><b>Sequence:</b> the same, with jokers standing in for missing cards.</li>
<li><b>Set:</b> cards of one rank in different suits, such as 9♠ 9♥ 9♦.</li></ul>
<p>A winning hand has at least two sequences, and one of them is pure. The card that is cut at the
deal makes every card of its rank a joker.</p>
<h2>Points</h2>
<p>The winner scores nothing. The others count the cards outside valid groups: aces and court cards
10, jokers 0, the rest their face value, and 80 at most. Dropping out of a bad hand early costs less
than losing with it.</p>
<h2>The three games</h2>
<ul><li><b>Points:</b> one deal, and every point has a price.</li>
<li><b>Pool:</b> points add up, and 101 or 201 puts you out. The last player left wins.</li>
<li><b>Deals:</b> a fixed number of deals, and the best total wins.</li></ul>)";

constexpr char kTerms[] = R"(
<p>These services run for play and testing. The cash in the game is not real money: nothing is
charged, and nothing is paid out.</p>
<p>Players must be 18 or older. Free seats may be taken by computer players. The house keeps 2 % of
every win. An operator may ban a player who cheats.</p>)";

constexpr char kPrivacy[] = R"(
<p>Your name, number, e-mail address, games and payments are kept in a database on the machine that
runs these services, and are sent nowhere else. Passwords are stored only as hashes.</p>
<p>Identity photos and bank details are kept there too, so use made-up ones.</p>)";

constexpr char kRefunds[] = R"(
<p>What you did not lose of an entry returns to the balance that it came from when the game ends.</p>
<p>The payment page is a test page. It takes no real money, so there is none to refund.</p>)";

constexpr char kContact[] = R"(
<p>Whoever runs these services is your operator: they approve identity and bank details and can
look into a game. Their command is <code>rummy-services operator</code>.</p>)";

constexpr char kDownload[] = "<p>Ask your operator for the newest version of the game.</p>";

struct Page {
  const char* path;
  const char* title;
  const char* body;
};

// The paths:: name is the address and the bare name the text. The three fields have one type, so
// the compiler would accept them swapped. Row order is the order of the links on the front page.
constexpr Page kPages[] = {
    {paths::kHowToPlay, "How to play", kHowToPlay}, {paths::kTerms, "Terms and conditions", kTerms},
    {paths::kPrivacy, "Privacy policy", kPrivacy},  {paths::kRefunds, "Refund policy", kRefunds},
    {paths::kContact, "Contact us", kContact},      {paths::kDownload, "Get the app", kDownload},
};

// The handler captures title and body by value, because it runs long after these arguments are
// gone.
void AddPage(Router& router, const QString& path, const QString& title, const QString& body) {
  router.Add(
      {"GET", path, [=](const http::Request&) { return HtmlPage(title, body); }, RefuseWithPage});
}

}  // namespace

void AddSitePages(Router& router) {
  QString links;
  for (const Page& page : kPages) {
    AddPage(router, page.path, page.title, page.body);
    links += QString(R"(<p><a href="%1">%2</a></p>)").arg(page.path, page.title);
  }
  // Added after the loop, since the handler keeps a copy of the links as they stand at this call.
  AddPage(router, "/", "Welcome", links);
}

}  // namespace rummy::services
