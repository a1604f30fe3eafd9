// Coroutine tasks: each wait's resumption frame, time scale, tasks awaiting
// tasks, owners, stopping, and failures.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/rx/Subject.h"
#include "engine/task/Waits.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using namespace Engine;  // NOLINT: tasks read best with the wait names bare

// Lines "frame:text", in the order the task reached them.
struct Trace {
  std::vector<std::string> lines;
  // The frame is read at the moment of the call, so one string checks both order and timing. A
  // mark made before the first step reads frame 0.
  void Mark(const std::string& text) { lines.push_back(fmt::format("{}:{}", Time::FrameCount(), text)); }
};

// Every case starts its task in frame 0 and then runs 40 frames. The whole trace is compared, so a
// wait that ends early, late or twice shows up.
TEST(TaskTest, EachWaitResumesInTheTabledFrame) {
  struct Case {
    const char* name;
    // The task marks "start" before its wait and "end" after it.
    std::function<Task(Trace&, Subject<int>&, int& counter)> task;
    // Left empty where the wait needs nothing from outside; the loop checks for that before
    // calling.
    std::function<void(Subject<int>&, int& counter)> eachFrame;  // runs in Update
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"DelayHalfASecond",
       [](Trace& t, Subject<int>&, int&) -> Task {
         t.Mark("start");
         // Half a second at 60 frames a second is 30 frames, so a start in frame 0 resumes in
         // frame 30.
         co_await Delay(0.5F);
         t.Mark("end");
       },
       {},
       {"0:start", "30:end"}},
      {"DelayZeroWaitsOneFrame",
       [](Trace& t, Subject<int>&, int&) -> Task {
         t.Mark("start");
         // A zero delay still gives up the frame, unlike Frames(0) in the case below.
         co_await Delay(0.0F);
         t.Mark("end");
       },
       {},
       {"0:start", "1:end"}},
      {"NextFrame",
       [](Trace& t, Subject<int>&, int&) -> Task {
         t.Mark("start");
         co_await NextFrame();
         t.Mark("end");
       },
       {},
       {"0:start", "1:end"}},
      {"ThreeFrames",
       [](Trace& t, Subject<int>&, int&) -> Task {
         t.Mark("start");
         co_await Frames(3);
         co_await Frames(0);  // goes on at once
         t.Mark("end");
       },
       {},
       {"0:start", "3:end"}},
      {"WaitUntilTestedOncePerFrame",
       [](Trace& t, Subject<int>&, int& counter) -> Task {
         t.Mark("start");
         // The frame action raises the counter before the predicate is tested, so the counter
         // reaches 4 in frame 4 and the task goes on in that same frame.
         co_await WaitUntil([&counter] { return counter >= 4; });
         t.Mark("end");
       },
       [](Subject<int>&, int& counter) { ++counter; },
       {"0:start", "4:end"}},
      {"WaitUntilAlreadyMetGoesOnAtOnce",
       [](Trace& t, Subject<int>&, int&) -> Task {
         t.Mark("start");
         co_await WaitUntil([] { return true; });
         t.Mark("end");
       },
       {},
       {"0:start", "0:end"}},
      {"WaitWhile",
       [](Trace& t, Subject<int>&, int& counter) -> Task {
         t.Mark("start");
         co_await WaitWhile([&counter] { return counter < 2; });
         t.Mark("end");
       },
       [](Subject<int>&, int& counter) { ++counter; },
       {"0:start", "2:end"}},
      {"FirstValueOfAStreamAtOnce",
       [](Trace& t, Subject<int>& s, int&) -> Task {
         t.Mark("start");
         // The values 1 and 2 are filtered out and do not wake the task; 3 arrives in frame 3 and
         // resumes it there.
         auto above2 = s.AsObservable().Where([](int v) { return v > 2; });  // named: see Waits.h
         const int value = co_await First(above2);
         t.Mark(fmt::format("got {}", value));
       },
       [](Subject<int>& s, int& counter) { s.OnNext(++counter); },
       {"0:start", "3:got 3"}},
      {"FirstOfAStreamThatAlreadyHasAValue",
       [](Trace& t, Subject<int>&, int&) -> Task {
         t.Mark("start");
         // Return has its value ready on subscription, so the await passes without leaving frame
         // 0.
         auto seven = Observable<int>::Return(7);
         const int value = co_await First(seven);
         t.Mark(fmt::format("got {}", value));
       },
       {},
       {"0:start", "0:got 7"}},
      {"FirstOrDefaultOfAStreamThatCompletesEmpty",
       [](Trace& t, Subject<int>& s, int& counter) -> Task {
         t.Mark("start");
         auto stream = s.AsObservable();
         // Completion without a value gives an empty optional here and the task carries on, where
         // First would end it.
         const std::optional<int> value = co_await FirstOrDefault(stream);
         t.Mark(value ? "value" : "none");
         counter = -100;  // stop the frame action
       },
       [](Subject<int>& s, int& counter) {
         if (++counter == 2) s.OnCompleted();
       },
       {"0:start", "2:none"}},
      {"FirstOfAStreamThatCompletesEmptyDropsTheTask",
       [](Trace& t, Subject<int>& s, int&) -> Task {
         t.Mark("start");
         auto stream = s.AsObservable();
         // First has no value to hand back when the stream ends empty, so the task stops at this
         // line. The running count checked after the loop shows that it is not left waiting.
         co_await First(stream);
         t.Mark("never");
       },
       [](Subject<int>& s, int& counter) {
         if (++counter == 2) s.OnCompleted();
       },
       {"0:start"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    FrameDriver driver(world);
    Trace trace;
    Subject<int> subject;
    int counter = 0;
    // The body runs up to its first wait inside this call. The coroutine keeps references to the
    // trace, subject and counter, and its lambda lives in the case table, so all of them must
    // outlast the 40 steps.
    StartTask(c.task(trace, subject, counter));
    for (int i = 0; i < 40; ++i)
      driver.Step([&] {
        if (c.eachFrame) c.eachFrame(subject, counter);
      });
    EXPECT_EQ(trace.lines, c.expected);
    EXPECT_EQ(TaskSystem::Current().RunningCount(), 0);
  }
}

TEST(TaskTest, ScaledDelayStandsStillAtTimeScaleZeroWhileUnscaledRuns) {
  World world;
  FrameDriver driver(world);
  Trace trace;
  // A coroutine reads its captures through the lambda object, so the lambda is a named local that
  // outlives the last resumption. The parameter is copied into the coroutine itself.
  auto waiter = [&](bool scaled) -> Task {
    if (scaled)
      co_await Delay(0.5F);
    else
      co_await DelayUnscaled(0.5F);
    trace.Mark(scaled ? "scaled" : "unscaled");
  };
  driver.Steps(10);  // frames 1..10 at full speed
  StartTask(waiter(true));
  StartTask(waiter(false));
  driver.Steps(15);                  // 15 frames of time: 0.25 s each way
  world.GetTime().timeScale = 0.0F;  // the exit panel pauses the game
  // Both waits began in frame 10 and have used 15 of their 30 frames by frame 25. The unscaled one
  // finishes during the pause, in frame 40. The scaled one stands still from frame 26 to 85 and
  // needs 15 more, ending in frame 100.
  driver.Steps(60);
  world.GetTime().timeScale = 1.0F;
  driver.Steps(20);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"40:unscaled", "100:scaled"}));
}

TEST(TaskTest, StartingRunsUpToTheFirstWaitAndAnUnkeptTaskRunsOnItsOwn) {
  World world;
  Trace trace;
  auto routine = [&]() -> Task {
    trace.Mark("a");
    co_await NextFrame();
    trace.Mark("b");
    co_await NextFrame();
    trace.Mark("c");
  };
  StartTask(routine());  // the handle is not kept
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"0:a"}));
  // One step more than the two waits need, to show that nothing runs after "c".
  world.Run(3);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"0:a", "1:b", "2:c"}));
}

TEST(TaskTest, ATaskAwaitsAnotherAndGetsItsResult) {
  World world;
  Trace trace;
  auto child = [&](int n) -> TaskOf<int> {
    trace.Mark(fmt::format("child {} starts", n));
    co_await Frames(n);
    co_return n * 10;
  };
  auto parent = [&]() -> Task {
    // The child starts inside this await, still in frame 0, and the parent goes on with 20 in the
    // frame where the child returns, without losing a frame.
    const int first = co_await child(2);
    trace.Mark(fmt::format("parent got {}", first));
    TaskOf<int> later = child(1);  // an unstarted task runs when awaited
    co_await NextFrame();
    // Creating the child in frame 2 ran none of it. It starts here in frame 3, waits one frame and
    // hands over 10 in frame 4.
    const int second = co_await later;
    trace.Mark(fmt::format("parent got {}", second));
  };
  StartTask(parent());
  world.Run(6);
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"0:child 2 starts", "2:parent got 20", "3:child 1 starts", "4:parent got 10"}));
}

TEST(TaskTest, AnExceptionReachesTheAwaitingTaskOrEndsOnlyItsOwnTask) {
  LogCapture log;
  World world;
  Trace trace;
  auto failing = [&](const char* what) -> Task {
    co_await NextFrame();
    throw std::runtime_error(what);
  };
  auto catching = [&]() -> Task {
    try {
      // The child's exception is rethrown from this await in frame 1, so an ordinary try block
      // around it works.
      co_await failing("caught inside");
    } catch (const std::runtime_error& e) {
      trace.Mark(std::string("caught: ") + e.what());
    }
  };
  auto healthy = [&]() -> Task {
    // Outlasts the failures of frame 1, to show that they do not disturb a task that has nothing
    // to do with them.
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    trace.Mark("healthy done");
  };
  StartTask(catching());
  StartTask(failing("uncaught"));
  StartTask(healthy());
  world.Run(4);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"1:caught: caught inside", "3:healthy done"}));
  // Only the exception that no task caught is logged, and only once.
  EXPECT_EQ(log.Count("uncaught"), 1);
  EXPECT_EQ(log.Count("caught inside"), 0);
}

TEST(TaskTest, APredicateThatThrowsEndsItsTaskAndIsLogged) {
  LogCapture log;
  World world;
  Trace trace;
  int frames = 0;
  auto routine = [&]() -> Task {
    co_await WaitUntil([&]() -> bool {
      if (++frames == 3) throw std::runtime_error("predicate broke");
      return false;
    });
    trace.Mark("never");
  };
  TaskHandle handle = StartTask(routine());
  world.Run(5);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(trace.lines.empty());
  // Five steps ran, yet the count stays at 3: after the throw the predicate is not tested again.
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(log.Contains("predicate broke"));
}

// Counts its destruction: locals of a dropped task are destroyed, not leaked.
struct Sentinel {
  int* destroyed;
  // Each Sentinel is built in place from braces and not copied, so one local adds exactly one to
  // the count.
  ~Sentinel() { ++*destroyed; }
};

TEST(TaskTest, ADestroyedOwnerDropsTheTaskWithoutResumingIt) {
  struct Case {
    const char* name;
    // Selects which of the two StartTask owners is used: the component or its GameObject.
    bool ownedByComponent;
    std::function<void(GameObject& owner, Behaviour& component)> destroy;
    bool dropped;
  };
  const std::vector<Case> cases = {
      {"ObjectDestroyed", false, [](GameObject& o, Behaviour&) { Destroy(&o); }, true},
      {"ParentOfTheObjectDestroyed", false,
       [](GameObject& o, Behaviour&) { Destroy(&o.GetTransform().Parent()->GetGameObject()); }, true},
      {"ComponentDestroyedAlone", true, [](GameObject&, Behaviour& c) { Destroy(&c); }, true},
      {"ObjectOfTheComponentDestroyed", true, [](GameObject& o, Behaviour&) { Destroy(&o); }, true},
      {"ObjectOnlyDeactivated", false, [](GameObject& o, Behaviour&) { o.SetActive(false); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    FrameDriver driver(world);
    GameObject* parent = world.CreateGameObject("Scene");
    GameObject* owner = world.CreateGameObject("Owner", &parent->GetTransform());
    auto* component = owner->AddComponent<Behaviour>();
    Trace trace;
    int destroyed = 0;
    auto child = [&]() -> Task {
      Sentinel childLocal{&destroyed};
      co_await Delay(1.0F);
      trace.Mark("child resumed");
    };
    auto routine = [&]() -> Task {
      Sentinel local{&destroyed};
      co_await Frames(2);
      trace.Mark("resumed");
      co_await child();
      trace.Mark("after child");
    };
    TaskHandle handle = c.ownedByComponent ? StartTask(routine(), component) : StartTask(routine(), owner);
    // Frames(2) ends in frame 2, where the child starts its one-second delay, so two coroutines
    // are suspended when the destruction comes in frame 4.
    driver.Steps(3);  // the task now waits inside its child
    driver.Step([&] { c.destroy(*owner, *component); });
    // Checked right after the step that destroyed the owner: the locals of both the task and its
    // child are gone by then, not only when the handle goes.
    EXPECT_EQ(destroyed, c.dropped ? 2 : 0);
    // Runs to frame 94, well past frame 62 where the child's delay would end, so a task that was
    // wrongly kept would leave a mark.
    driver.Steps(90);
    if (c.dropped) {
      EXPECT_EQ(trace.lines, (std::vector<std::string>{"2:resumed"}));
      EXPECT_FALSE(handle.IsRunning());
    } else {
      // Deactivating the owner does not pause the task: the delay begun in frame 2 ends 60 frames
      // later, and the parent goes on in the same frame.
      EXPECT_EQ(trace.lines, (std::vector<std::string>{"2:resumed", "62:child resumed", "62:after child"}));
    }
    // Both ways of ending, dropped or finished, destroy each local once and not twice.
    EXPECT_EQ(destroyed, 2);
  }
}

TEST(TaskTest, AnOwnerDestroyedBeforeStartingNeverRuns) {
  World world;
  GameObject* owner = world.CreateGameObject("Owner");
  // Holds the object in memory after its destruction, so the raw pointer given to StartTask below
  // stays valid and can be recognised as destroyed.
  auto keep = owner->shared_from_this();
  world.DestroyImmediate(owner);
  bool ran = false;
  auto routine = [&]() -> Task {
    ran = true;
    co_return;
  };
  // StartTask would normally run the body at once, as far as its first wait; with a destroyed
  // owner not even that part may run.
  TaskHandle handle = StartTask(routine(), owner);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.IsRunning());
}

TEST(TaskTest, StoppingFromOutsideOrInside) {
  World world;
  FrameDriver driver(world);
  Trace trace;
  TaskHandle self;
  auto outside = [&]() -> Task {
    co_await Frames(5);
    trace.Mark("outside resumed");
  };
  auto inside = [&]() -> Task {
    // This wait is needed because StartTask runs the body before its result is assigned to self;
    // without it, Stop would be called on a handle that holds no task yet.
    co_await NextFrame();
    // Stopping does not unwind the running body: it goes on to the next co_await and is dropped
    // there.
    self.Stop();
    trace.Mark("runs to its next wait");
    co_await NextFrame();
    trace.Mark("never");
  };
  TaskHandle other = StartTask(outside());
  self = StartTask(inside());
  // Frame 1 is well before the fifth frame that the outside task waits for, and the ten steps
  // after it pass that frame.
  driver.Step([&] { other.Stop(); });
  driver.Steps(10);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"1:runs to its next wait"}));
  EXPECT_FALSE(other.IsRunning());
  EXPECT_FALSE(self.IsRunning());
  other.Stop();  // stopping an ended task does nothing
}

// Records the physics step the fixed-step wait must follow.
class FakePhysics : public EngineSystem {
 public:
  explicit FakePhysics(World&) {}
  void OnFixedStep(World&) override { trace->Mark("physics"); }
  // Must be set before the first step, since OnFixedStep uses it without a check.
  Trace* trace = nullptr;
};

TEST(TaskTest, NextFixedStepResumesAfterThePhysicsOfTheNextStep) {
  World world;
  Trace trace;
  world.GetSystem<FakePhysics>().trace = &trace;
  auto routine = [&]() -> Task {
    co_await NextFixedStep();
    // Inside a fixed step DeltaTime is the fixed step's length, while elsewhere in this frame it
    // would be the 0.03 s of the frame, so the comparison tells where the task was resumed.
    trace.Mark(Time::DeltaTime() == world.GetTime().fixedDeltaTime ? "probe in fixed step" : "probe elsewhere");
    co_await NextFixedStep();
    trace.Mark("second probe");
  };
  StartTask(routine());
  // 0.03 s frames: one fixed step in frame 1, two in frame 2.
  world.Step(0.03F);
  // The second wait ends after the first of this frame's two physics steps. The routine is then
  // over, so the last physics mark stands alone.
  world.Step(0.03F);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"1:physics", "1:probe in fixed step", "2:physics", "2:second probe",
                                                   "2:physics"}));
}

}  // namespace
}  // namespace Velmora::Tests
