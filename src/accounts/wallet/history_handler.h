// The player's deposits and withdrawals as the operator reports them, a page at a time, with the
// details of one transaction.
#pragma once

#include <QVariantList>

#include "foundation/pages/ui_handler.h"
#include "foundation/web/web_api_manager.h"

namespace rummy {

class CurrentPlayer;

// One page of the operator's list of transactions, as both histories read it.
struct HistoryReply {
  enum class Outcome { Failed, Error, NoData, Rows };
  Outcome outcome = Outcome::Failed;
  // Each has "transaction_amount", "trans_type", "transaction_date", "transaction_id" and
  // "transaction_status", as text; an empty type reads "Deposit".
  QVariantList rows;
  // Empty on the last page, or when all pages hold no more than one screenful.
  QString next_page;
};
HistoryReply ReadHistoryReply(bool ok, const QString& body);
// The query of every page of one opening, with a fresh payment token.
WebApiManager::Parameters HistoryParams(CurrentPlayer& player);
inline constexpr auto kHistoryError = "Error Fetching Transaction History";

class TransacHistoryPanelHandler : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY Changed)
  Q_PROPERTY(QVariantMap info READ info NOTIFY Changed)
  Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY Changed)
  Q_PROPERTY(bool loaded READ loaded NOTIFY Changed)

 public:
  static constexpr double kFirstPageSeconds = 1.5;

  explicit TransacHistoryPanelHandler(engine::Scene& scene);

  void ShowMe() override;
  void HideMe() override;

  Q_INVOKABLE void OnClickInfo(int row);
  Q_INVOKABLE void OnClickDoneButton();
  Q_INVOKABLE void OnMoreClicked();

  // Each has "transaction_amount", "trans_type", "transaction_date", "transaction_id" and
  // "transaction_status", as text.
  const QVariantList& rows() const { return rows_; }
  // The transaction in the detail panel; empty while the list shows.
  const QVariantMap& info() const { return info_; }
  bool canLoadMore() const { return !next_page_.isEmpty() && !in_flight_; }
  bool loaded() const { return loaded_; }

 private:
  // The first page, from the operator's transaction address.
  void FetchTransactionData();
  void CallHistoryApiAndAppendData(const QString& address);
  void OnReply(int request, bool ok, const QString& body);

  WebApiManager::Parameters params_;
  QVariantList rows_;
  QVariantMap info_;
  QString next_page_;
  bool in_flight_ = false;
  bool loaded_ = false;
  // Counts requests and closings, so that a reply that comes after either is dropped.
  int request_ = 0;
  engine::TaskHandle first_page_;
};

}  // namespace rummy
