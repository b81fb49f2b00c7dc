/*
 * Runs one coroutine per player with waiting operations, so players do not hold each other up
 * while each one's operations go strictly in turn. Add starts that coroutine, WorkOff takes the
 * line from the front, and Deliver repeats one operation until it is applied or refused.
 */
#include "backend/table/money_queue.h"

#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

constexpr int kRequestIdBytes = 16;
constexpr double kFirstPause = 1;
constexpr double kLongestPause = 15;

// The backend has not judged the operation: it was not reached, or wants a new session first.
bool IsUnanswered(const BackendControllerError& error) {
  return error.Is(hosted::ErrorCode::Unavailable) || error.Is(hosted::ErrorCode::NotSignedIn);
}

}  // namespace

// A size of 1 means that no coroutine serves this line yet; the operation in progress stays in
// front, so a second one makes the size 2 and starts nothing.
void MoneyQueue::Add(const QString& playerID, Operation operation) {
  std::deque<Operation>& line = lines_[playerID];
  line.push_back(std::move(operation));
  if (line.size() == 1) tasks_.Start(WorkOff(playerID));
}

void MoneyQueue::WhenEmpty(SuccessAction action) {
  if (IsEmpty()) return action();
  when_empty_.push_back(std::move(action));
}

void MoneyQueue::LogUnanswered() const {
  for (const auto& [player, line] : lines_) {
    for (const Operation& operation : line)
      LoggerUtils::LogError(scene_, "Unanswered: " + operation.description);
  }
}

// An operation stays in its line until its caller has been told, who may add the next meanwhile.
engine::Routine MoneyQueue::WorkOff(QString playerID) {
  for (std::deque<Operation>& line = lines_[playerID]; !line.empty(); line.pop_front()) {
    engine::Routine delivery = Deliver(line.front());
    co_await delivery;
  }
  lines_.erase(playerID);
  if (!IsEmpty()) co_return;
  // The list is emptied before the calls, so an action may call WhenEmpty again without changing
  // the list being walked.
  for (const SuccessAction& action : std::exchange(when_empty_, {})) action();
}

engine::Routine MoneyQueue::Deliver(Operation operation) {
  const QString requestId = scene_.random().Bytes(kRequestIdBytes).toHex();
  // The pauses run 1, 2, 4, 8, 15, 15 seconds and so on.
  for (double pause = kFirstPause;; pause = std::min(2 * pause, kLongestPause)) {
    engine::Reply<std::optional<BackendControllerError>> reply;
    // Success arrives as an empty optional and failure as the error, so one reply serves both
    // callbacks.
    operation.attempt(
        {std::bind_front(reply.Callback(), std::nullopt), reply.Callback(), requestId});
    const std::optional<BackendControllerError> error = co_await reply;
    if (!error) co_return Notify(operation.onApplied);

    const bool again = IsUnanswered(*error);
    LoggerUtils::LogError(
        scene_, QString("%1: %2, request %3 (%4 %5)")
                    .arg(again ? "Unanswered, will repeat" : "Refused", operation.description,
                         requestId, QString::number(error->errorCode), error->errorMessage));
    if (!again) co_return Notify(operation.onRefused, *error);
    Notify(operation.onUnanswered, *error);
    co_await engine::Seconds(pause);
  }
}

}  // namespace rummy
