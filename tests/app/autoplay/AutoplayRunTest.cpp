// The autoplay on the shipped game: the start of the ladder clears from a
// fresh save with a line a level; --from carries on from a prepared save;
// a level that its solution does not clear fails the run and names it; and
// levels outside the ladder are refused; --laps goes round the ladder again
// with the memory of each level recorded. The whole ladder is played in
// AutoplayLadderTest.
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/AutoplayRun.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/TempAssetRoot.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

App::Options Autoplay(unsigned long long seed) {
  App::Options options;
  options.headless = true;
  options.autoplay = true;
  options.seed = seed;
  return options;
}

TEST(AutoplayRun, TheStartOfTheLadderClearsFromAFreshSaveWithALineALevel) {
  App::Options options = Autoplay(2);
  options.untilLevel = 6;
  std::ostringstream lines;
  const App::AutoplayOutcome outcome = App::PlayAutoplay(options, &lines);
  ASSERT_TRUE(outcome.Clean()) << lines.str() << outcome.Summary();
  ASSERT_EQ(outcome.levels.size(), 6U);
  for (int i = 0; i < 6; ++i) {
    const auto& record = outcome.levels[static_cast<size_t>(i)];
    EXPECT_EQ(record.level, i + 1);
    EXPECT_TRUE(record.cleared) << record.Line();
    EXPECT_GT(record.secondsToClear, 0.0F) << record.Line();
    EXPECT_FALSE(record.screens.empty()) << "every clear shows its result: " << record.Line();
  }
  EXPECT_GT(outcome.levels.back().coins, 0);
  // The first gift comes after four levels.
  EXPECT_EQ(outcome.sceneLoads.count("Gift"), 1U) << outcome.Summary();
  EXPECT_EQ(lines.str().find("level   1  Pin 1  clear"), 0U) << lines.str();
  EXPECT_NE(outcome.Summary().find("result: clean"), std::string::npos);
}

TEST(AutoplayRun, FromCarriesOnAtALevelOfAPreparedSave) {
  TempDir dir;
  App::Options first = Autoplay(3);
  first.dataDir = dir / "data";
  first.untilLevel = 3;
  const App::AutoplayOutcome start = App::PlayAutoplay(first);
  ASSERT_TRUE(start.Clean()) << start.Summary();

  App::Options rest = Autoplay(3);
  rest.dataDir = dir / "data";
  rest.fromLevel = 4;
  rest.untilLevel = 5;
  const App::AutoplayOutcome more = App::PlayAutoplay(rest);
  ASSERT_TRUE(more.Clean()) << more.Summary();
  ASSERT_EQ(more.levels.size(), 2U);
  EXPECT_EQ(more.levels.front().level, 4);
  // The coins earned before are still there: the save was carried on, not replaced.
  EXPECT_GT(more.levels.front().coins, start.levels.back().coins);
  EXPECT_EQ(more.sceneLoads.count("Room"), 1U) << "a returning player starts in the room: " << more.Summary();
}

TEST(AutoplayRun, ALevelItsSolutionDoesNotClearFailsTheRunAndIsNamed) {
  TempAssetRoot assets;
  // The first pin stage's solution pulls the pin into the thorns.
  assets.Write("data/pin/PinStage01Solution.json", R"({
    "type": "StageSolution", "scene": "Pin", "stage": 1,
    "solution": {"ending": "clear", "steps": [
      {"do": "wait", "seconds": 0.1}, {"do": "tap", "object": "Canvas/BonusRoot/NoThanks"},
      {"do": "wait", "seconds": 0.6}, {"do": "tap", "object": "PinStage01/Pin2"}]},
    "losing": [{"ending": "gameOver", "steps": [{"do": "wait", "seconds": 0.1}]}]})");
  const ChildResult run = RunVelmora({"--headless", "--autoplay", "--assets", assets.Path().string(), "--until", "2"});
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("level   1  Pin 1  NOT CLEARED: Pin stage 1 ended in a game over"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("result: FAILED: level 1"), std::string::npos) << run.out;
}

TEST(AutoplayRun, TheSecondLevelSequenceStartsWithOtherMiniGames) {
  App::Options options = Autoplay(4);
  options.levelMaster = 1;
  options.untilLevel = 3;
  const App::AutoplayOutcome outcome = App::PlayAutoplay(options);
  ASSERT_TRUE(outcome.Clean()) << outcome.Summary();
  ASSERT_EQ(outcome.levels.size(), 3U);
  EXPECT_EQ(outcome.levels[0].scene, "Chat");
  EXPECT_EQ(outcome.levels[1].scene, "Talk");
  EXPECT_EQ(outcome.levels[2].scene, "Chat");
  EXPECT_EQ(outcome.levels[2].stage, 2);
  // The next run is back on the game's own sequence.
  App::Options plain = Autoplay(4);
  plain.untilLevel = 1;
  const App::AutoplayOutcome pins = App::PlayAutoplay(plain);
  ASSERT_EQ(pins.levels.size(), 1U);
  EXPECT_EQ(pins.levels[0].scene, "Pin");
}

TEST(AutoplayRun, LapsGoRoundTheLadderAgainAndEachLevelRecordsTheMemoryHeld) {
  App::Options options = Autoplay(5);
  options.fromLevel = 100;
  options.laps = 2;
  options.untilLevel = 2;
  const App::AutoplayOutcome outcome = App::PlayAutoplay(options);
  ASSERT_TRUE(outcome.Clean()) << outcome.Summary();
  ASSERT_EQ(outcome.ladderLevels, 101) << "the shipped ladder";
  const std::vector<std::pair<int, int>> expected = {{100, 1}, {101, 1}, {1, 2}, {2, 2}};
  ASSERT_EQ(outcome.levels.size(), expected.size()) << outcome.Summary();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& record = outcome.levels[i];
    EXPECT_EQ(record.level, expected[i].first);
    EXPECT_EQ(record.lap, expected[i].second) << record.Line();
    EXPECT_TRUE(record.cleared) << record.Line();
    EXPECT_GT(record.residentKiB, 0) << record.Line();
    EXPECT_GE(record.peakKiB, record.residentKiB) << record.Line();
  }
  EXPECT_NE(outcome.Summary().find("2 times round"), std::string::npos) << outcome.Summary();
  EXPECT_NE(outcome.Summary().find("peak memory: "), std::string::npos) << outcome.Summary();
  EXPECT_TRUE(outcome.Growth().has_value());

  // One time round stops where the ladder starts again, whatever --until says.
  App::Options once = Autoplay(5);
  once.fromLevel = 100;
  const App::AutoplayOutcome end = App::PlayAutoplay(once);
  ASSERT_TRUE(end.Clean()) << end.Summary();
  ASSERT_EQ(end.levels.size(), 2U);
  EXPECT_EQ(end.levels.back().level, 101);
}

TEST(AutoplayRun, LevelsOutsideTheLadderAreRefused) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--until", "100000"}, {"--from", "5", "--until", "3"}, {"--from", "100000"}}) {
    std::vector<std::string> command = {"--headless", "--autoplay"};
    command.insert(command.end(), args.begin(), args.end());
    const ChildResult run = RunVelmora(command);
    EXPECT_EQ(run.exitCode, 2) << args.front() << run.out << run.err;
    EXPECT_NE(run.err.find("not inside the ladder"), std::string::npos) << run.err;
  }
  EXPECT_EQ(RunVelmora({"--headless", "--autoplay", "--until", "0"}).exitCode, 2);
  for (const char* laps : {"0", "-1", "101", "two"}) {
    const ChildResult run = RunVelmora({"--headless", "--autoplay", "--laps", laps});
    EXPECT_EQ(run.exitCode, 2) << laps;
    EXPECT_NE(run.err.find("--laps takes a number from 1 to 100"), std::string::npos) << run.err;
  }
  EXPECT_EQ(RunVelmora({"--headless", "--frames", "1", "--laps", "2"}).exitCode, 2) << "--laps without --autoplay";
  EXPECT_EQ(RunVelmora({"--headless", "--autoplay", "--scene", "Pin"}).exitCode, 2);
}

}  // namespace
}  // namespace Velmora::Tests
