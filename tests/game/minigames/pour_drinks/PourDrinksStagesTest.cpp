// Every shipped drink stage, played headless through the real scene and fluid
// solver with two seeds: its solution clears it and each of its losing lines
// (a wrong bottle, a spill where the glass lets one happen) loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/pour_drinks/StageMaster.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::PourDrinks;
using Engine::AssetDatabase;

// The database is initialised before the load because the load looks the table up there; the
// shared pointer keeps the table alive while a test walks its rows.
std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

// The parameter is a stage number of the shipped drinks table, so each stage is reported as a test
// of its own.
class ShippedPourStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedPourStage, TheSolutionClearsItAndEveryLosingLineLosesItWithTwoSeeds) {
  auto solution = ShippedSolution("PourDrinks", GetParam());
  ASSERT_TRUE(solution);
  // The settings are built anew for each seed, so the second play takes nothing over from the
  // first, and the trace names the seed in a failure.
  for (unsigned long long seed : {1ULL, 7ULL}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    App::StagePlaySettings settings;
    settings.seed = seed;
    ExpectSolutionClears(*solution, settings);
    for (const auto& report : ExpectLosingLinesLose(*solution, settings))
      EXPECT_EQ(report.ending, StageEnding::GameOver) << report.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedPourStage, ::testing::ValuesIn(ShippedStageNumbers("PourDrinks")),
                         StageTestName);

TEST(PourDrinksStageTableTest, EightRisingStagesInTheLevelTable) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  // An assert, so that a table that is too short ends the test here and does not go on to front()
  // and back().
  ASSERT_GE(master->Max(), 8);
  EXPECT_EQ(LevelStages::Count("PourDrinks"), master->Max());
  EXPECT_EQ(master->stages.front().drinks.size(), 2U);
  EXPECT_EQ(master->stages.back().drinks.size(), 6U);
  int spills = 0;
  for (size_t i = 0; i < master->stages.size(); ++i) {
    const StageData& row = master->stages[i];
    EXPECT_GE(row.correctAmount, 0.3F);
    EXPECT_LE(row.correctAmount, 0.9F);
    if (i > 0) {
      // Equal neighbours pass: going from 2 drinks to 6 allows at most four rises, fewer than the
      // steps between eight stages. Starting at i = 1 also keeps i - 1 from wrapping round, since
      // size_t has no negative values.
      EXPECT_GE(row.drinks.size(), master->stages[i - 1].drinks.size()) << "stage " << i + 1;
    }
    if (row.background.name.find("Spill") != std::string::npos) ++spills;
  }
  EXPECT_GE(spills, 2) << "at least two glasses must let an overfill spill";
}

}  // namespace
}  // namespace Velmora::Tests
