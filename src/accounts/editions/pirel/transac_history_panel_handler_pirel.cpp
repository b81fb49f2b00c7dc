/*
 * Loads the history page by page: ShowMe resets the list and asks for the first page, and OnReply
 * appends rows and keeps the address that OnMoreClicked uses next. The counter request_ links each
 * reply to its request, so Clear can disown whatever is under way.
 */
#include "accounts/editions/pirel/transac_history_panel_handler_pirel.h"

#include "backend/player/current_player.h"
#include "foundation/constants/deployment.h"
#include "foundation/pages/alert_popup.h"
#include "foundation/pages/ui_controller.h"

namespace rummy {

void TransacHistoryPanelHandlerPirel::ShowMe() {
  Clear();
  UIHandler::ShowMe();
  params_ = HistoryParams(scene().Get<CurrentPlayer>());
  i = 1;
  CallHistoryApiAndAppendData(scene().Get<CurrentPlayer>().CurrentPlayerData.PaymentTransactionUrl);
}

void TransacHistoryPanelHandlerPirel::HideMe() {
  Clear();
  // Needed here because a reply dropped after Clear no longer takes the loading page down.
  ui().HideLoading();
  UIController::Show(ui().WalletScreen);
  UIHandler::HideMe();
}

void TransacHistoryPanelHandlerPirel::Clear() {
  waiting_.Stop();
  // Invalidates a request already sent, which stopping the wait cannot do. If request 2 is out,
  // the counter becomes 3 and its reply is ignored.
  ++request_;
  in_flight_ = false;
  rows_.clear();
  next_page_.clear();
  Q_EMIT Changed();
}

void TransacHistoryPanelHandlerPirel::OnMoreClicked() {
  if (canLoadMore()) CallHistoryApiAndAppendData(next_page_);
}

void TransacHistoryPanelHandlerPirel::CallHistoryApiAndAppendData(const QString& address) {
  // Set before the one-second wait, so canLoadMore is already false and a second tap cannot start
  // another request.
  in_flight_ = true;
  Q_EMIT Changed();
  const int request = ++request_;
  ui().ShowLoading();
  // The operator may answer with a next page relative to its own address.
  const QString absolute =
      address.startsWith("htt") ? address : scene().Get<Deployment>().BASE_URL + address;
  waiting_ = tasks().Invoke(kRequestSeconds, [this, request, absolute] {
    scene().Get<WebApiManager>().RequestWebMethod(
        absolute, params_,
        tasks().Guard([this, request](bool ok, const QString&, const QString& body) {
          OnReply(request, ok, body);
        }));
  });
}

void TransacHistoryPanelHandlerPirel::OnReply(int request, bool ok, const QString& body) {
  if (request != request_) return;
  in_flight_ = false;
  HistoryReply reply = ReadHistoryReply(ok, body);
  switch (reply.outcome) {
    case HistoryReply::Outcome::Failed:
      // The list and next_page_ stay as they were, so a failed further page can be asked for
      // again.
      break;
    case HistoryReply::Outcome::Error:
      scene().Get<AlertPopuphandler>().ShowMessage(kHistoryError, "Error");
      break;
    case HistoryReply::Outcome::NoData:
      return NoTransactiontime();
    case HistoryReply::Outcome::Rows:
      for (QVariant& row : reply.rows) {
        QVariantMap numbered = row.toMap();
        // Numbering runs on across pages: after 10 rows on the first page, the second starts at
        // 11.
        numbered["serial"] = QString::number(i++);
        rows_.append(numbered);
      }
      // Still 1 means that no page has brought a row. An empty later page does not close the list.
      if (i == 1) return NoTransactiontime();
      next_page_ = reply.next_page;
      break;
  }
  ui().HideLoading();
  Q_EMIT Changed();
}

void TransacHistoryPanelHandlerPirel::NoTransactiontime() {
  // The popup's action may run after the panel is gone or hidden, hence the guarded pointer and
  // the IsShown test.
  scene().Get<AlertPopuphandler>().ShowMessageWithAction(kNoRecords, [guard = QPointer(this)] {
    if (guard && guard->IsShown()) guard->HideMe();
  });
  ui().HideLoading();
  Q_EMIT Changed();
}

}  // namespace rummy
