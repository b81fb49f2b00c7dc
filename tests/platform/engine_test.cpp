/*
 * Exercises component lifecycles, the main loop's queue, coroutine routines and the settings
 * loader, mostly by appending strings to a log and comparing the whole log afterwards. Where time
 * matters it is virtual: nothing falls due until the test calls `Advance`, so half a second or
 * five pass at once and the order of events is fixed. The small routines at the top are shared by
 * several tests, which differ in the action they pass in and in how they stop or break the
 * routine.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <thread>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/settings.h"
#include "support/test_scene.h"

namespace engine {
namespace {

using rummy::test::TestScene;
using testing::ElementsAre;
using Log = std::vector<QString>;

class Probe : public SceneSingleton<Probe> {
 public:
  // The log is held by reference and may be shared by several probes, so one list shows how their
  // hooks interleave.
  Probe(Scene& scene, Log& log, QString name, Persistence persistence = Persistence::Replaceable)
      : SceneSingleton(scene, persistence), log_(log), name_(std::move(name)) {}
  using Component::WantFrames;

  int frames = 0;

 private:
  void Awake() override { log_.push_back(name_ + " wakes"); }
  void Start() override { log_.push_back(name_ + " starts"); }
  void OnDisable() override { log_.push_back(name_ + " off"); }
  void OnDestroy() override { log_.push_back(name_ + " gone"); }
  void Update(double) override { ++frames; }

  Log& log_;
  QString name_;
};

// `between` is taken by value so that the coroutine's frame owns it: callers pass temporary
// lambdas that are gone before the first wait ends. `log` is a reference and must outlive the
// routine.
Routine Steps(Log& log, Action between) {
  log.push_back("first");
  co_await Seconds(1);
  // Runs at one second, before "second" is logged. An action that throws therefore leaves only
  // "first" in the log, while one that stops the routine still lets "second" through.
  between();
  log.push_back("second");
  co_await Seconds(1);
  log.push_back("third");
}

Routine Outer(Log& log, Action between) {
  Routine inner = Steps(log, between);
  co_await inner;
  log.push_back("outer");
}

Routine Ask(std::function<void(int)>& answer, std::optional<int>& result) {
  Reply<int> reply;
  // The callback is handed out before the wait begins, so the test holds it as soon as `Start`
  // returns.
  answer = reply.Callback();
  // A time-out gives -1. A routine stopped while it waits does not reach the assignment, and
  // `result` keeps what it had.
  result = (co_await reply.Within(5)).value_or(-1);
}

TEST(Scene, WakesAllBeforeStartingAnyAndForgetsWhatIsDestroyed) {
  TestScene test, other;
  Log log;
  test.scene.Add<Probe>(log, "a");
  QPointer<Probe> b = &test.scene.Add<Probe>(log, "b");
  test.scene.Start();
  // Both probes are replaceable, so the later one becomes the instance, yet the log below shows
  // that the first still wakes and starts.
  EXPECT_EQ(Probe::Instance(test.scene), b);
  EXPECT_EQ(Probe::Instance(other.scene), nullptr);

  b->Destroy();
  // The instance is forgotten at once and does not fall back to "a", which is still in the scene.
  EXPECT_EQ(Probe::Instance(test.scene), nullptr);
  // Moving the clock by nothing is enough to finish the destruction; the `QPointer` is null
  // afterwards.
  test.clock.Advance(0);
  EXPECT_TRUE(b.isNull());
  EXPECT_THAT(log, ElementsAre("a wakes", "b wakes", "a starts", "b starts", "b off", "b gone"));
}

TEST(Scene, TheFirstPersistentInstanceStays) {
  TestScene test;
  Log log;
  Probe& first = test.scene.Add<Probe>(log, "a", Persistence::Persistent);
  // A second persistent instance does not even wake: the log below holds nothing from "b".
  test.scene.Add<Probe>(log, "b", Persistence::Persistent);
  test.scene.Start();
  EXPECT_EQ(Probe::Instance(test.scene), &first);
  EXPECT_THAT(log, ElementsAre("a wakes", "a starts"));
}

TEST(Scene, DisablingStopsFramesAndRoutinesButNotDelayedCalls) {
  TestScene test;
  // Two logs keep the probe's own hooks out of the list that is compared.
  Log life, log;
  Probe& probe = test.scene.Add<Probe>(life, "a");
  probe.WantFrames(true);
  test.scene.Start();
  probe.tasks().Start(Steps(log, [] {}));
  probe.tasks().Invoke(2, [&] { log.push_back("call"); });
  test.clock.Advance(0.5);
  // At 0.5 s the routine is waiting for 1 s and the call for 2 s. Both times lie within the next
  // five seconds, but only the call is made.
  probe.SetEnabled(false);
  test.clock.Advance(5);
  EXPECT_EQ(probe.frames, kFramesPerSecond / 2);
  EXPECT_THAT(log, ElementsAre("first", "call"));
}

TEST(MainLoopQueue, RefusesAnEmptyActionAndRunsPostedOnesInTheirOrder) {
  VirtualScheduler clock;
  Log log;
  try {
    clock.Post({});
    ADD_FAILURE() << "an empty action was queued";
  } catch (const std::invalid_argument& refused) {
    EXPECT_STREQ(refused.what(), "action");
  }
  const auto main_thread = std::this_thread::get_id();
  // `name` is copied into both lambdas because the parameter is gone once `post` returns, before
  // the queue runs.
  const auto post = [&](QString name) {
    clock.Post([&, name] {
      EXPECT_EQ(std::this_thread::get_id(), main_thread);
      // An action posted while the batch runs waits for the next round.
      clock.Post([&, name] { log.push_back(name + " later"); });
      log.push_back(name);
    });
  };
  post("main");
  // Joining each thread before the next one starts fixes the order of posting; the actions
  // themselves still run on the main thread.
  std::thread([&] { post("worker one"); }).join();
  std::thread([&] { post("worker two"); }).join();
  clock.Advance(0);
  EXPECT_THAT(log, ElementsAre("main", "worker one", "worker two", "main later", "worker one later",
                               "worker two later"));
}

TEST(Routines, RunAtOnceAndReturnToTheRoutineThatAwaitsThem) {
  VirtualScheduler clock;
  Tasks tasks(clock);
  Log log;
  const TaskHandle handle = tasks.Start(Outer(log, [] {}));
  EXPECT_THAT(log, ElementsAre("first"));
  // The inner routine waits for one second twice, so at 1.9 s it has one wait left and the outer
  // one is still suspended on it.
  clock.Advance(1.9);
  EXPECT_TRUE(handle.IsRunning());
  clock.Advance(0.1);
  EXPECT_THAT(log, ElementsAre("first", "second", "third", "outer"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, StoppedFromInsideTheyEndAtTheirNextWait) {
  VirtualScheduler clock;
  std::unique_ptr<Tasks> tasks;
  TaskHandle handle;
  // Each action is called from within the inner routine at one second; the last destroys the very
  // `Tasks` that runs it. The code after the call still logs "second", but neither "third" nor
  // "outer" follows.
  for (const Action& stop : std::vector<Action>{
           [&] { handle.Stop(); }, [&] { tasks->StopRoutines(); }, [&] { tasks.reset(); }}) {
    Log log;
    tasks = std::make_unique<Tasks>(clock);
    handle = tasks->Start(Outer(log, stop));
    clock.Advance(5);
    EXPECT_THAT(log, ElementsAre("first", "second"));
  }
}

// The exception ends the routine that threw and those that await it, and reaches the owner; the
// owner's other routines and delayed calls go on.
TEST(Routines, AnExceptionEndsItsTaskAloneAndReachesTheOwner) {
  VirtualScheduler clock;
  Tasks tasks(clock);
  QStringList faults;
  tasks.OnFault([&](const std::exception_ptr& fault) {
    try {
      std::rethrow_exception(fault);
    } catch (const std::exception& error) {
      faults << error.what();
    }
  });
  Log failing;
  Log other;
  const TaskHandle handle = tasks.Start(Outer(failing, [] { throw std::runtime_error("broken"); }));
  tasks.Start(Steps(other, [] {}));
  tasks.Invoke(0.5, [] { throw std::runtime_error("late"); });
  clock.Advance(5);
  EXPECT_THAT(failing, ElementsAre("first"));
  EXPECT_THAT(other, ElementsAre("first", "second", "third"));
  EXPECT_FALSE(handle.IsRunning());
  // The delayed call throws at 0.5 s and the routine at 1 s, hence this order.
  EXPECT_EQ(faults, (QStringList{"late", "broken"}));
}

TEST(Routines, AReplyArrivesOnceOrTimesOutAndIsHarmlessWhenLate) {
  VirtualScheduler clock;
  Tasks tasks(clock);
  std::function<void(int)> answer;
  std::optional<int> result;

  tasks.Start(Ask(answer, result));
  answer(7);
  answer(8);
  // Goes past the five second limit as well, to show that an answered reply does not time out
  // later.
  clock.Advance(10);
  EXPECT_EQ(result, 7);

  tasks.Start(Ask(answer, result));
  clock.Advance(5);
  answer(9);
  EXPECT_EQ(result, -1);

  result.reset();
  // Stopped before any answer: the late callback must not resume the routine, so the result stays
  // empty.
  tasks.Start(Ask(answer, result)).Stop();
  answer(10);
  EXPECT_EQ(result, std::nullopt);
}

TEST(Settings, TheCommandLineOverridesTheFileAndMistakesGetOneClearLine) {
  const QTemporaryDir folder;
  int port = 0;
  bool loud = false;
  // Each call builds new settings over the same variables. `port` goes back to 80 before it is
  // added, since its value at that point is the default written to the file; `loud` is not reset.
  // An empty string means that loading reported no mistake.
  const auto load = [&](QStringList arguments) {
    port = 80;
    Settings settings("demo", "demo", "A demo.");
    settings.Add("port", port, "The port.", 1, 999);
    settings.Add("loud", loud, "Says more.");
    return settings.Load(QStringList{"--data-dir", folder.path()} + arguments).value_or("");
  };
  EXPECT_EQ(load({}), "");
  QFile file(folder.filePath("demo.ini"));
  ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
  EXPECT_TRUE(file.readAll().contains("# The port.\n#port = 80\n"));
  // Reading to the end left the position there, so this line is appended. The file is unbuffered,
  // so the next load sees the line although the file is still open.
  file.write("port = 81\n");

  EXPECT_EQ(load({"--loud"}), "");
  EXPECT_EQ(std::pair(port, loud), std::pair(81, true));
  EXPECT_EQ(load({"--port=82"}), "");
  EXPECT_EQ(port, 82);
  EXPECT_EQ(load({"--port", "0"}), "port must be a whole number from 1 to 999, not \"0\"");
  EXPECT_EQ(load({"--port"}), "--port needs a value");
  EXPECT_EQ(load({"--prot", "1"}), "unknown option --prot (see --help)");
}

}  // namespace
}  // namespace engine
