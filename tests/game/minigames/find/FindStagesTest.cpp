// Every shipped Find stage, played headless through the real scene: its
// solution finds her, the declined version of it too, and tapping passers-by
// and the ground for 20 s gives no result. The tables hold at least five
// stages that grow harder, and the content check rejects stages that
// cannot be played.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "game/level/StageSolution.h"
#include "game/minigames/find/FindGirlController.h"
#include "game/minigames/find/FindScene.h"
#include "game/minigames/find/NpcController.h"
#include "game/tables/LevelStages.h"
#include "game/tables/StageMaster.h"
#include "tests/common/ShippedStages.h"
#include "tests/common/TempAssets.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Find;
using Engine::AssetDatabase;

// Plays each shipped stage's stored lines through the stage player, then measures the stage
// prefabs themselves. Table() loads one variant's table, and StageNumbers() turns table 1 into the
// parameter list, so a longer table brings its own tests. ShapeOf() builds a row in a throwaway
// world and measures its walkers; the table test compares each shape with the one before it. The
// validation test writes its own assets and reads the report as text. Table() puts the shipped
// assets in place before it loads.
std::shared_ptr<const Game::StageMaster> Table(int variant) {
  UseShippedAssets();
  return AssetDatabase::Load<Game::StageMaster>(FindScene::StageTableName(variant));
}

// Numbers run from 1 to Max() inclusive. A table that does not load gives an empty list instead of
// a null access, and the table test below then fails on its own load check.
std::vector<int> StageNumbers() {
  std::vector<int> numbers;
  if (auto master = Table(1))
    for (int stage = 1; stage <= master->Max(); ++stage) numbers.push_back(stage);
  return numbers;
}

std::shared_ptr<const StageSolution> SolutionOf(int stage) { return ShippedSolution("Find", stage); }

class ShippedFindStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedFindStage, TheSolutionFindsHer) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
}

// Where the panel shows, the same taps with the bonus declined find her in the normal version.
TEST_P(ShippedFindStage, TheSolutionWithTheBonusDeclinedFindsHerToo) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  // A copy, because the shared solution is const and other tests read it too.
  StageLine declined = solution->solution;
  bool swapped = false;
  // A step without an "object" gets the default and cannot match, so it is kept as it is; so is
  // every other tap.
  for (auto& step : declined.steps)
    if (step.value("object", "") == "FindScene/Canvas/BonusRoot/Watch") {
      step["object"] = "FindScene/Canvas/BonusRoot/NoThanks";
      swapped = true;
    }
  // A solution that never taps Watch has nothing to decline. Skipping shows that in the results
  // instead of counting as a pass.
  if (!swapped) GTEST_SKIP() << "no choice panel on this stage";
  // The whole set of facts is replaced, so nothing expected of the original line is left to
  // compare against.
  declined.facts = {{"found", true}, {"bonus", false}};
  const App::StagePlayReport report = App::StagePlayer::Play(*solution, declined);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_THAT(report.Mismatches(declined), ::testing::IsEmpty()) << report.Describe();
}

TEST_P(ShippedFindStage, TappingPassersByAndTheGroundGivesNoResult) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  // With no losing lines the next call would have nothing to play.
  ASSERT_FALSE(solution->losing.empty());
  ExpectLosingLinesEndWith(*solution, StageEnding::None);
}

// gtest evaluates StageNumbers() while it registers the tests, before a test body runs.
INSTANTIATE_TEST_SUITE_P(Stages, ShippedFindStage, ::testing::ValuesIn(StageNumbers()), StageTestName);

// The measures by which stages are compared. The zero defaults also serve as the "stage before"
// for stage 1, which therefore needs at least one walker and a speed above 0.
struct StageShape {
  int passersBy = 0;
  int girlSkins = 0;
  float speed = 0.0F;  // the fastest walker
  float longestPause = 0.0F;
  bool lookAround = false;
};

// A row that does not load or build returns the default shape. Its zero passers-by then fail the
// strict comparison in the table test, so the failure is not silent.
StageShape ShapeOf(const Engine::PrefabRef& row) {
  StageShape shape;
  Engine::World sandbox;
  // Has to come before the build, so that the prefab is measured as authored.
  sandbox.SuspendActivation();
  Engine::LoadReport report;
  auto prefab = row.Get();
  Engine::GameObject* root = prefab ? Engine::BuildPrefab(sandbox, *prefab, nullptr, report) : nullptr;
  if (root == nullptr) return shape;
  for (const NpcController* npc : root->GetComponentsInChildren<NpcController>(true)) {
    ++shape.passersBy;
    shape.speed = std::max(shape.speed, npc->speed);
    // y is the upper end of the pause range, so this keeps the longest pause a walker of the stage
    // can draw.
    shape.longestPause = std::max(shape.longestPause, npc->idleTimeRange.y);
    // Looks at direct children only, and the name must begin with the prefix: "girl_2" counts,
    // "old_girl_2" does not.
    for (const Engine::Transform* child : npc->GetTransform().Children())
      if (child->GetGameObject().Name().rfind("girl_", 0) == 0) ++shape.girlSkins;
  }
  if (const auto* girl = root->GetComponentInChildren<FindGirlController>(true)) shape.lookAround = girl->lookAround;
  return shape;
}

TEST(FindStageTableTest, ThreeTablesOfAtLeastFiveStagesThatGrowHarder) {
  // All three variants must load and be long enough, but only the variant in use is measured stage
  // by stage below.
  for (int variant = 0; variant < 3; ++variant) {
    auto master = Table(variant);
    ASSERT_TRUE(master) << variant;
    EXPECT_GE(master->Max(), 5) << variant;
  }
  auto master = Table(FindScene::Variant());
  EXPECT_EQ(LevelStages::Count("Find"), master->Max());
  StageShape previous;
  for (int stage = 1; stage <= master->Max(); ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    EXPECT_TRUE(StageSolution::For("Find", stage));
    const StageShape shape = ShapeOf(*master->Get(stage));
    // Strict for crowd and speed, while the skins may stay level: 5, 7, 7 walkers fail, 1, 2, 2
    // skins pass.
    EXPECT_GT(shape.passersBy, previous.passersBy) << "a bigger crowd";
    EXPECT_GE(shape.girlSkins, previous.girlSkins) << "more passers-by who look like her";
    EXPECT_GT(shape.speed, previous.speed) << "quicker walkers";
    // Stage 1 is left out because the default shape has a longest pause of 0, and no pause is
    // shorter than that.
    if (stage > 1) {
      EXPECT_LT(shape.longestPause, previous.longestPause) << "shorter pauses";
    }
    // Bools compare as 0 and 1, so once a stage has a girl who looks around, each later one must
    // too.
    EXPECT_GE(shape.lookAround, previous.lookAround);
    previous = shape;
  }
  // After the loop this is the shape of the last stage.
  EXPECT_GE(previous.passersBy, 20);
  EXPECT_TRUE(previous.lookAround);
}

// A stage without a girl, walkers that cannot walk, pauses the wrong way round and a crowd
// bigger than the points are all reported.
TEST(FindValidationTest, RejectsStagesThatCannotBePlayed) {
  TempAssets assets;
  nlohmann::json lonely = {{"name", "TestFindLonely"}, {"children", nlohmann::json::array()}};
  // 31 walkers are one more than the 30 points. Npc1 alone has no speed and Npc2 alone has its
  // pause reversed, so each message can be tied to one walker.
  for (int i = 1; i <= 31; ++i)
    lonely["children"].push_back(
        {{"name", "Npc" + std::to_string(i)},
         {"components",
          {{{"type", "NpcController"},
            {"speed", i == 1 ? 0.0 : 1.0},
            {"idleTimeRange", i == 2 ? nlohmann::json{2.0, 1.0} : nlohmann::json{0.5, 1.0}}}}}});
  assets.Write("prefabs/TestFindLonely.json", lonely);
  // Row 2 is the broken stage. Row 1 names a stage this test does not write, for the last check.
  assets.Write("tables/FindStageMaster2.json",
               {{"type", "Velmora.Game.StageMaster"}, {"stages", {"FindStage01", "TestFindLonely"}}});
  assets.Use();

  Engine::LoadReport report;
  Engine::Validation::Run(report);
  const std::string all = report.ToString();
  EXPECT_NE(all.find("Find stage 2 of 'FindStageMaster2' needs one girl to find, found 0"), std::string::npos) << all;
  EXPECT_NE(all.find("Npc1', component 'NpcController', field 'speed': a passer-by walks at a speed above 0, not 0"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("Npc2', component 'NpcController', field 'idleTimeRange': the pause runs from x to y seconds, 0 "
                     "<= x <= y, not [2, 1]"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("a stage has 31 passers-by but there are only 30 wandering points"), std::string::npos) << all;
  // The counter-check: the report must not blame row 1 for the faults of row 2.
  EXPECT_EQ(all.find("Find stage 1 of"), std::string::npos) << all;
}

}  // namespace
}  // namespace Velmora::Tests
