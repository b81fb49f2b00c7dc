// The history with numbered rows of amount, type, date, id and status. Every page is fetched
// behind the loading page, and a list without transactions says so and closes.
#pragma once

#include "accounts/wallet/history_handler.h"

namespace rummy {

class TransacHistoryPanelHandlerPirel : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY Changed)
  Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY Changed)

 public:
  static constexpr double kRequestSeconds = 1;
  static constexpr auto kNoRecords = "No Transaction Records";

  explicit TransacHistoryPanelHandlerPirel(engine::Scene& scene)
      : UIHandler(scene, "Rummy/Accounts/editions/pirel/PirelHistory.qml") {}

  void ShowMe() override;
  void HideMe() override;
  void GetHistory() { ShowMe(); }
  // A toggle's change: the history shows when it goes on.
  Q_INVOKABLE void ShowPanel(bool on) {
    if (on) ShowMe();
  }
  Q_INVOKABLE void OnMoreClicked();

  // As the shared history's rows, each with its "serial" number from 1.
  const QVariantList& rows() const { return rows_; }
  bool canLoadMore() const { return !next_page_.isEmpty() && !in_flight_; }

 private:
  void CallHistoryApiAndAppendData(const QString& address);
  void OnReply(int request, bool ok, const QString& body);
  void NoTransactiontime();
  void Clear();

  WebApiManager::Parameters params_;
  QVariantList rows_;
  QString next_page_;
  bool in_flight_ = false;
  // The serial number of the next row.
  int i = 1;
  // Counts requests and closings, so that a reply that comes after either is dropped.
  int request_ = 0;
  engine::TaskHandle waiting_;
};

}  // namespace rummy
