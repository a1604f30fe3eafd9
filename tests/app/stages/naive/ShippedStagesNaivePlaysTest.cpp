// Every shipped stage of a mini-game with discrete moves, from the fifth on,
// lets at most one naive play in four clear, and in the last third of the pin
// stages pulling every pin fast never clears (NaiveRules). A test per stage,
// so that CTest plays them side by side with the rest of the suite.
#include <gtest/gtest.h>

#include "app/stages/naive/NaivePlayExplorer.h"
#include "app/stages/naive/NaiveRules.h"
#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

namespace Velmora::Tests {
namespace {

using App::NaivePlayExplorer;
using App::NaiveStage;
using Engine::AssetDatabase;

// The worker processes each stage's plays are shared among.
constexpr int kJobs = 2;

int StageCount(const std::string& scene) { return LevelStages::Count(scene).value_or(0); }

// The stages a rule holds for: from the fifth on, and the last third of every scene.
std::vector<NaiveStage> RuledStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  std::vector<NaiveStage> stages;
  for (const auto& stage : NaivePlayExplorer::AllStages())
    if (stage.stage >= NaivePlayExplorer::FirstStrictStage ||
        stage.stage >= NaivePlayExplorer::FirstOfLastThird(StageCount(stage.scene)))
      stages.push_back(stage);
  return stages;
}

class ShippedStageNaivePlays : public testing::TestWithParam<NaiveStage> {};

TEST_P(ShippedStageNaivePlays, RewardThought) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  const NaiveStage& stage = GetParam();
  const auto shares = NaivePlayExplorer::Explore({stage}, kJobs);
  ASSERT_EQ(shares.size(), 1U);
  EXPECT_GT(shares[0].plays, 0) << shares[0].problem;
  const auto broken = App::NaiveRules::Broken(shares[0], StageCount(stage.scene));
  EXPECT_FALSE(broken.has_value()) << stage.scene << " stage " << stage.stage << ": " << broken.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedStageNaivePlays, testing::ValuesIn(RuledStages()),
                         [](const testing::TestParamInfo<NaiveStage>& info) {
                           return info.param.scene + "_" + std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace Velmora::Tests
