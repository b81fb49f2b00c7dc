// An event loop for servers with thousands of sockets: it waits on epoll, so that a turn of the
// loop costs what is ready rather than what is open, and keeps its timers in a heap.
#pragma once

#include <QAbstractEventDispatcher>
#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class EpollEventDispatcher final : public QAbstractEventDispatcher {
 public:
  EpollEventDispatcher();
  ~EpollEventDispatcher() override;

  // Makes the main thread run on this loop. Must come before the application object.
  static void InstallOnMainThread();

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

  void registerSocketNotifier(QSocketNotifier* notifier) override;
  void unregisterSocketNotifier(QSocketNotifier* notifier) override;

  using QAbstractEventDispatcher::registerTimer;
  void registerTimer(int timer_id, qint64 interval, Qt::TimerType type, QObject* object) override;
  bool unregisterTimer(int timer_id) override;
  bool unregisterTimers(QObject* object) override;
  QList<TimerInfo> registeredTimers(QObject* object) const override;
  int remainingTime(int timer_id) override;

  // Both are safe from any thread.
  void wakeUp() override;
  void interrupt() override;

 private:
  // What epoll watches for one descriptor: a notifier of each kind, at most.
  struct Watch {
    QSocketNotifier* notifiers[3] = {};
    // Tells a registration from a later one of the same descriptor and kind.
    std::uint64_t registrations[3] = {};
    std::uint32_t applied = 0;  // The events in the epoll set; none when it is not there.
    bool pending = false;       // Changed since the set was last brought up to date.
    // Left without notifiers since then: the descriptor may have been closed and its number
    // taken by another socket, which the set does not hold even when it seems to.
    bool emptied = false;
  };
  struct Ready {
    int descriptor;
    int kind;
    std::uint64_t registration;
  };
  struct Timer {
    QObject* object;
    qint64 interval_ms;
    Qt::TimerType type;
    qint64 deadline_ns;
    std::uint64_t order;  // Of its entry in the heap; an entry of another order is stale.
    bool firing = false;
  };
  struct Due {
    qint64 deadline_ns;
    std::uint64_t order;  // Equal deadlines fire in the order in which they were set.
    int timer_id;
    bool operator>(const Due& other) const {
      return deadline_ns != other.deadline_ns ? deadline_ns > other.deadline_ns
                                              : order > other.order;
    }
  };

  void Schedule(int timer_id, Timer& timer);
  void DropStaleEntries();
  // Milliseconds to the earliest timer, rounded up; -1 when there is none.
  int MillisecondsToNextTimer(qint64 now);
  int ActivateTimers();
  int ActivateNotifiers();
  void ApplyPendingWatches();
  void DrainWakeUps();
  bool OnOwnThread() const;

  int epoll_ = -1;
  int wake_ = -1;  // An eventfd that other threads write to.
  std::atomic<bool> woken_ = false;
  std::atomic<bool> interrupted_ = false;
  bool posted_here_ = false;  // Events posted from the loop's own thread since its last turn.

  std::vector<Watch> watches_;  // By descriptor.
  std::vector<int> pending_watches_;
  std::vector<Ready> ready_;
  std::uint64_t last_registration_ = 0;

  std::unordered_map<int, Timer> timers_;
  std::unordered_map<QObject*, std::vector<int>> timers_of_;
  std::vector<Due> heap_;
  std::uint64_t last_order_ = 0;
};

}  // namespace engine
