// Every shipped flower stage, played headless through the real scene: its
// solution clears it and each of its losing lines loses it; the rows hold 2
// to 5 flowers with her wish on the left, in the middle and on the right.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/pick_flower/StageMaster.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::PickFlower;
using Engine::AssetDatabase;

std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

class ShippedFlowerStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedFlowerStage, TheSolutionClearsItAndEveryLosingLineLosesIt) {
  auto solution = ShippedSolution("PickFlower", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  ExpectLosingLinesLose(*solution);
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedFlowerStage, ::testing::ValuesIn(ShippedStageNumbers("PickFlower")),
                         StageTestName);

TEST(PickFlowerStageTableTest, RowsOfTwoToFiveWithHerWishLeftMiddleAndRight) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  ASSERT_GE(master->Max(), 5);
  EXPECT_EQ(LevelStages::Count("PickFlower"), master->Max());
  std::set<std::string> places;
  for (int stage = 1; stage <= master->Max(); ++stage) {
    const auto& flowers = master->Get(stage)->flowers;
    EXPECT_GE(flowers.size(), 2U) << stage;
    EXPECT_LE(flowers.size(), 5U) << stage;
    const auto wish = std::ranges::find(flowers, std::string("FlowerPinkGold"), &Engine::PrefabRef::name);
    ASSERT_NE(wish, flowers.end()) << stage;
    const auto at = static_cast<size_t>(wish - flowers.begin());
    places.insert(at == 0 ? "left" : at + 1 == flowers.size() ? "right" : "middle");
  }
  EXPECT_EQ(places, (std::set<std::string>{"left", "middle", "right"}));
}

}  // namespace
}  // namespace Velmora::Tests
