// Every shipped vending machine stage, played headless through the real
// scene: its solution (the blue drink) clears it, and each of its losing
// lines (every other drink on the machine) loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "game/level/StageSolution.h"
#include "game/minigames/vendor/DrinkButton.h"
#include "game/minigames/vendor/StageMaster.h"
#include "tests/common/ShippedStages.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Vendor;
using Engine::AssetDatabase;

std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

class ShippedVendorStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedVendorStage, TheBlueDrinkClearsItAndEveryOtherDrinkLosesIt) {
  auto solution = ShippedSolution("Vendor", GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
  ExpectLosingLinesLose(*solution);
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedVendorStage, ::testing::ValuesIn(ShippedStageNumbers("Vendor")), StageTestName);

// The stages grow harder: more buttons each time (two to eight), the blue drink not always in the
// same place, and from the third stage wrong drinks that repeat.
TEST(VendorStageTableTest, StagesGrowFromTwoButtonsToEightWithTheBlueDrinkMovingAbout) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  ASSERT_GE(master->Max(), 4);
  size_t previous = 0;
  std::set<size_t> bluePlaces;
  bool repeats = false;
  for (int stage = 1; stage <= master->Max(); ++stage) {
    auto prefab = master->Get(stage)->Get();
    ASSERT_TRUE(prefab) << "stage " << stage;
    Engine::World sandbox;
    sandbox.SuspendActivation();
    Engine::LoadReport report;
    Engine::GameObject* root = Engine::BuildPrefab(sandbox, *prefab, nullptr, report);
    ASSERT_NE(root, nullptr);
    const auto buttons = root->GetComponentsInChildren<DrinkButton>(true);
    EXPECT_GT(buttons.size(), previous) << "stage " << stage << " has no more buttons than the one before";
    previous = buttons.size();
    std::multiset<CanColor> colours;
    for (size_t i = 0; i < buttons.size(); ++i) {
      colours.insert(buttons[i]->canColor);
      if (buttons[i]->canColor == CanColor::Blue) bluePlaces.insert(i);
    }
    EXPECT_EQ(colours.count(CanColor::Blue), 1U) << "stage " << stage;
    for (CanColor c : {CanColor::Red, CanColor::Green, CanColor::Orange}) repeats |= colours.count(c) > 1;
  }
  EXPECT_EQ(previous, 8U) << "the last stage has eight buttons";
  EXPECT_GE(bluePlaces.size(), 3U) << "the blue drink moves about";
  EXPECT_TRUE(repeats) << "wrong drinks repeat";
}

}  // namespace
}  // namespace Velmora::Tests
