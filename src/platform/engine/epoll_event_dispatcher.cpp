#include "platform/engine/epoll_event_dispatcher.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>

namespace engine {
namespace {

constexpr int kEventsPerWait = 1024;
constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;
// Stale heap entries are swept out once they outnumber the live timers by this much.
constexpr std::size_t kStaleEntriesAllowed = 64;

thread_local const EpollEventDispatcher* loop_of_this_thread = nullptr;

qint64 Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Indexes of `Watch::notifiers`.
constexpr int kKinds = 3;
static_assert(QSocketNotifier::Read == 0 && QSocketNotifier::Write == 1 &&
              QSocketNotifier::Exception == 2);

std::uint32_t EventsOf(int kind) {
  constexpr std::uint32_t kEvents[kKinds] = {EPOLLIN, EPOLLOUT, EPOLLPRI};
  return kEvents[kind];
}

// A hang-up or an error wakes readers and writers alike, who then learn what happened by trying.
bool Wakes(std::uint32_t events, int kind) {
  return (events &
          (EventsOf(kind) | (kind == QSocketNotifier::Exception ? 0 : EPOLLHUP | EPOLLERR)));
}

}  // namespace

EpollEventDispatcher::EpollEventDispatcher()
    : epoll_(epoll_create1(EPOLL_CLOEXEC)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (epoll_ < 0 || wake_ < 0) qFatal("cannot make an epoll event loop: %s", strerror(errno));
  epoll_event wake{.events = EPOLLIN, .data = {.fd = wake_}};
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &wake);
}

EpollEventDispatcher::~EpollEventDispatcher() {
  close(wake_);
  close(epoll_);
}

void EpollEventDispatcher::InstallOnMainThread() {
  QCoreApplication::setEventDispatcher(new EpollEventDispatcher);
}

bool EpollEventDispatcher::OnOwnThread() const {
  return loop_of_this_thread == this;
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
  loop_of_this_thread = this;
  interrupted_.store(false);
  Q_EMIT awake();
  posted_here_ = false;
  QCoreApplication::sendPostedEvents();

  const bool include_timers = !flags.testFlag(QEventLoop::X11ExcludeTimers);
  const bool include_notifiers = !flags.testFlag(QEventLoop::ExcludeSocketNotifiers);
  bool wait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !posted_here_;
  if (wait) Q_EMIT aboutToBlock();
  if (interrupted_.load()) return false;
  wait = wait && !posted_here_;

  int timeout = 0;
  if (wait) timeout = include_timers ? MillisecondsToNextTimer(Now()) : -1;
  int handled = 0;
  if (include_notifiers) {
    ApplyPendingWatches();
    epoll_event events[kEventsPerWait];
    const int count = epoll_wait(epoll_, events, kEventsPerWait, timeout);
    for (int index = 0; index < count; ++index) {
      const int descriptor = events[index].data.fd;
      if (descriptor == wake_) {
        DrainWakeUps();
        ++handled;
        continue;
      }
      if (descriptor < 0 || descriptor >= static_cast<int>(watches_.size())) continue;
      const Watch& watch = watches_[descriptor];
      for (int kind = 0; kind < kKinds; ++kind) {
        if (watch.notifiers[kind] && Wakes(events[index].events, kind)) {
          ready_.push_back({descriptor, kind, watch.registrations[kind]});
        }
      }
    }
    handled += ActivateNotifiers();
  } else {
    // Sockets stay out of this turn; only another thread or a timer ends the wait.
    pollfd wake{.fd = wake_, .events = POLLIN, .revents = 0};
    if (poll(&wake, 1, timeout) > 0) {
      DrainWakeUps();
      ++handled;
    }
  }
  if (include_timers) handled += ActivateTimers();
  return handled > 0;
}

// A notifier that was unregistered by an earlier handler of the same turn is not woken, even
// when its descriptor has meanwhile been reused.
int EpollEventDispatcher::ActivateNotifiers() {
  std::vector<Ready> ready;
  ready.swap(ready_);  // A handler may run a loop of its own, which fills `ready_` afresh.
  int activated = 0;
  for (const Ready& entry : ready) {
    const Watch& watch = watches_[entry.descriptor];
    QSocketNotifier* notifier = watch.notifiers[entry.kind];
    if (!notifier || watch.registrations[entry.kind] != entry.registration) continue;
    QEvent event(QEvent::SockAct);
    QCoreApplication::sendEvent(notifier, &event);
    ++activated;
  }
  ready.clear();
  if (ready_.empty()) ready_.swap(ready);
  return activated;
}

void EpollEventDispatcher::ApplyPendingWatches() {
  for (const int descriptor : pending_watches_) {
    Watch& watch = watches_[descriptor];
    watch.pending = false;
    if (std::exchange(watch.emptied, false) && watch.applied) {
      epoll_event gone{};
      epoll_ctl(epoll_, EPOLL_CTL_DEL, descriptor, &gone);
      watch.applied = 0;
    }
    std::uint32_t wanted = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
      if (watch.notifiers[kind]) wanted |= EventsOf(kind);
    }
    if (wanted == watch.applied) continue;
    epoll_event event{.events = wanted, .data = {.fd = descriptor}};
    if (wanted == 0) {
      // Fails harmlessly when the descriptor was closed first: closing took it out of the set.
      epoll_ctl(epoll_, EPOLL_CTL_DEL, descriptor, &event);
    } else {
      // Tried the other way round when the set knows better.
      int done =
          epoll_ctl(epoll_, watch.applied ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, descriptor, &event);
      if (done < 0 && errno == ENOENT) done = epoll_ctl(epoll_, EPOLL_CTL_ADD, descriptor, &event);
      if (done < 0 && errno == EEXIST) done = epoll_ctl(epoll_, EPOLL_CTL_MOD, descriptor, &event);
      if (done < 0) {
        qWarning("socket notifier: cannot watch descriptor %d: %s", descriptor, strerror(errno));
        wanted = 0;
      }
    }
    watch.applied = wanted;
  }
  pending_watches_.clear();
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
  const auto descriptor = static_cast<int>(notifier->socket());
  const int kind = notifier->type();
  if (descriptor < 0 || kind < 0 || kind >= kKinds) return;
  if (descriptor >= static_cast<int>(watches_.size())) watches_.resize(descriptor + 1);
  Watch& watch = watches_[descriptor];
  if (watch.notifiers[kind] && watch.notifiers[kind] != notifier) {
    qWarning("socket notifier: a second notifier of one kind for descriptor %d", descriptor);
  }
  watch.notifiers[kind] = notifier;
  watch.registrations[kind] = ++last_registration_;
  if (!std::exchange(watch.pending, true)) pending_watches_.push_back(descriptor);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
  const auto descriptor = static_cast<int>(notifier->socket());
  const int kind = notifier->type();
  if (descriptor < 0 || descriptor >= static_cast<int>(watches_.size())) return;
  Watch& watch = watches_[descriptor];
  if (kind < 0 || kind >= kKinds || watch.notifiers[kind] != notifier) return;
  watch.notifiers[kind] = nullptr;
  if (std::ranges::none_of(watch.notifiers, std::identity())) watch.emptied = true;
  if (!std::exchange(watch.pending, true)) pending_watches_.push_back(descriptor);
}

void EpollEventDispatcher::registerTimer(int timer_id, qint64 interval, Qt::TimerType type,
                                         QObject* object) {
  const qint64 interval_ms = std::max<qint64>(interval, 0);
  Timer& timer = timers_[timer_id];
  timer = {.object = object,
           .interval_ms = interval_ms,
           .type = type,
           .deadline_ns = Now() + interval_ms * kNanosecondsPerMillisecond,
           .order = 0};
  timers_of_[object].push_back(timer_id);
  Schedule(timer_id, timer);
}

void EpollEventDispatcher::Schedule(int timer_id, Timer& timer) {
  timer.order = ++last_order_;
  heap_.push_back({timer.deadline_ns, timer.order, timer_id});
  std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

bool EpollEventDispatcher::unregisterTimer(int timer_id) {
  const auto found = timers_.find(timer_id);
  if (found == timers_.end()) return false;
  const auto owner = timers_of_.find(found->second.object);
  if (owner != timers_of_.end()) {
    std::erase(owner->second, timer_id);
    if (owner->second.empty()) timers_of_.erase(owner);
  }
  timers_.erase(found);
  DropStaleEntries();
  return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject* object) {
  const auto owner = timers_of_.find(object);
  if (owner == timers_of_.end()) return false;
  for (const int timer_id : owner->second) timers_.erase(timer_id);
  timers_of_.erase(owner);
  DropStaleEntries();
  return true;
}

// Entries of stopped timers stay in the heap until they come to the top, or until there are so
// many that the heap is rebuilt from the live timers.
void EpollEventDispatcher::DropStaleEntries() {
  const auto stale = [this](const Due& entry) {
    const auto found = timers_.find(entry.timer_id);
    return found == timers_.end() || found->second.order != entry.order;
  };
  while (!heap_.empty() && stale(heap_.front())) {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    heap_.pop_back();
  }
  if (heap_.size() <= 2 * timers_.size() + kStaleEntriesAllowed) return;
  std::erase_if(heap_, stale);
  std::make_heap(heap_.begin(), heap_.end(), std::greater<>());
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(
    QObject* object) const {
  QList<TimerInfo> found;
  const auto owner = timers_of_.find(object);
  if (owner == timers_of_.end()) return found;
  for (const int timer_id : owner->second) {
    const Timer& timer = timers_.at(timer_id);
    found.emplace_back(timer_id, static_cast<int>(timer.interval_ms), timer.type);
  }
  return found;
}

int EpollEventDispatcher::remainingTime(int timer_id) {
  const auto found = timers_.find(timer_id);
  if (found == timers_.end()) return -1;
  const qint64 left = found->second.deadline_ns - Now();
  return static_cast<int>(
      std::max<qint64>((left + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond, 0));
}

int EpollEventDispatcher::MillisecondsToNextTimer(qint64 now) {
  DropStaleEntries();
  if (heap_.empty()) return -1;
  const qint64 left = std::max<qint64>(heap_.front().deadline_ns - now, 0);
  return static_cast<int>(std::min<qint64>(
      (left + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond, INT32_MAX));
}

// Each timer that is due fires once a turn; one that is set while others fire waits for the
// next turn, even when it is due at once.
int EpollEventDispatcher::ActivateTimers() {
  DropStaleEntries();
  const qint64 now = Now();
  std::vector<Due> due;
  while (!heap_.empty() && heap_.front().deadline_ns <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    due.push_back(heap_.back());
    heap_.pop_back();
  }
  int fired = 0;
  for (const Due& entry : due) {
    const auto found = timers_.find(entry.timer_id);
    if (found == timers_.end() || found->second.order != entry.order) continue;
    Timer& timer = found->second;
    const qint64 interval_ns = timer.interval_ms * kNanosecondsPerMillisecond;
    // A precise timer keeps its beat unless it has fallen a whole interval behind.
    timer.deadline_ns = timer.type == Qt::PreciseTimer ? timer.deadline_ns + interval_ns : now;
    if (timer.deadline_ns <= now) timer.deadline_ns = now + interval_ns;
    Schedule(entry.timer_id, timer);
    // A handler that runs a loop of its own does not see its own timer fire within it.
    if (timer.firing) continue;
    timer.firing = true;
    QTimerEvent event(entry.timer_id);
    QCoreApplication::sendEvent(timer.object, &event);
    ++fired;
    // The timer may have been stopped by its handler, and its number given to a new one.
    const auto after = timers_.find(entry.timer_id);
    if (after != timers_.end()) after->second.firing = false;
  }
  return fired;
}

void EpollEventDispatcher::wakeUp() {
  // Events posted by the loop's own thread are delivered before it next waits.
  if (OnOwnThread()) {
    posted_here_ = true;
    return;
  }
  if (woken_.exchange(true)) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

void EpollEventDispatcher::interrupt() {
  interrupted_.store(true);
  woken_.store(true);
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

// Read before the flag is cleared: a wake-up that came in between would otherwise be read away
// with the flag still set, and every later one skipped. What was posted before the flag is
// cleared is delivered at the start of the next turn, before the loop waits.
void EpollEventDispatcher::DrainWakeUps() {
  std::uint64_t count = 0;
  [[maybe_unused]] const auto read_bytes = read(wake_, &count, sizeof count);
  woken_.store(false);
}

}  // namespace engine
