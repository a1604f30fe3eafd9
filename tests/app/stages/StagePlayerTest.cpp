// Stage solutions played headless through the real scene: what a play reports,
// how a line that does not play as written is told, and the play-stage command.
#include <gtest/gtest.h>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

using App::StagePlayer;
using App::StagePlayReport;
using Engine::AssetDatabase;

// Loads the shipped assets as well, so a test that calls this needs no Initialize of its own. The
// solution's own line is left unfilled because the tests pass Play a line they built.
StageSolution PinStageOne(float settleSeconds = 20.0F) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  StageSolution solution;
  solution.scene = "Pin";
  solution.stage = 1;
  solution.settleSeconds = settleSeconds;
  return solution;
}

// Steps must be a JSON array with one object a step, even when there is only one step.
StageLine LineOf(StageEnding ending, nlohmann::json steps) {
  StageLine line;
  line.ending = ending;
  line.steps = std::move(steps);
  return line;
}

// Steps are counted from 1, so the missing pin is step 3. The two steps before it must play
// without complaint, or the number told would differ. The line asks for a clear and gets no
// ending, which gives the first mismatch; the failed step gives the second.
TEST(StagePlayer, AStepThatCannotBePlayedIsToldByItsNumberAndTheLineEndsThere) {
  const StageSolution solution = PinStageOne();
  const StageLine line = LineOf(StageEnding::Clear, {{{"do", "wait"}, {"seconds", 0.1}},
                                                     {{"do", "tap"}, {"object", "Canvas/BonusRoot/NoThanks"}},
                                                     {{"do", "tap"}, {"object", "PinStage01/NoSuchPin"}}});
  const StagePlayReport report = StagePlayer::Play(solution, line);
  EXPECT_EQ(report.ending, StageEnding::None) << report.Describe();
  const auto mismatches = report.Mismatches(line);
  ASSERT_EQ(mismatches.size(), 2U) << report.Describe();
  EXPECT_EQ(mismatches[0], "ended in no ending, not clear");
  EXPECT_NE(mismatches[1].find("script step 3 (tap) failed"), std::string::npos) << mismatches[1];
  EXPECT_NE(mismatches[1].find("PinStage01/NoSuchPin"), std::string::npos) << mismatches[1];
}

// A stage left alone has no ending: what "none" and "notClear" lines ask for; a clear or game over does not.
TEST(StagePlayer, ALineWithNoEndingWaitsItsSettleTimeAfterTheLastStep) {
  // One second instead of the default 20 keeps the four plays short and sets the length checked
  // below.
  const StageSolution solution = PinStageOne(1.0F);
  struct Case {
    StageEnding wanted;
    bool asExpected;
  };
  // The inner braces make one object and the outer ones an array around it: a single step.
  const nlohmann::json steps = {{{"do", "wait"}, {"seconds", 0.5}}};
  for (const Case& c : {Case{StageEnding::None, true}, Case{StageEnding::NotClear, true},
                        Case{StageEnding::Clear, false}, Case{StageEnding::GameOver, false}}) {
    const StageLine line = LineOf(c.wanted, steps);
    const StagePlayReport report = StagePlayer::Play(solution, line);
    EXPECT_EQ(report.ending, StageEnding::None) << ToString(c.wanted);
    // The 0.5 seconds of the wait step and the 1.0 of settling; the tolerance of 0.1 leaves room
    // for whole frames.
    EXPECT_NEAR(report.seconds, 1.5F, 0.1F) << report.Describe();
    EXPECT_EQ(report.AsExpected(line), c.asExpected) << ToString(c.wanted) << ": " << report.Describe();
  }
}

// Both plays run in one process, so anything the first leaves behind that changes the second shows
// up here. Frames are compared exactly, with no tolerance, and the two descriptions must match
// word for word.
TEST(StagePlayer, TheSameLinePlaysTheSameWayTwice) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  auto solution = StageSolution::For("Pin", 13);
  // Must hold before the solution is dereferenced below.
  ASSERT_TRUE(solution);
  const StagePlayReport first = StagePlayer::Play(*solution, solution->solution);
  const StagePlayReport second = StagePlayer::Play(*solution, solution->solution);
  EXPECT_EQ(first.ending, StageEnding::Clear) << first.Describe();
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.Describe(), second.Describe());
}

// Exit code 0 means the line ended as it was meant to, not that the stage was cleared: the losing
// line 'thorns' ends in game over and still exits 0. The second and third cases reach that same
// line, once through all losing lines and once by its name.
TEST(PlayStageCommand, PrintsALinePerLinePlayedAndExitsZeroWhenEachEndedAsItShould) {
  struct Case {
    std::vector<std::string> args;
    std::string shows;
  };
  for (const Case& c : {Case{{"play-stage", "Pin", "1"}, "Pin stage 1 solution: clear after"},
                        Case{{"play-stage", "Pin", "1", "--losing"}, "Pin stage 1 losing line 1 (thorns): game over"},
                        Case{{"play-stage", "Pin", "1", "--line", "thorns"}, "losing line 'thorns': game over"},
                        Case{{"pin-play", "2"}, "Pin stage 2 solution: clear after"}}) {
    const ChildResult run = RunChild(VELMORA_BINARY, c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args.back() << run.out << run.err;
    EXPECT_NE(run.out.find(c.shows), std::string::npos) << run.out;
  }
}

// Bad arguments give exit code 2 and a message on the error stream, while the plays above report
// on standard output. 0 and 9999 are read as numbers but match no stage, whereas 'two' is refused
// as not being a number, so the messages differ.
TEST(PlayStageCommand, ABadSceneStageOrLineIsExitTwoWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  for (const Case& c : {Case{{"play-stage", "NoSuchScene", "1"}, "there is no scene 'NoSuchScene'"},
                        Case{{"play-stage", "Pin", "0"}, "there is no stage 0 of 'Pin'"},
                        Case{{"play-stage", "Pin", "9999"}, "there is no stage 9999 of 'Pin'"},
                        Case{{"play-stage", "Pin", "two"}, "play-stage takes a scene and a stage number"},
                        Case{{"play-stage", "Pin"}, "play-stage takes a scene and a stage number"},
                        Case{{"play-stage", "Pin", "1", "--line", "nosuch"}, "has no line 'nosuch'"},
                        Case{{"play-stage", "Pin", "1", "--line", "thorns", "--losing"}, "cannot go together"},
                        Case{{"pin-play", "two"}, "pin-play takes one stage number"}}) {
    const ChildResult run = RunChild(VELMORA_BINARY, c.args);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace Velmora::Tests
