// Every shipped can and bee stage, played headless through the real scene,
// physics and input: its solution reaches the target (the bin's hole, the
// bee) and each of its losing lines meets something else and loses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/minigames/can_bee/CanBeeStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

// Inside this namespace the struct hides the namespace Velmora::Game, so names from that namespace
// are written out in full below.
struct Game {
  const char* scene;
  const char* table;
  const char* target;  // the name of what a hit meets
};
constexpr Game kCan{"Can", Velmora::Game::CanStageTable, "Hole"};
constexpr Game kBee{"Bee", Velmora::Game::BeeStageTable, "Bee"};

// Also switches to the shipped assets, which callers rely on. A table that gives no count yields
// 0.
int StageCount(const Game& game) {
  UseShippedAssets();
  return Velmora::Game::ThrowingStageCount(game.table).value_or(0);
}

// Runs while the tests are being registered, before any of them starts. A table without a count
// would simply add no cases; the check for six stages in the last test keeps that from passing
// unnoticed.
std::vector<std::pair<Game, int>> AllStages() {
  std::vector<std::pair<Game, int>> all;
  for (const Game& game : {kCan, kBee})
    for (int stage = 1; stage <= StageCount(game); ++stage) all.emplace_back(game, stage);
  return all;
}

class ShippedThrowingStage : public ::testing::TestWithParam<std::pair<Game, int>> {};

TEST_P(ShippedThrowingStage, TheSolutionReachesTheTarget) {
  const auto& [game, stage] = GetParam();
  // Called for its switch to the shipped assets; the count is not needed.
  StageCount(game);
  auto solution = ShippedSolution(game.scene, stage);
  ASSERT_TRUE(solution);
  const App::StagePlayReport report = ExpectSolutionClears(*solution);
  EXPECT_EQ(report.facts.value("touched", ""), game.target) << report.Describe();
  EXPECT_THAT(report.problems, ::testing::IsEmpty()) << "one ending only";
}

TEST_P(ShippedThrowingStage, EveryLosingLineMissesTheTarget) {
  const auto& [game, stage] = GetParam();
  StageCount(game);
  auto solution = ShippedSolution(game.scene, stage);
  ASSERT_TRUE(solution);
  // Without a losing line the loop below would have nothing to check and the test would pass
  // empty.
  ASSERT_FALSE(solution->losing.empty());
  const std::vector<App::StagePlayReport> reports = ExpectLosingLinesEndWith(*solution, StageEnding::GameOver);
  for (size_t i = 0; i < reports.size(); ++i) {
    // Reports come in the order of the losing lines, so one index serves both.
    const std::string& name = solution->losing[i].name;
    EXPECT_NE(reports[i].facts.value("touched", ""), game.target) << name << ": " << reports[i].Describe();
  }
}

// Builds names such as CanStage1, since gtest needs them unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Stages, ShippedThrowingStage, ::testing::ValuesIn(AllStages()), [](const auto& info) {
  return std::string(info.param.first.scene) + "Stage" + std::to_string(info.param.second);
});

TEST(ThrowingStageTableTest, EachGameHasSixStagesOrMoreEachWithItsSolutionAndTheLevelChecksReadTheSameCount) {
  for (const Game& game : {kCan, kBee}) {
    SCOPED_TRACE(game.scene);
    const int count = StageCount(game);
    EXPECT_GE(count, 6);
    for (int stage = 1; stage <= count; ++stage) EXPECT_TRUE(StageSolution::For(game.scene, stage)) << stage;
    EXPECT_EQ(LevelStages::Count(game.scene), count);
  }
}

}  // namespace
}  // namespace Velmora::Tests
