// The relation rules and the fake-reward rule, on level tables written for
// each case.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/flow/RelationUtil.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

// Each test gets its own save sandbox and its own folder of level tables, so neither the saved
// gauge nor the date sizes come from the shipped game.
class RelationUtilTest : public ::testing::Test {
 protected:
  // Each number in dateSizes is how many levels that date has, and relationRows is how many
  // relation scenes exist. Both tables are written before Use, so the rules meet them as a pair.
  void UseTable(const std::vector<int>& dateSizes, int relationRows = 3) {
    assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack(dateSizes));
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < relationRows; ++i)
      rows.push_back({{"name", "R" + std::to_string(i)}, {"prefab", "RelationDrama01"}});
    assets.Write("tables/RelationMaster.json", {{"type", "RelationMaster"}, {"relations", rows}});
    assets.Use();
  }
  SaveSandbox sandbox;
  TempAssets assets;
};

TEST_F(RelationUtilTest, FourStepsOfAQuarterRaiseTheRelation) {
  UseTable({4, 6});
  SaveData::SetRelation(1);
  // The first date has 4 levels, so a step is 1/4 and the fourth one empties the gauge and raises
  // the relation to 2. The fifth step is still a quarter, not a sixth of the second date, because
  // the saved level has not moved: the step size does not follow the relation number.
  const std::vector<std::pair<float, int>> expected = {{0.25F, 1}, {0.5F, 1}, {0.75F, 1}, {0.0F, 2}, {0.25F, 2}};
  for (const auto& [gauge, relation] : expected) {
    RelationUtil::IncreaseRelationGauge();
    EXPECT_FLOAT_EQ(SaveData::RelationGauge(), gauge);
    EXPECT_EQ(SaveData::Relation(), relation);
    // Every step is a checkpoint.
    EXPECT_EQ(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(SaveData::RelationKey)),
              SaveValue(std::int32_t{relation}));
  }
}

TEST_F(RelationUtilTest, TheRelationRisesOnExactlyTheNthStepForEveryDateSize) {
  // 12, 19 and 23 are sizes whose n float steps of 1/n add up to just under 1.
  for (int n : {1, 2, 3, 7, 10, 12, 19, 23, 27, 31, 47, 58}) {
    UseTable({n, 5});
    sandbox.Reopen();
    SaveData::SetRelation(1);
    for (int cycle = 0; cycle < 3; ++cycle) {
      // The first n - 1 steps must leave the relation alone and the gauge above zero; the step
      // after the loop is the nth. For n = 12 that means eleven quiet steps and a rise on the
      // twelfth, even where the float sum falls just short of 1.
      for (int step = 1; step < n; ++step) {
        RelationUtil::IncreaseRelationGauge();
        ASSERT_EQ(SaveData::Relation(), 1 + cycle) << "n " << n << ": rose early at step " << step;
        ASSERT_GT(SaveData::RelationGauge(), 0.0F) << "n " << n;
      }
      RelationUtil::IncreaseRelationGauge();
      ASSERT_EQ(SaveData::Relation(), 2 + cycle) << "n " << n << ": did not rise on step " << n;
      // Compared exactly, since a small remainder would carry into the next cycle and shift its
      // rise. Three cycles in a row would show such a drift.
      ASSERT_EQ(SaveData::RelationGauge(), 0.0F) << "n " << n;
    }
  }
}

TEST_F(RelationUtilTest, AFreshSaveIsSeededFromTheDateOfItsLevel) {
  struct Case {
    const char* name;
    int level;
    int relationBefore;
    int relation;
    float gauge;
  };
  // Dates of 5, 4 and 3 levels put level 8 after the 5 of the first date, with two levels of the
  // second already done: relation 2, gauge 2/4. Level 12 has 9 before its date and 2 done in it,
  // so 3 and 2/3. Level 40 lies past the 12 levels and seeds the start values.
  const std::vector<Case> cases = {
      {"fresh save", 1, 0, 1, 0.0F},         {"third level of the second date", 8, 0, 2, 2.0F / 4.0F},
      {"last level", 12, 0, 3, 2.0F / 3.0F}, {"level outside the table", 40, 0, 1, 0.0F},
      {"already seeded", 8, 5, 5, 0.3F},
  };
  UseTable({5, 4, 3});
  for (const Case& c : cases) {
    sandbox.Reopen();
    SaveData::SetLevel(c.level);
    // Relation 0 marks a save not seeded yet. With 5 already there, Initialize must keep both the
    // relation and the 0.3 gauge, though level 8 would seed 2 and 0.5.
    if (c.relationBefore != 0) {
      SaveData::SetRelation(c.relationBefore);
      SaveData::SetRelationGauge(0.3F);
    }
    RelationUtil::Initialize();
    EXPECT_EQ(SaveData::Relation(), c.relation) << c.name;
    EXPECT_FLOAT_EQ(SaveData::RelationGauge(), c.gauge) << c.name;
  }
}

TEST_F(RelationUtilTest, TheRelationSceneIsDueOnAnEmptyGaugeWhileTheTableHasARow) {
  UseTable({4}, 3);
  RelationUtil::Initialize();
  // An empty gauge counts as full because the step that fills it sets it back to zero, so zero is
  // what a completed gauge looks like.
  EXPECT_TRUE(RelationUtil::IsRelationGaugeFull()) << "a fresh save has earned nothing yet";
  EXPECT_TRUE(RelationUtil::IsRelationSceneEnable());
  RelationUtil::IncreaseRelationGauge();
  EXPECT_FALSE(RelationUtil::IsRelationGaugeFull());
  EXPECT_FALSE(RelationUtil::IsRelationSceneEnable());

  SaveData::SetRelationGauge(0.0F);
  // Relations count from 1, so with three rows relation 3 is the last one that has a scene. At 4
  // the gauge still counts as full, yet no scene is due.
  SaveData::SetRelation(3);
  EXPECT_TRUE(RelationUtil::IsRelationSceneEnable()) << "the last row still plays";
  SaveData::SetRelation(4);
  EXPECT_FALSE(RelationUtil::IsRelationSceneEnable()) << "past the table";
  EXPECT_TRUE(RelationUtil::IsRelationGaugeFull());
}

TEST_F(RelationUtilTest, TheFakeRewardRowFollowsTheNextLevelsSceneAndTheRelationParity) {
  assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({2}, "Find"));
  assets.Write(
      "tables/FakeRewardMasterPack.json",
      {{"type", "FakeRewardMasterPack"},
       {"masters", nlohmann::json::array({{{"data", nlohmann::json::array({{{"scene", "Find"},
                                                                            {"prefab", "FakeRewardRing"},
                                                                            {"localizeKey", "FAKE_REWARD_RING"},
                                                                            {"oddRound", true}}})}}})}});
  assets.Use();
  // The pack holds two "Find" levels, so levels 1 and 2 match the row's scene while 0 and 3 fall
  // outside the pack. The row asks for an odd round: relations 1 and 3 pass, 2 and 0 do not.
  const std::vector<std::tuple<int, int, bool>> cases = {{1, 1, true},  {2, 3, true},  {1, 2, false},
                                                         {1, 0, false}, {3, 1, false}, {0, 1, false}};
  for (const auto& [level, relation, due] : cases) {
    SaveData::SetLevel(level);
    SaveData::SetRelation(relation);
    EXPECT_EQ(FakeRewardUtil::IsFakeRewardSceneEnable(), due) << "level " << level << ", relation " << relation;
  }
}

}  // namespace
}  // namespace Velmora::Tests
