// Every shipped shopping stage, played headless through the real scene: its
// solution clears it and each of its losing lines loses it; the table shows
// a different shopping-only girl outfit on every stage, and its right answer
// moves through the buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/minigames/shopping/StageMaster.h"
#include "game/tables/LevelStages.h"
#include "game/tables/SkinMasterPack.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Shopping;
using Engine::AssetDatabase;

std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

class ShippedShoppingStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedShoppingStage, TheSolutionClearsItAndEveryLosingLineLosesIt) {
  auto solution = ShippedSolution("Shopping", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  ExpectLosingLinesLose(*solution);
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedShoppingStage, ::testing::ValuesIn(ShippedStageNumbers("Shopping")),
                         StageTestName);

TEST(ShoppingStageTableTest, FiveOutfitsOnlyTheShoppingDateGivesWithTheRightAnswerOnEachButtonInTurn) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  ASSERT_GE(master->Max(), 5);
  EXPECT_EQ(LevelStages::Count("Shopping"), master->Max());
  std::set<std::string> outfits;
  const auto skins = SkinMasterPack::Get();
  for (int stage = 1; stage <= master->Max(); ++stage) {
    const StageData* row = master->Get(stage);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(outfits.insert(row->skinName).second) << "stage " << stage << " repeats " << row->skinName;
    const auto skin = std::ranges::find(skins->All(), row->skinName, &SkinData::name);
    ASSERT_NE(skin, skins->All().end()) << row->skinName;
    EXPECT_TRUE(skin->IsGirl() && skin->shopping) << row->skinName;
    EXPECT_EQ(row->correctIndex, (stage - 1) % 3) << "stage " << stage;
  }
  EXPECT_EQ(master->Get(0), nullptr);
  EXPECT_EQ(master->Get(master->Max() + 1), nullptr);
}

}  // namespace
}  // namespace Velmora::Tests
