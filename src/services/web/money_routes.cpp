/*
 * Answers the phone's requests to open, cancel, list and check payments and to withdraw winnings.
 * Handlers turn form fields into a Payer and an amount with PayerOf and AmountOf, call
 * domain.payments and wrap the result as JSON. Refusals are thrown and shaped by the function
 * registered with the route, except that OrderOrList catches those of its list itself. PayerOf and
 * AmountOf stand outside the unnamed namespace because the payment pages use them too.
 */
#include "services/api/call.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

using http::Request;
using http::Response;
using json::Node;

constexpr int kPageSize = 10;
// Refused lists carry this number in the body in place of one from StatusOf.
constexpr int kListError = 201;

Node Describe(const Payment& payment) {
  // Indexed by the number of Payment::Status, so the order here must match that enum, and a new
  // status needs a new text.
  static const QStringList statuses = {"Pending", "Success", "Cancelled"};
  return Node::Object(
      {{"transaction_amount", RupeesText(payment.paise)},
       {"trans_type", payment.kind == Payment::Kind::Deposit ? "Deposit" : "Withdraw"},
       {"transaction_date",
        QDateTime::fromMSecsSinceEpoch(payment.time).toString("dd MMM yyyy, HH:mm")},
       {"transaction_id", payment.id},
       {"transaction_status", statuses[static_cast<int>(payment.status)]}});
}

// The phone appends its own query to the next page's address, so the number is part of the path.
Response ListPage(Domain& domain, const Request& request) {
  const Payer payer = PayerOf(FieldsOf(request));
  // Comes before the count and the list, which take only the player's id and not the payment
  // token.
  domain.payments.Authorise(payer);
  const int total = domain.payments.Count(payer.player);
  // Rounds up: 23 payments give (23 + 9) / 10 = 3 pages. With none the division gives 0, and max
  // lifts it to 1 so that the clamp below has a valid range.
  const int last = std::max(1, (total + kPageSize - 1) / kPageSize);
  // A last path segment that is no number reads as 0 and becomes page 1, which is how the bare
  // address shows the first page. Numbers past the end give the last page.
  const int page = std::clamp(request.url.fileName().toInt(), 1, last);

  Node rows = Node::Array();
  // The second argument is how many payments to skip: page 3 skips 20 and takes up to 10.
  for (const Payment& payment :
       domain.payments.List(payer.player, (page - 1) * kPageSize, kPageSize)) {
    rows.Append(Describe(payment));
  }
  const QString next =
      domain.context.options.public_url + paths::kTransactions + '/' + QString::number(page + 1);
  // On the last page the next address is a null node, so there is no further page to ask for.
  return JsonResponse(Succeeded(Node::Object({{"data", rows},
                                              {"next_page_url", page < last ? Node(next) : Node()},
                                              {"current_page", page},
                                              {"last_page", last},
                                              {"total", total}})));
}

Response RefuseList(const Refusal& refusal) {
  return JsonResponse(Failed(kListError, refusal.message));
}

// One address serves two requests: with an amount it is the query that opens a deposit.
Response OrderOrList(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  // The presence of the field decides, not its value: an empty amount still counts as a deposit
  // and is then refused by AmountOf.
  if (std::ranges::count(fields, "amount", &http::Form::value_type::first) > 0) {
    return JsonResponse(
        Succeeded(domain.payments.OrderDeposit(PayerOf(fields), AmountOf(fields)).id));
  }
  // The route's own refusal function suits deposits, so a refused list is answered here. The
  // refusal never reaches Router::Run, which therefore commits the transaction as for any normal
  // reply.
  try {
    return ListPage(domain, request);
  } catch (const Refusal& refusal) {
    return RefuseList(refusal);
  }
}

// The phone does not read the reply to a deposit query, only its status.
Response RefuseOrder(const Refusal& refusal) {
  // The status goes into both the body and the HTTP reply, since the phone reads only the latter.
  return JsonResponse(Failed(StatusOf(refusal), refusal.message), StatusOf(refusal));
}

Response Withdraw(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  return JsonResponse(Succeeded(domain.payments.Withdraw(PayerOf(fields), AmountOf(fields)).id));
}

// A payment made before the cancel arrived stays made, and the reply says so.
Response CancelDeposit(Domain& domain, const Request& request) {
  return JsonResponse(
      Succeeded(Describe(domain.payments.CancelDeposit(PayerOf(FieldsOf(request))))));
}

Response PaymentStatus(Domain& domain, const Request& request) {
  const Payment payment = domain.payments.Get(request.url.fileName());
  // Adds the amount as a number of rupees beside the text that Describe gives.
  return JsonResponse(Succeeded(Describe(payment).Set("amount", ToRupees(payment.paise))));
}

}  // namespace

// Only gathers the two fields and checks neither. Whoever uses the result must have
// domain.payments check it, as ListPage does with Authorise.
Payer PayerOf(const http::Form& fields) {
  return {http::FormValue(fields, "uniqueId"), http::FormValue(fields, "paymentToken")};
}

// "250" becomes 250 rupees in paise. An empty text, "12.50" or a number too large for an int
// leaves the flag false and is refused.
Paise AmountOf(const http::Form& fields) {
  bool whole = false;
  const int rupees = http::FormValue(fields, "amount").toInt(&whole);
  if (!whole) throw Refusal{"The amount must be a whole number of rupees"};
  return ToPaise(rupees);
}

void AddMoneyRoutes(Router& router, Domain& domain) {
  const auto with_domain = [&](auto handle) { return std::bind_front(handle, std::ref(domain)); };
  router.Add({"GET", paths::kTransactions, with_domain(OrderOrList), RefuseOrder});
  // The star matches whatever follows the slash, so this route takes the numbered pages while the
  // one above takes only the exact address.
  router.Add({"GET", paths::kTransactions + QString("/*"), with_domain(ListPage), RefuseList});
  router.Add({"POST", paths::kWithdraw, with_domain(Withdraw), RefuseInBody});
  router.Add({"POST", paths::kCancelDeposit, with_domain(CancelDeposit), RefuseInBody});
  router.Add(
      {"GET", paths::kPaymentStatus + QString('*'), with_domain(PaymentStatus), RefuseInBody});
}

}  // namespace rummy::services
