/*
 * Shows the browser pages where a deposit is paid or cancelled, and a separate demo. ShowOrder
 * finds the order by the payer's id and payment token and repeats both as hidden fields, so that
 * the posted form lets CloseOrder find the same order. Orders that are no longer pending are shown
 * through Outcome. The demo handlers take no Domain and work from the address alone.
 */
#include "services/api/call.h"
#include "services/web/html.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

using http::Request;
using http::Response;

constexpr char kTestNote[] =
    R"(<p class="note">This is a test page. It moves no real money and asks for no card.</p>)";

// What is shown comes from the stored order, never from the address.
QString Summary(Domain& domain, const Payment& order) {
  // The display name is escaped because players choose it. All three values go in with one arg
  // call, so a name containing "%3" is not replaced by the order's id.
  return QString(R"(<p class="amount">₹%1</p><table>
                    <tr><td>Player</td><td>%2</td></tr><tr><td>Order</td><td>%3</td></tr></table>)")
      .arg(RupeesText(order.paise), domain.accounts.Get(order.player).display_name.toHtmlEscaped(),
           order.id);
}

// Every status but Success reads as cancelled, so a pending order must not be passed in. ShowOrder
// tests for that first.
Response Outcome(Domain& domain, const Payment& order) {
  return HtmlPage(
      order.status == Payment::Status::Success ? "Payment received" : "Payment cancelled",
      Summary(domain, order) + "<p>You can close this page and return to the game.</p>" +
          kTestNote);
}

Response ShowOrder(Domain& domain, const Request& request) {
  const Payer payer = PayerOf(FieldsOf(request));
  const Payment order = domain.payments.DepositOrder(payer);
  // Opening the address again after the order is closed shows its result in place of a second
  // form.
  if (order.status != Payment::Status::Pending) return Outcome(domain, order);
  // Each arg call binds only to the literal right before it, so the markup joined around it,
  // including the player's name, is never searched for placeholders.
  return HtmlPage("Add cash",
                  Summary(domain, order) + kTestNote +
                      QString(R"(<form method="post" action="%1">)").arg(paths::kPaymentPage) +
                      HiddenField("uniqueId", payer.player) +
                      HiddenField("paymentToken", payer.payment_token) +
                      QString(R"(<button name="action" value="pay">Pay ₹%1</button>
                         <button name="action" value="cancel" class="quiet">Cancel</button></form>)")
                          .arg(RupeesText(order.paise)));
}

Response CloseOrder(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  const QString action = http::FormValue(fields, "action");
  // The next line takes anything but "pay" as a cancel, so without this check a missing or
  // misspelt action would cancel the order.
  if (action != "pay" && action != "cancel") throw Refusal{"Choose to pay or to cancel."};
  // The page follows the status of the order that comes back, not the button that was pressed.
  return Outcome(domain, domain.payments.CloseDeposit(PayerOf(fields), action == "pay"));
}

// The demo belongs to no player and stores nothing: its payment id simply ends in the amount.
Response ShowDemo(const Request& request) {
  const http::Form fields = FieldsOf(request);
  // %1 fills both the heading and the end of the payment id, which is where DemoStatus finds the
  // amount again.
  return HtmlPage("Payment demo",
                  QString(R"(<p class="amount">₹%1</p><p>From %2</p>%3
      <p><a href="webview://payment-result?isSuccess=true&amp;oId=DEMO-ORDER&amp;pId=DEMO-%1">Pay</a></p>
      <p><a href="webview://payment-result?isSuccess=false&amp;eDesc=Payment+declined">Decline</a></p>)")
                      .arg(RupeesText(AmountOf(fields)),
                           http::FormValue(fields, "name").toHtmlEscaped(), kTestNote));
}

Response DemoStatus(const Request& request) {
  // Takes what follows the last hyphen: DEMO-250 gives 250. Text that is not a whole number gives
  // 0.
  const int amount = request.url.fileName().section('-', -1).toInt();
  return JsonResponse(Succeeded(json::Node::Object({{"amount", amount}})));
}

}  // namespace

void AddPaymentPages(Router& router, Domain& domain) {
  router.Add(
      {"GET", paths::kPaymentPage, std::bind_front(ShowOrder, std::ref(domain)), RefuseWithPage});
  // Shares its path with the page above and differs by method, as the form posts back to the
  // address that showed it.
  router.Add(
      {"POST", paths::kPaymentPage, std::bind_front(CloseOrder, std::ref(domain)), RefuseWithPage});
  router.Add({"GET", "/demo/pay", ShowDemo, RefuseWithPage});
  router.Add({"GET", "/demo/status/*", DemoStatus, RefuseInBody});
}

}  // namespace rummy::services
