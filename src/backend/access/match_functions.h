// The cloud functions that record a match, its players and its log.
#pragma once

#include "backend/access/backend_link.h"
#include "table_core/state/table_choice.h"

namespace rummy {

// The match token, and whether computer players play at full strength.
using OnMatchCreated = ResultAction<const QString&, bool>;

// Hands on what a successful match creation answered, on either road.
void ReportMatchCreated(const json::Node& reply, const OnMatchCreated& successAction);
// The local time as the backend's 17 digits.
QString BackendTimestamp(const engine::Scheduler& clock);

class MatchFunctions {
 public:
  explicit MatchFunctions(BackendLink& link) : link_(link) {}

  // `subMatchType` is the number of seats.
  void GetMatchToken(GameMode MatchType, int subMatchType, CashType cashType,
                     OnMatchCreated successAction, FailureAction failureAction, bool isBot);
  void GetMatchToken(GameMode MatchType, CashType cashType,
                     ResultAction<const QString&> successAction, FailureAction failureAction,
                     bool isBot);
  void SetMatchPlayer(const QString& MatchToken, const QStringList& PlayersInMatch,
                      SuccessAction successAction, FailureAction failureAction);
  void SetMatchLogs(const QString& MatchToken, const QString& Action, const QString& ActionDetails,
                    int round, SuccessAction successAction, FailureAction failureAction);

 private:
  void CreateMatch(GameMode mode, const QString& mainGameMode, CashType cashType, bool isBot,
                   OnMatchCreated successAction, FailureAction failureAction);
  QString Now() const { return BackendTimestamp(link_.scene().scheduler()); }

  BackendLink& link_;
};

}  // namespace rummy
