// HTTP without sockets, on the scheduler's clock, for scenes that share a process.
#pragma once

#include <map>

#include "platform/engine/tasks.h"
#include "platform/http/http.h"

namespace http {

// The hosts that memory clients can reach.
class MemoryWeb {
 public:
  explicit MemoryWeb(engine::Scheduler& scheduler) : scheduler_(scheduler) {}

  // Answers every address with the scheme, host and port of `origin`.
  void Serve(const QUrl& origin, Handler handler);
  // From now on connections to `origin` are refused.
  void Withdraw(const QUrl& origin);
  Response Answer(const Request& request) const;

  engine::Scheduler& scheduler() const { return scheduler_; }

 private:
  engine::Scheduler& scheduler_;
  std::map<QString, Handler> hosts_;
};

class MemoryClient final : public Client {
 public:
  enum class Fault {
    None,
    Unreachable,
    LoseRequests,  // Requests time out without having arrived.
    LoseReplies,   // Requests take effect, and time out all the same.
  };

  explicit MemoryClient(MemoryWeb& web) : web_(web), tasks_(web.scheduler()) {}

  void Send(const Request& request, Callback done) override;

  void SetRoundTrip(double seconds) { round_trip_seconds_ = seconds; }
  void SetFault(Fault fault) { fault_ = fault; }

 private:
  engine::Routine Exchange(Request request, Callback done);

  MemoryWeb& web_;
  engine::Tasks tasks_;
  double round_trip_seconds_ = 0.02;
  Fault fault_ = Fault::None;
};

}  // namespace http
