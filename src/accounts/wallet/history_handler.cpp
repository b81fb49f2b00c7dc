/*
 * Fetches the player's transactions page by page and keeps them as rows of text for the page to
 * draw. Opening clears the list, builds one query and asks for the first page after a delay; a
 * reply read as rows is appended and yields the address that the next request uses. Opening,
 * closing and requesting each raise one shared counter, and a reply is used only if it carries the
 * current number.
 */
#include "accounts/wallet/history_handler.h"

#include "accounts/wallet/money_request.h"
#include "backend/player/current_player.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"
#include "platform/json/node.h"

namespace rummy {
namespace {

constexpr int kListError = 201;
// Fewer transactions than this fill one page.
constexpr int kOnePage = 9;
constexpr std::array kMembers = {"transaction_amount", "trans_type", "transaction_date",
                                 "transaction_id", "transaction_status"};

QVariantMap Row(const json::Node& transaction) {
  QVariantMap row;
  for (const char* member : kMembers) row[member] = transaction[member].ToText();
  if (row["trans_type"].toString().isEmpty()) row["trans_type"] = "Deposit";
  return row;
}

}  // namespace

TransacHistoryPanelHandler::TransacHistoryPanelHandler(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Accounts/wallet/HistoryPage.qml") {}

void TransacHistoryPanelHandler::ShowMe() {
  UIHandler::ShowMe();
  ++request_;
  in_flight_ = loaded_ = false;
  rows_.clear();
  next_page_.clear();
  // Closing leaves the detail panel's transaction in place, so it is dropped here; the signal this
  // sends also publishes the emptied list.
  OnClickDoneButton();
  // Built once per opening, since it makes a new payment token; later pages send the same query.
  params_ = HistoryParams(scene().Get<CurrentPlayer>());
  ui().ShowLoading();
  first_page_.Stop();
  first_page_ = tasks().Invoke(kFirstPageSeconds, [this] { FetchTransactionData(); });
}

void TransacHistoryPanelHandler::FetchTransactionData() {
  CallHistoryApiAndAppendData(scene().Get<CurrentPlayer>().CurrentPlayerData.PaymentTransactionUrl);
}

void TransacHistoryPanelHandler::HideMe() {
  first_page_.Stop();
  ++request_;
  // The reply that would clear this flag is now stale and gets dropped, so it is cleared here.
  in_flight_ = false;
  loaded_ = false;
  rows_.clear();
  next_page_.clear();
  ui().HideLoading();
  UIHandler::HideMe();
  Q_EMIT Changed();
}

void TransacHistoryPanelHandler::OnClickInfo(int row) {
  if (row < 0 || row >= rows_.size()) return;
  info_ = rows_[row].toMap();
  Q_EMIT Changed();
}

void TransacHistoryPanelHandler::OnClickDoneButton() {
  info_.clear();
  Q_EMIT Changed();
}

void TransacHistoryPanelHandler::OnMoreClicked() {
  // The address is empty after the last page and the flag blocks a second press while a reply is
  // due, so no page is appended twice.
  if (canLoadMore()) CallHistoryApiAndAppendData(next_page_);
}

void TransacHistoryPanelHandler::CallHistoryApiAndAppendData(const QString& address) {
  in_flight_ = true;
  Q_EMIT Changed();
  const int request = ++request_;
  scene().Get<WebApiManager>().RequestWebMethod(
      address, params_,
      tasks().Guard([this, request](bool ok, const QString&, const QString& body) {
        OnReply(request, ok, body);
      }));
}

void TransacHistoryPanelHandler::OnReply(int request, bool ok, const QString& body) {
  // This comes before the flag is touched, because the flag now belongs to a newer request or
  // opening.
  if (request != request_) return;
  in_flight_ = false;
  ui().HideLoading();
  Q_EMIT Changed();
  HistoryReply reply = ReadHistoryReply(ok, body);
  if (reply.outcome == HistoryReply::Outcome::Error) {
    return scene().Get<AlertPopuphandler>().ShowMessage(kHistoryError, "Error");
  }
  // With no rows the next address stays as it was, so a later page that failed can be asked for
  // again.
  if (reply.outcome != HistoryReply::Outcome::Rows) return;
  rows_.append(reply.rows);
  next_page_ = reply.next_page;
  loaded_ = true;
  Q_EMIT Changed();
}

HistoryReply ReadHistoryReply(bool ok, const QString& body) {
  if (!ok) return {};
  // The number 201 is the operator's error. Any other answer but the number 200 lists nothing: a
  // code written as text, and a body that is no JSON object and so has no code at all.
  const std::optional<json::Node> reply = json::Node::Parse(body);
  if (!reply || !reply->IsObject()) return {.outcome = HistoryReply::Outcome::NoData};
  const json::Node& code = (*reply)["code"];
  if (code.IsNumber() && code.Number() == kListError) {
    return {.outcome = HistoryReply::Outcome::Error};
  }
  const json::Node& success = (*reply)["success"];
  if (!code.IsNumber() || code.Number() != kReplyOk || !success["data"].IsArray()) {
    return {.outcome = HistoryReply::Outcome::NoData};
  }
  HistoryReply read{.outcome = HistoryReply::Outcome::Rows};
  for (const json::Node& transaction : success["data"].items()) read.rows.append(Row(transaction));
  // Both conditions must hold: page 1 of 2 with a total of 10 gives a next address, while page 2
  // of 2, or a total of 9, gives none.
  const bool more = success["current_page"].Int() != success["last_page"].Int() &&
                    success["total"].Number() > kOnePage;
  if (more) read.next_page = success["next_page_url"].Text();
  return read;
}

WebApiManager::Parameters HistoryParams(CurrentPlayer& player) {
  return {{"uniqueId", player.CurrentPlayerData.BackendID},
          {"gameName", kGameName},
          {"paymentToken", player.SetPaymentToken()}};
}

}  // namespace rummy
