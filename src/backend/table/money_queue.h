// The table server's money operations that the backend has not answered yet.
#pragma once

#include <deque>
#include <map>

#include "backend/access/money_functions.h"

namespace rummy {

// Each player has a line of their own, so that a win is credited before the next entry is taken.
// An operation keeps one request id through all its attempts, by which the backend applies it once,
// and is repeated until the backend has answered it.
class MoneyQueue {
 public:
  using Attempt = std::function<void(const MoneyCall&)>;

  struct Operation {
    Attempt attempt;
    FailureAction onRefused;
    SuccessAction onApplied;
    QString description;  // For the log: what, whose, how much, which match.
    // Told of each attempt that the backend left unanswered, before it is repeated.
    FailureAction onUnanswered;
  };

  explicit MoneyQueue(engine::Scene& scene) : scene_(scene), tasks_(scene.scheduler()) {}

  void Add(const QString& playerID, Operation operation);

  bool IsEmpty() const { return lines_.empty(); }
  void WhenEmpty(SuccessAction action);
  void LogUnanswered() const;

 private:
  engine::Routine WorkOff(QString playerID);
  engine::Routine Deliver(Operation operation);

  engine::Scene& scene_;
  std::map<QString, std::deque<Operation>> lines_;
  std::vector<SuccessAction> when_empty_;
  engine::Tasks tasks_;
};

}  // namespace rummy
