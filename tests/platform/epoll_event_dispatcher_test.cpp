#include "platform/engine/epoll_event_dispatcher.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

// A loop that has not ended by then is stuck; the tests fail instead of hanging.
constexpr int kStuckMilliseconds = 10000;

// Runs `body` on a thread of its own that runs on the loop under test, and waits for it.
void OnEpollThread(std::function<void()> body) {
  std::unique_ptr<QThread> thread(QThread::create(std::move(body)));
  thread->setEventDispatcher(new EpollEventDispatcher);
  thread->start();
  thread->wait();
}

struct SocketPair {
  SocketPair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends); }
  ~SocketPair() {
    for (const int end : ends) {
      if (end >= 0) close(end);
    }
  }
  void Write(int end = 1) const { [[maybe_unused]] auto written = write(ends[end], "x", 1); }
  void Drain(int end = 0) const {
    char buffer[64];
    while (read(ends[end], buffer, sizeof buffer) > 0) {
    }
  }
  int ends[2] = {-1, -1};
};

void Turns(int count) {
  for (int turn = 0; turn < count; ++turn) QCoreApplication::processEvents();
}

TEST(EpollEventDispatcher, TimersFireByDeadlineRepeatUntilStoppedAndAStoppedOneNeverFires) {
  std::vector<QString> log;
  int repeats = 0;
  OnEpollThread([&] {
    QEventLoop loop;
    QTimer doomed;
    doomed.setSingleShot(true);
    QObject::connect(&doomed, &QTimer::timeout, [&] { log.push_back("25"); });
    doomed.start(25);
    QTimer::singleShot(30, [&] {
      log.push_back("30");
      loop.quit();
    });
    QTimer::singleShot(20, Qt::PreciseTimer, [&] { log.push_back("20"); });
    QTimer::singleShot(15, [&] {
      log.push_back("15 stops 25");
      doomed.stop();
    });
    QTimer::singleShot(10, Qt::CoarseTimer, [&] { log.push_back("10"); });
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
      if (++repeats == 3) beat.stop();
    });
    beat.start(2);
    QTimer::singleShot(kStuckMilliseconds, [&] {
      log.push_back("stuck");
      loop.quit();
    });
    loop.exec();
  });
  EXPECT_THAT(log, ElementsAre("10", "15 stops 25", "20", "30"));
  EXPECT_EQ(repeats, 3);
}

TEST(EpollEventDispatcher, ANotifierFiresOnceATurnWhileReadyAndNotOnceDrained) {
  int reads = 0;
  int writes = 0;
  int reads_after_second_byte = 0;
  OnEpollThread([&] {
    SocketPair pair;
    QSocketNotifier reader(pair.ends[0], QSocketNotifier::Read);
    QObject::connect(&reader, &QSocketNotifier::activated, [&] {
      ++reads;
      pair.Drain();
    });
    // Always writable, and nobody writes: it fires on every turn.
    QSocketNotifier writer(pair.ends[1], QSocketNotifier::Write);
    QObject::connect(&writer, &QSocketNotifier::activated, [&] { ++writes; });
    pair.Write();
    Turns(5);
    writer.setEnabled(false);
    pair.Write();
    Turns(3);
    reads_after_second_byte = reads;
  });
  EXPECT_EQ(writes, 5);
  EXPECT_EQ(reads_after_second_byte, 2);
}

TEST(EpollEventDispatcher, ANotifierRemovedOrReplacedByAnEarlierHandlerOfTheTurnIsNotWoken) {
  int fired = 0;
  int fired_after_self_disable = 0;
  int replacement_fired = 0;
  OnEpollThread([&] {
    auto first = std::make_unique<SocketPair>();
    auto second = std::make_unique<SocketPair>();
    auto a = std::make_unique<QSocketNotifier>(first->ends[0], QSocketNotifier::Read);
    auto b = std::make_unique<QSocketNotifier>(second->ends[0], QSocketNotifier::Read);
    std::unique_ptr<SocketPair> third;
    std::unique_ptr<QSocketNotifier> replacement;
    // Whichever fires first closes the other's socket and deletes its notifier; a new socket
    // may take the freed number, with a notifier of its own that the turn must not wake.
    const auto take_down = [&](const SocketPair& own, std::unique_ptr<QSocketNotifier>& other,
                               std::unique_ptr<SocketPair>& its_pair) {
      ++fired;
      own.Drain();
      if (!other) return;
      other.reset();
      its_pair.reset();
      third = std::make_unique<SocketPair>();
      third->Write();
      replacement = std::make_unique<QSocketNotifier>(third->ends[0], QSocketNotifier::Read);
      QObject::connect(replacement.get(), &QSocketNotifier::activated, [&] {
        ++replacement_fired;
        third->Drain();
      });
    };
    QObject::connect(a.get(), &QSocketNotifier::activated, [&] { take_down(*first, b, second); });
    QObject::connect(b.get(), &QSocketNotifier::activated, [&] { take_down(*second, a, first); });
    first->Write();
    second->Write();
    QCoreApplication::processEvents();
    EXPECT_EQ(replacement_fired, 0);
    Turns(1);
    EXPECT_EQ(replacement_fired, 1);

    // A notifier that switches itself off inside its handler is heard once.
    SocketPair pair;
    QSocketNotifier once(pair.ends[0], QSocketNotifier::Read);
    QObject::connect(&once, &QSocketNotifier::activated, [&] {
      ++fired_after_self_disable;
      once.setEnabled(false);
    });
    pair.Write();
    Turns(3);
  });
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(fired_after_self_disable, 1);
}

TEST(EpollEventDispatcher, AnotherThreadWakesTheWaitingLoopAndQuitInterruptsIt) {
  std::vector<QString> log;
  QSemaphore waiting;
  OnEpollThread([&] {
    QEventLoop loop;
    QObject context;
    // Posted from the loop's own thread: delivered before the loop waits again.
    QObject::connect(QThread::currentThread()->eventDispatcher(),
                     &QAbstractEventDispatcher::aboutToBlock, &context, [&] { waiting.release(); });
    std::thread other([&] {
      waiting.acquire();
      QMetaObject::invokeMethod(
          &context,
          [&] {
            log.push_back("woken");
            QMetaObject::invokeMethod(
                &context,
                [&] {
                  log.push_back("posted here");
                  loop.quit();
                },
                Qt::QueuedConnection);
          },
          Qt::QueuedConnection);
    });
    QTimer::singleShot(kStuckMilliseconds, [&] {
      log.push_back("stuck");
      loop.quit();
    });
    loop.exec();
    other.join();
  });
  EXPECT_THAT(log, ElementsAre("woken", "posted here"));

  // A thread that only waits in its loop, with nothing to do, ends when told to quit.
  QThread idle;
  idle.setEventDispatcher(new EpollEventDispatcher);
  idle.start();
  QSemaphore started;
  QMetaObject::invokeMethod(
      idle.eventDispatcher(), [&] { started.release(); }, Qt::QueuedConnection);
  started.acquire();
  idle.quit();
  EXPECT_TRUE(idle.wait(kStuckMilliseconds));
}

}  // namespace
}  // namespace engine
