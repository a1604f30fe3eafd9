// Every shipped kiss stage, played headless through the real scene, physics
// and input: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/kiss/StageMaster.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Kiss;
using Engine::AssetDatabase;

// Loads the stage table and checks it against the solutions and the level table. The parameterised
// cases take their stage numbers from ShippedStageNumbers, fetch that stage's solution and hand it
// to the shared helpers, which play it and return reports. The tests then read the "touched" fact
// of those reports, so a stage has to end the right way and for the right reason.
std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

class ShippedKissStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedKissStage, TheSolutionLandsTheKissOnHerLips) {
  auto solution = ShippedSolution("Kiss", GetParam());
  ASSERT_TRUE(solution);
  const App::StagePlayReport report = ExpectSolutionClears(*solution);
  EXPECT_EQ(report.facts.value("touched", ""), "Target") << report.Describe();
}

TEST_P(ShippedKissStage, EveryLosingLineMissesHerLips) {
  auto solution = ShippedSolution("Kiss", GetParam());
  ASSERT_TRUE(solution);
  const auto reports = ExpectLosingLinesLose(*solution);
  // reports[i] is read beside solution->losing[i], so the helper has to return its reports in the
  // order of the losing lines.
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].ending, StageEnding::GameOver) << solution->losing[i].name << ": " << reports[i].Describe();
    // A report without a "touched" fact gives "", so a kiss that met nothing also counts as a
    // miss.
    EXPECT_NE(reports[i].facts.value("touched", ""), "Target") << solution->losing[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedKissStage, ::testing::ValuesIn(ShippedStageNumbers("Kiss")), StageTestName);

TEST(KissStageTableTest, EveryStageHasItsOwnSolutionAndTheLevelChecksReadTheSameCount) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  EXPECT_GE(master->Max(), 10);
  // Stages count from 1, so the loop has to include Max() itself.
  for (int stage = 1; stage <= master->Max(); ++stage) EXPECT_TRUE(StageSolution::For("Kiss", stage)) << stage;
  EXPECT_EQ(LevelStages::Count("Kiss"), master->Max());
}

}  // namespace
}  // namespace Velmora::Tests
