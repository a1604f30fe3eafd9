// Frame-driven streams: where they run in the frame, value-change watchers,
// timers in scaled and unscaled time, and a failing per-frame handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/rx/FrameStreams.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/HookRecorder.h"
#include "tests/common/LogCapture.h"
#include "tests/common/StreamRecorder.h"

namespace Velmora::Tests {
namespace {

using Engine::Disposable;
using Engine::GameObject;
using Engine::TimeMode;
using Engine::World;

// Drives streams from the world's frame loop and checks the frame, or the place within the frame,
// at which they deliver. Recorder lines read "frame:value" or "frame:done", with frame 0 for what
// arrives before the first step. A callback given to FrameDriver runs inside the frame ahead of
// the update streams, so they see its changes in that same frame. EveryUpdate and its relatives
// take no world argument, and the tests create their World before subscribing.
TEST(FrameStreamTest, RunAfterUpdateAndAfterLateUpdate) {
  Journal journal;  // outlives the world, whose tear-down still writes to it
  World world;
  AddRecorder(*world.CreateGameObject("B"), journal);
  Engine::EveryUpdate().Subscribe([&](int frame) { journal.Add("every-update " + std::to_string(frame)); });
  Engine::EveryLateUpdate().Subscribe([&](int frame) { journal.Add("every-late " + std::to_string(frame)); });
  world.Step(FrameDriver::kFrame);
  world.Step(FrameDriver::kFrame);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"B.Awake", "B.OnEnable", "B.Start", "B.Update", "every-update 1", "B.LateUpdate",
                                      "every-late 1", "B.Update", "every-update 2", "B.LateUpdate", "every-late 2"}));
}

TEST(FrameStreamTest, FirstRunDependsOnWhereTheSubscriptionIsMade) {
  World world;
  FrameDriver driver(world);
  StreamRecorder<int> inUpdate;
  StreamRecorder<int> inUpdatePass;
  StreamRecorder<int> inLatePass;
  driver.Step([&] {
    // Made before frame 1's update pass reaches its streams, so the first value comes in that same
    // frame.
    inUpdate.Record(Engine::EveryUpdate());
    // From inside frame 1's update pass.
    Engine::EveryUpdate().First().Subscribe([&](int) { inUpdatePass.Record(Engine::EveryUpdate()); });
    // From inside frame 1's late-update pass.
    Engine::EveryLateUpdate().First().Subscribe([&](int) { inLatePass.Record(Engine::EveryUpdate()); });
  });
  driver.Steps(2);
  EXPECT_EQ(inUpdate.Lines(), (std::vector<std::string>{"1:1", "2:2", "3:3"}));
  // A stream added while the update pass is running waits for the next one; otherwise a "1:1" line
  // would appear here.
  EXPECT_EQ(inUpdatePass.Lines(), (std::vector<std::string>{"2:2", "3:3"}));
  // By the late-update pass, frame 1's update pass is over, so the first value is again frame 2's.
  EXPECT_EQ(inLatePass.Lines(), (std::vector<std::string>{"2:2", "3:3"}));
}

TEST(FrameStreamTest, ValueWatcherEmitsTheFirstValueThenEachChangeOncePerFrame) {
  World world;
  FrameDriver driver(world);
  int value = 1;
  // The current value is delivered on subscribing, before any step, hence the "0:1" line.
  StreamRecorder<int> recorder(Engine::ObserveEveryValueChanged([&] { return value; }));
  driver.Step([&] { value = 2; });
  driver.Step([&] {
    value = 3;
    value = 4;  // two changes in one frame: only the last is seen
  });
  driver.Step([&] {
    value = 9;
    value = 4;  // changed and back within a frame: nothing
  });
  driver.Step();
  driver.Step([&] { value = 1; });
  // The value is sampled once a frame and compared with the last one seen: frame 3 ends at 4 again
  // and frame 4 changes nothing, so neither has a line.
  EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{"0:1", "1:2", "2:4", "5:1"}));
}

TEST(FrameStreamTest, ValueWatcherOfATargetEndsWithItAndStopsReadingIt) {
  World world;
  FrameDriver driver(world);
  GameObject* target = world.CreateGameObject("Target");
  int reads = 0;
  // The watcher function dereferences target, so it must not run once the target is gone. Passing
  // the target first ties the stream to it, and the counter shows whether reading stopped.
  StreamRecorder<bool> recorder(Engine::ObserveEveryValueChanged(*target, [&, target] {
    ++reads;
    return target->ActiveSelf();
  }));
  driver.Step([&] { target->SetActive(false); });
  driver.Step([&] { Engine::Destroy(target); });
  // Taken after the destroying frame, so a read earlier in that frame is allowed and only reads in
  // later frames would fail the test.
  const int readsAtDestruction = reads;
  driver.Steps(3);
  EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{"0:true", "1:false", "2:done"}));
  EXPECT_EQ(reads, readsAtDestruction);
}

// At 60 frames a second, half a second is 30 frames. At time scale 2 each frame counts double for
// a scaled timer, which then fires at frame 15, while an unscaled one still takes 30.
TEST(FrameStreamTest, TimersFollowTheirClock) {
  struct Case {
    const char* name;
    float seconds;
    TimeMode mode;
    float timeScale;
    int expectedFrame;  // 0: never within the frames played
  };
  const std::vector<Case> cases = {
      {"HalfASecondAt60FramesPerSecond", 0.5F, TimeMode::Scaled, 1.0F, 30},
      {"ZeroSecondsFiresNextFrame", 0.0F, TimeMode::Scaled, 1.0F, 1},
      {"DoubleSpeedHalvesTheWait", 0.5F, TimeMode::Scaled, 2.0F, 15},
      {"ScaledTimerStandsStillAtTimeScaleZero", 0.5F, TimeMode::Scaled, 0.0F, 0},
      {"UnscaledTimerRunsAtTimeScaleZero", 0.5F, TimeMode::Unscaled, 0.0F, 30},
      {"UnscaledTimerIgnoresDoubleSpeed", 0.5F, TimeMode::Unscaled, 2.0F, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.GetTime().timeScale = c.timeScale;
    StreamRecorder<Engine::Unit> recorder(Engine::Timer(c.seconds, c.mode));
    // 90 frames are one and a half seconds, three times the longest expected wait, so a timer that
    // wrongly runs at time scale zero or fires twice would show.
    world.Run(90);
    if (c.expectedFrame == 0) {
      EXPECT_TRUE(recorder.Lines().empty());
    } else {
      const std::string frame = std::to_string(c.expectedFrame);
      EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{frame + ":()", frame + ":done"}));
    }
  }
}

TEST(FrameStreamTest, AThrowingPerFrameHandlerIsLoggedAndStoppedAlone) {
  LogCapture log;
  World world;
  int calls = 0;
  // The exception ends this subscription alone: calls stays at 1 over three frames, while the
  // stream subscribed after it receives every value, including the one of the frame that threw.
  Disposable failing = Engine::EveryUpdate().Subscribe([&](int) {
    ++calls;
    throw std::runtime_error("per-frame handler broke");
  });
  StreamRecorder<int> healthy(Engine::EveryUpdate());
  world.Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(healthy.Values(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(log.Contains("per-frame handler broke"));
}

TEST(FrameStreamTest, StreamsOutliveTheirWorldSafely) {
  Disposable d;
  {
    World world;
    // Frame 1's value is due two frames later, so it is still pending when the world is destroyed.
    d = Engine::EveryUpdate().DelayFrame(2).Subscribe([](int) {});
    world.Run(1);
  }
  // Tearing down the world does not dispose the handle, so Dispose must also work with no stream
  // system left to unregister from.
  EXPECT_FALSE(d.IsDisposed());
  d.Dispose();  // the world and its stream system are gone
  EXPECT_TRUE(d.IsDisposed());
}

}  // namespace
}  // namespace Velmora::Tests
