// Scripts played against small scenes: gestures reach the handler under them,
// waits take the frames they should, and a failing check names its step, what
// it expected and what it found.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/automation/InputProbe.h"
#include "app/automation/ScriptContext.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "tests/common/CaseName.h"
#include "tests/common/HookRecorder.h"
#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

using Engine::GameObject;
using Engine::World;

// Shows its target once `seconds` of game time have passed.
class Timer : public Engine::Behaviour {
 public:
  Engine::Ref<GameObject> target;
  float seconds = 0.5F;
  // Frame times add up in float, and 30 steps of 1/60 s can end just below 0.5; the 1e-4 slack
  // keeps the door opening in frame 30, which the waitUntil test counts on. Once the time has
  // passed, SetActive(true) is repeated on each update.
  void Update() override {
    if (GameObject* t = target.Get(); t != nullptr && Engine::Time::GameTime() + 1e-4F >= seconds) t->SetActive(true);
  }
};

// A code-built scene: a door that a timer opens after 0.5 s and a pause watcher.
void RegisterTimerScene(Journal& journal) {
  // The registered scene keeps a reference to the journal, so the journal must outlive the runs
  // that load TimerScene.
  Engine::SceneRegistry::Register("TimerScene", [&journal](World& world) {
    GameObject* door = world.CreateGameObject("Door");
    door->SetActive(false);
    world.CreateGameObject("Clockwork")->AddComponent<Timer>()->target = Engine::Ref<GameObject>(door);
    GameObject* watcher = world.CreateGameObject("Watcher");
    auto* recorder = watcher->AddComponent<HookRecorder>();
    recorder->journal = &journal;
    return true;
  });
}

// The "probe" records of the run, as "Left tap" strings.
std::vector<std::string> ProbeEvents(const std::string& kind) {
  // Reads the event log's global history, not a run passed in, so the tests call it from their
  // inspect callback. The event field is read only after the type test, as other records need not
  // have it.
  std::vector<std::string> events;
  for (const auto& record : Engine::EventLog::History())
    if (record.type == "probe" && record.data["event"] == kind)
      events.push_back(record.data["probe"].get<std::string>() + " " + kind);
  return events;
}

// Frames each passed step took, by step number, from the "step" records.
std::map<int, int> StepFrames() {
  std::map<int, int> frames;
  for (const auto& record : Engine::EventLog::History())
    if (record.type == "step" && record.data["result"] == "passed")
      frames[record.data["number"].get<int>()] = record.data["frames"].get<int>();
  return frames;
}

TEST(ScriptRunner, TapsReachTheProbeUnderThePoint) {
  std::vector<std::string> taps;
  bool lampActive = false;
  SessionSettings settings;
  // What the test needs from the world is copied into locals inside the callback and checked after
  // PlayScript returns. Find passes over inactive objects, so null here means the lamp is hidden,
  // not gone.
  settings.inspect = [&](World&) {
    taps = ProbeEvents("tap");
    lampActive = GameObject::Find("Lamp") != nullptr;
  };
  // The halves of the 540-pixel-wide screen meet at 270: x = 269 still hits Left and 270 already
  // hits Right. The left taps at 100 and 269 switch the lamp on and then off.
  const SessionResult result = PlayScript(R"([
    {"do": "tap", "at": [100, 500]},
    {"expect": "active", "object": "Lamp"},
    {"do": "tap", "at": [400, 500]},
    {"do": "tap", "at": [269, 10]},
    {"do": "tap", "at": [270, 10]}
  ])",
                                          settings);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(taps, (std::vector<std::string>{"Left tap", "Right tap", "Left tap", "Right tap"}));
  EXPECT_FALSE(lampActive) << "the second tap on the left hides the lamp again";
}

TEST(ScriptRunner, DragsMoveTheProbeWhereThePressBegan) {
  Engine::Vector3 left{};
  Engine::Vector3 right{};
  std::size_t drags = 0;
  SessionSettings settings;
  settings.inspect = [&](World&) {
    left = GameObject::Find("Board/Left")->GetTransform().Position();
    right = GameObject::Find("Board/Right")->GetTransform().Position();
    drags = ProbeEvents("drag").size();
  };
  // Ends on the right half: only the probe where the press began follows it.
  const SessionResult result = PlayScript(R"([
    {"do": "drag", "from": [100, 100], "to": [400, 300], "frames": 5},
    {"expect": "position", "object": "Board/Left", "near": [2, 2, 0], "tolerance": 0.001}
  ])",
                                          settings);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The drag goes 300 pixels right and 200 up, and 100 pixels make one world unit here, so Left
  // moves from (-1, 0) to (2, 2). The sum of five small moves may be only close to that, so it
  // gets a tolerance; Right never moved and is compared exactly.
  EXPECT_NEAR(left.x, -1.0F + 3.0F, 1e-4F);
  EXPECT_NEAR(left.y, 2.0F, 1e-4F);
  EXPECT_EQ(right, Engine::Vector3(1.0F, 0.0F, 0.0F));
  EXPECT_EQ(drags, 5U);
}

TEST(ScriptRunner, GesturesAndWaitsTakeTheirFrames) {
  Journal journal;
  RegisterTimerScene(journal);
  std::map<int, int> frames;
  SessionSettings settings;
  settings.scene = "TimerScene";
  settings.inspect = [&](World&) { frames = StepFrames(); };
  const SessionResult result = PlayScript(R"([
    {"do": "wait", "frames": 3},
    {"do": "wait", "seconds": 0.5},
    {"do": "tap", "at": [1, 1]},
    {"do": "tap", "at": [1, 1], "frames": 4},
    {"do": "hold", "at": [1, 1], "seconds": 0.25},
    {"do": "drag", "from": [1, 1], "to": [5, 5], "frames": 3},
    {"do": "press", "at": [1, 1]},
    {"do": "release"},
    {"do": "key", "key": "Back"},
    {"do": "wait", "frames": 0}
  ])",
                                          settings);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // A gesture ends after the frame that read its release.
  const std::map<int, int> expected{{1, 3}, {2, 30}, {3, 2}, {4, 5}, {5, 16}, {6, 5}, {7, 0}, {8, 0}, {9, 1}, {10, 0}};
  // At 60 frames per second 0.5 s is 30 frames. A tap is held for one frame unless told otherwise,
  // and the release adds one: 1 + 1 = 2, 4 + 1 = 5, and a 0.25 s hold is 15 + 1 = 16. The drag
  // adds two to its 3 frames. A separate press or release takes no frame of its own, while a key
  // takes one.
  EXPECT_EQ(frames, expected);
}

// Timeouts count wall-clock seconds; for a test to count them it puts its own
// clock in place for as long as this lives (by default one that follows the
// frames, 1/60 s each, so that a timeout falls on a known frame).
class WallClockForTest {
 public:
  explicit WallClockForTest(std::function<double()> clock = [] {
    return static_cast<double>(World::Current().GetTime().unscaledTime);
  }) {
    App::ScriptContext::SetWallClock(std::move(clock));
  }
  ~WallClockForTest() { App::ScriptContext::SetWallClock({}); }
};

TEST(ScriptRunner, TimeoutsCountWallClockSecondsNotFrames) {
  struct Case {
    const char* name;
    std::function<double()> clock;
    int exitCode;
    const char* err;
  };
  double now = 0.0;
  const Case cases[] = {
      // Two minutes of frames in no time at all are within a one-second timeout.
      {"frozen clock", [] { return 0.0; }, 0, ""},
      // Each look at a clock that runs fast ends the step at its timeout, whatever the frames.
      {"fast clock", [&now] { return now += 5.0; }, 1,
       "script step 1 (wait) failed: expected the step to end within 1 s, found it was still running after 1 frames\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WallClockForTest clock(c.clock);
    const SessionResult result = PlayScript(R"({"stepTimeout": 1, "steps": [
      {"do": "wait", "frames": 7200},
      {"do": "waitUntil", "until": {"expect": "scene", "name": "ProbeBoard"}, "timeout": 1}]})");
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.err, c.err);
  }
}

TEST(ScriptRunner, WaitUntilEndsWhenTheConditionHoldsOrAtItsTimeout) {
  WallClockForTest clock;
  Journal journal;
  RegisterTimerScene(journal);
  std::map<int, int> frames;
  SessionSettings settings;
  settings.scene = "TimerScene";
  settings.inspect = [&](World&) { frames = StepFrames(); };
  SessionResult result = PlayScript(R"([
    {"do": "waitUntil", "until": {"expect": "active", "object": "Door"}, "timeout": 2}
  ])",
                                    settings);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(frames[1], 30);  // the timer opens the door in the frame where game time reaches 0.5 s

  result = PlayScript(R"([
    {"do": "wait", "frames": 1},
    {"do": "waitUntil", "until": {"expect": "active", "object": "Door"}, "timeout": 0.2}
  ])",
                      settings);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "script step 2 (waitUntil) failed: expected 'Door' active within 0.2 s, found 'Door' inactive after 12 "
            "frames\n");
}

TEST(ScriptRunner, PauseResumeAndFocusReachTheBehaviours) {
  Journal journal;
  RegisterTimerScene(journal);
  // The overrides add plain words to the journal instead of calling the base. The words have no
  // dot, which is how the test picks them out below.
  struct PauseLog : HookRecorder {
    void OnApplicationPause(bool paused) override { journal->Add(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { journal->Add(focused ? "focused" : "unfocused"); }
  };
  Engine::SceneRegistry::Register("PauseScene", [&journal](World& world) {
    world.CreateGameObject("Watcher")->AddComponent<PauseLog>()->journal = &journal;
    return true;
  });
  SessionSettings settings;
  settings.scene = "PauseScene";
  // The wait between pause and resume passes, so a script goes on stepping while the game is
  // paused. A focus step without the focused field means true.
  const SessionResult result = PlayScript(R"([
    {"do": "pause"}, {"do": "wait", "frames": 1}, {"do": "resume"},
    {"do": "focus", "focused": false}, {"do": "focus"}
  ])",
                                          settings);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> events;
  for (const auto& line : journal.lines)
    if (line.find('.') == std::string::npos) events.push_back(line);
  EXPECT_EQ(events, (std::vector<std::string>{"paused", "resumed", "unfocused", "focused"}));
}

TEST(ScriptRunner, TheScriptClockMovesWithTheFramesUnlessFrozen) {
  long long atEnd = 0;
  SessionSettings settings;
  settings.inspect = [&](World& world) { atEnd = Engine::Clock::ToUnixSeconds(world.GetClock().Now()); };
  // 120 frames of 1/60 s: two seconds after the set time, plus an hour of advance.
  SessionResult result = PlayScript(R"({"clock": "2025-03-01T08:30:00Z", "steps": [
    {"do": "wait", "frames": 120}, {"do": "clock", "advance": 3600}
  ]})",
                                    settings);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(atEnd, 1740817800LL + 2 + 3600);

  // No clock setting this time: the step sets it. A date alone means midnight UTC, 1893456000, and
  // frozen keeps the 120 frames from adding their two seconds.
  result = PlayScript(R"([
    {"do": "clock", "set": "2030-01-01", "frozen": true}, {"do": "wait", "frames": 120}
  ])",
                      settings);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(atEnd, 1893456000LL);
}

struct FailingCheck {
  const char* step;
  // The whole error output but for its newline, so any change of wording has to be made here too.
  const char* message;
};

class ScriptRunnerFails : public testing::TestWithParam<FailingCheck> {};

// The failing step is the second one; the third never runs.
TEST_P(ScriptRunnerFails, ReportingTheStepWhatItExpectedAndWhatItFound) {
  bool thirdRan = false;
  SessionSettings settings;
  settings.inspect = [&](World&) {
    for (const auto& record : Engine::EventLog::History())
      thirdRan = thirdRan || (record.type == "step" && record.data["number"] == 3);
  };
  // The first tap lands on the left half, so the step under test starts with the lamp on and one
  // Left tap in the event log. Several of the expected messages depend on this.
  const SessionResult result = PlayScript(
      std::string(R"([{"do": "tap", "at": [100, 100]}, )") + GetParam().step + R"(, {"do": "dump"}])", settings);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, std::string(GetParam().message) + "\n");
  EXPECT_FALSE(thirdRan);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerFails,
    testing::Values(
        FailingCheck{R"({"expect": "scene", "name": "Room"})",
                     "script step 2 (expect scene) failed: expected scene 'Room', found scene 'ProbeBoard'"},
        FailingCheck{R"({"expect": "active", "object": "Lamp", "active": false})",
                     "script step 2 (expect active) failed: expected 'Lamp' inactive, found 'Lamp' active"},
        FailingCheck{R"({"expect": "active", "object": "Board/Middle"})",
                     "script step 2 (expect active) failed: expected 'Board/Middle' active, found no such object"},
        FailingCheck{R"({"expect": "exists", "object": "Coin", "exists": false})",
                     "script step 2 (expect exists) failed: expected object 'Coin' absent, found object 'Coin'"},
        FailingCheck{R"({"expect": "count", "name": "Coin", "includeInactive": true, "atMost": 2})",
                     "script step 2 (expect count) failed: expected a count of at most 2 (objects named 'Coin'), "
                     "found 3"},
        FailingCheck{R"({"expect": "event", "type": "probe", "data": {"event": "tap", "probe": "Right"}})",
                     "script step 2 (expect event) failed: expected a count of at least 1 ('probe' events with "
                     "{\"event\":\"tap\",\"probe\":\"Right\"}), found 0 (the last 'probe' event was "
                     "{\"event\":\"tap\",\"probe\":\"Left\",\"x\":100.0,\"y\":100.0})"},
        FailingCheck{R"({"expect": "event", "type": "probe", "sinceStep": 2})",
                     "script step 2 (expect event) failed: expected a count of at least 1 ('probe' events since "
                     "step 2), found 0"},
        FailingCheck{R"({"expect": "position", "object": "Board/Left", "near": [-1, 0.5, 0]})",
                     "script step 2 (expect position) failed: expected 'Board/Left' within 0.01 of [-1, 0.5, 0], "
                     "found [-1, 0, 0]"},
        FailingCheck{R"({"do": "tap", "object": "Lamp"})",
                     "script step 2 (tap) failed: expected a point to tap at 'Lamp', found it has no place on the "
                     "screen (looked for: a UI rectangle or a collider in front of the main camera)"},
        FailingCheck{R"({"do": "drag", "fromObject": "Nobody", "to": [1, 1]})",
                     "script step 2 (drag) failed: expected a point to drag from at 'Nobody', found no such object"}),
    [](const auto& info) { return CaseName(info.param.step, info.index); });

TEST(ScriptRunner, ARunThatEndsFirstFailsTheStepStillRunning) {
  SessionSettings settings;
  settings.frames = 5;
  // 60 frames do not fit in the limit of 5. The cut-off step counts as failed, so a run that stops
  // early cannot pass as a success.
  const SessionResult result = PlayScript(R"([{"do": "wait", "frames": 60}])", settings);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "script step 1 (wait) failed: expected the step to finish, found the run ended first (its frame limit)\n");
}

TEST(ScriptRunner, AQuitWithStepsLeftFailsTheNextStep) {
  const SessionResult result = PlayScript(R"([{"do": "quit"}, {"do": "wait", "frames": 2}])");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "script step 2 (wait) failed: expected the step to finish, found the game quit first\n");
  // With quit as the last step nothing is left undone, so the run succeeds. In the first script
  // the blame falls on the step after quit.
  EXPECT_EQ(PlayScript(R"([{"do": "wait", "frames": 2}, {"do": "quit"}])").exitCode, 0);
}

TEST(ScriptRunner, AStepLongerThanTheScriptsTimeoutFails) {
  WallClockForTest clock;
  const SessionResult result = PlayScript(R"({"stepTimeout": 0.5, "steps": [{"do": "wait", "seconds": 5}]})");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("script step 1 (wait) failed: expected the step to end within 0.5 s"), std::string::npos)
      << result.err;
}

TEST(ScriptRunner, DumpWritesTheObjectTree) {
  TempDir dir;
  const std::string file = dir / "tree.json";
  // The dump step writes JSON when it has a file and readable text to standard output when it has
  // none. The tap switches the lamp on, which the active check below relies on.
  const SessionResult result =
      PlayScript(R"([{"do": "tap", "at": [10, 10]}, {"do": "dump", "file": ")" + file + R"("}, {"do": "dump"}])");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto tree = nlohmann::json::parse(TempDir::Read(file));
  EXPECT_EQ(tree["scene"], "ProbeBoard");
  // Objects kept across scene loads (the game's services, made at start-up) may come first.
  const auto& objects = tree["objects"];
  std::size_t base = 0;
  while (base < objects.size() && objects[base]["name"] != "Main Camera") ++base;
  // Also covers a missing camera: the loop then stops with base equal to the size, and the indexes
  // below would run past the end.
  ASSERT_LT(base + 5, objects.size());
  const auto& board = objects[base + 1];
  EXPECT_EQ(board["name"], "Board");
  EXPECT_EQ(board["children"][0]["name"], "Left");
  EXPECT_EQ(board["children"][0]["position"], nlohmann::json::parse("[-1.0, 0.0, 0.0]"));
  EXPECT_EQ(board["children"][0]["components"], nlohmann::json::parse(R"(["InputProbe"])"));
  EXPECT_EQ(objects[base + 2]["name"], "Lamp");
  EXPECT_EQ(objects[base + 2]["active"], true);
  EXPECT_EQ(objects[base + 5]["active"], false);
  EXPECT_NE(result.out.find("scene ProbeBoard\n"), std::string::npos) << result.out;
  // Pins three neighbouring lines: two spaces of indent for a root, four for a child, then name,
  // position and component names.
  EXPECT_NE(result.out.find("  Main Camera (0, 0, -10)\n  Board (0, 0, 0)\n    Left (-1, 0, 0) InputProbe\n"),
            std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace Velmora::Tests
