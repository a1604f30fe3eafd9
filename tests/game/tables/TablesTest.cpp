// The flow tables: level resolution and date operations, pack variants,
// stage templates, relation rows, fake-reward rows, loading by name and the
// content checks of `velmora validate`.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/assets/Validation.h"
#include "game/tables/AppConst.h"
#include "game/tables/FakeRewardMaster.h"
#include "game/tables/LevelMaster.h"
#include "game/tables/LevelStages.h"
#include "game/tables/RelationMaster.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/tables/StageMaster.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;
using Engine::AssetDatabase;

// Dates of 3, 5 and 4 levels; level n plays stage n of scene "S<date>".
LevelMaster ThreeFiveFour() {
  LevelMaster master;
  int stage = 1;
  for (int size : {3, 5, 4}) {
    DateData date;
    // The scene name takes master.dates.size() before this date is pushed, so the first date gets
    // "S0". The stage counter is not reset between dates: the second date holds stages 4 to 8 and
    // the third 9 to 12, which makes each level's stage equal to its level number.
    for (int i = 0; i < size; ++i) date.levels.push_back({"S" + std::to_string(master.dates.size()), stage++});
    master.dates.push_back(date);
  }
  return master;
}

TEST(LevelMasterTest, LevelNumbersRunThroughTheDatesInOrder) {
  const LevelMaster master = ThreeFiveFour();
  EXPECT_EQ(master.Max(), 12);
  struct Case {
    int level;
    int dateIndex, indexInDate, dateSize;
    std::optional<int> stage;  // none: outside the table
  };
  // Levels count from 1, dates and positions within a date from 0. Level 8 lies past the 3 levels
  // of date 0, and 8 - 3 = 5 makes it the fifth of date 1, so index 4 of 5. A level outside 1 to
  // 12 has no row, yet the three date queries still answer: date 0, index 0, a size of 1. INT_MIN
  // and INT_MAX would expose arithmetic that overflows before the range is checked.
  const std::vector<Case> cases = {
      {1, 0, 0, 3, 1},
      {3, 0, 2, 3, 3},
      {4, 1, 0, 5, 4},
      {8, 1, 4, 5, 8},
      {9, 2, 0, 4, 9},
      {12, 2, 3, 4, 12},
      {13, 0, 0, 1, std::nullopt},
      {0, 0, 0, 1, std::nullopt},
      {-1, 0, 0, 1, std::nullopt},
      {INT_MIN, 0, 0, 1, std::nullopt},
      {INT_MAX, 0, 0, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(master.GetDateIndex(c.level), c.dateIndex) << c.level;
    EXPECT_EQ(master.GetLevelIndexInDate(c.level), c.indexInDate) << c.level;
    EXPECT_EQ(master.GetLevelNumInDate(c.level), c.dateSize) << c.level;
    const auto level = master.Get(c.level);
    // This has to be an ASSERT: if a level were found where none is expected, the lines below
    // would read an empty c.stage.
    ASSERT_EQ(level.has_value(), c.stage.has_value()) << c.level;
    if (level) {
      EXPECT_EQ(level->stage, *c.stage) << c.level;
      EXPECT_EQ(level->scene, "S" + std::to_string(c.dateIndex)) << c.level;
    }
  }
  EXPECT_EQ(master.dates[1].Max(), 5);
  // A single date's Get counts from 0, unlike the master's, which counts from 1. Index 4 is the
  // last of five levels and index 5 is already outside.
  EXPECT_EQ(master.dates[1].Get(4)->stage, 8);
  EXPECT_FALSE(master.dates[1].Get(5));
  EXPECT_FALSE(master.dates[1].Get(-1));
}

TEST(LevelMasterTest, AnEmptySequenceHasNoLevels) {
  const LevelMaster empty;
  EXPECT_EQ(empty.Max(), 0);
  EXPECT_FALSE(empty.Get(1));
  // Even with no dates the size of a date is 1, the same answer as for a level outside a filled
  // table.
  EXPECT_EQ(empty.GetLevelNumInDate(1), 1);
}

TEST(LevelMasterTest, PackVariantsAreChosenByAClampedIndex) {
  auto pack = std::make_shared<LevelMasterPack>();
  pack->masters = {ThreeFiveFour(), LevelMaster{}};
  const std::shared_ptr<const LevelMasterPack> shared = pack;
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {7, 1}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 1}};
  // Addresses are compared, not contents: the answer must point at the element inside the pack and
  // not at a copy. With two variants, 7 and INT_MAX give the last one, index 1, and negative
  // indexes give index 0.
  for (const auto& [index, chosen] : cases)
    EXPECT_EQ(LevelMasterPack::Get(shared, index).get(), &shared->masters[static_cast<size_t>(chosen)]) << index;
  // The answer keeps the pack alive on its own.
  auto variant = LevelMasterPack::Get(shared, 0);
  pack.reset();
  EXPECT_EQ(variant->Max(), 12);
  // With no variants there is nothing to clamp to, and Get still returns a table that can be read,
  // one without levels, so callers can use the answer without a null check.
  EXPECT_EQ(LevelMasterPack::Get(std::make_shared<const LevelMasterPack>(), 3)->Max(), 0);
}

TEST(StageMasterTest, StageNumbersStartAtOne) {
  Game::StageMaster table;
  table.stages.resize(2);
  table.stages[0].name = "first";
  table.stages[1].name = "second";
  EXPECT_EQ(table.Max(), 2);
  EXPECT_EQ(table.Get(1)->name, "first");
  EXPECT_EQ(table.Get(2)->name, "second");
  // Numbers outside 1 to Max() give null. They are not clamped to the nearest row, as relation
  // levels are.
  EXPECT_EQ(table.Get(0), nullptr);
  EXPECT_EQ(table.Get(3), nullptr);
}

TEST(RelationMasterTest, RelationLevelsAreClampedToTheRows) {
  RelationMaster table;
  table.relations = {{"a", {}}, {"b", {}}, {"c", {}}};
  // Relation level 1 is the first of the three rows. Level 0 and negative levels also read "a",
  // and from 4 upwards the last row "c" stays in use.
  const std::vector<std::pair<int, const char*>> cases = {{INT_MIN, "a"}, {-5, "a"}, {0, "a"}, {1, "a"},
                                                          {2, "b"},       {3, "c"},  {4, "c"}, {INT_MAX, "c"}};
  for (const auto& [relation, row] : cases) EXPECT_EQ(table.Get(relation)->name, row) << relation;
  // Clamping needs at least one row, so an empty table is the case in which a caller gets null.
  EXPECT_EQ(RelationMaster{}.Get(1), nullptr);
}

TEST(FakeRewardMasterTest, RowsAreChosenBySceneAndParity) {
  FakeRewardMaster table;
  // The flag marks a row for odd relation levels (true) or even ones (false). Two rows share
  // "Find" and odd, so the order in the table decides: the first match is used and the second is
  // never reached.
  table.data = {{"Find", {}, "first odd", true}, {"Find", {}, "second odd", true}, {"Taxi", {}, "taxi even", false}};
  struct Case {
    const char* scene;
    int relation;
    const char* key;  // null: no row
  };
  // -1 counts as odd. In C++ -1 % 2 is -1, so a parity test written as "== 1" would miss it. 0
  // counts as even. A scene that has rows only for the other parity gives null, with no fallback
  // to them, and scene names are compared with their case.
  const std::vector<Case> cases = {{"Find", 1, "first odd"}, {"Find", 3, "first odd"},  {"Find", 2, nullptr},
                                   {"Find", 0, nullptr},     {"Find", -1, "first odd"}, {"Taxi", 2, "taxi even"},
                                   {"Taxi", 0, "taxi even"}, {"Taxi", 5, nullptr},      {"find", 1, nullptr}};
  for (const Case& c : cases) {
    const FakeRewardData* row = table.Get(c.scene, c.relation);
    if (c.key == nullptr)
      EXPECT_EQ(row, nullptr) << c.scene << " " << c.relation;
    else {
      ASSERT_NE(row, nullptr) << c.scene << " " << c.relation;
      EXPECT_EQ(row->localizeKey, c.key);
    }
  }
}

// The fixture loads tables by name from the shipped assets and the test assets together. The
// remote config record is shared by the whole process, so TearDown resets it; otherwise the values
// one test writes would still be there for the next.
class TablesByNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({AssetDatabase::DefaultRoot(), fs::path(VELMORA_TEST_FIXTURES) / "assets"});
  }
  void TearDown() override { RemoteConfigManager::Data() = {}; }
};

TEST_F(TablesByNameTest, TablesLoadByNameAndFollowTheSwitchesNotTheDebugRecord) {
  EXPECT_EQ(LevelMasterPack::Instance()->masters.size(), 2U);
  EXPECT_EQ(LevelMasterPack::Instance(), LevelMasterPack::Instance()) << "loaded once";
  // The debug record starts from its own values and changes nothing the game reads.
  EXPECT_EQ(RemoteConfigManager::Data().introduction, 0);
  EXPECT_FLOAT_EQ(RemoteConfigManager::Data().bee_fork_speed, 0.5F);
  EXPECT_EQ(RemoteConfigManager::Data().rating_dialog_level, 4);
  // If the game read this record, index 1 would select another variant of the level pack, which
  // holds two. The checks below still expect the table of 12 levels and the one with a single
  // fake-reward row.
  RemoteConfigManager::Data().level_master = 1;
  RemoteConfigManager::Data().fake_reward_master = 1;
  EXPECT_EQ(LevelMasterPack::Get()->Max(), 12);
  EXPECT_EQ(FakeRewardMasterPack::Get()->data.size(), 1U);
  EXPECT_TRUE(RemoteConfigManager::IsLoaded());

  EXPECT_EQ(RelationMaster::Instance()->Max(), 3);
  EXPECT_EQ(RelationMaster::Instance()->Get(2)->prefab.name, "TestEngagedDrama");
  EXPECT_FALSE(AppConst::AppleID().empty());
}

TEST_F(TablesByNameTest, AMissingTableReadsAsEmpty) {
  // The shipped root is left out on purpose, or its tables would be found instead. Instance() and
  // Get() must still return objects, since the lines below call through them without a null check.
  AssetDatabase::Initialize({fs::path(VELMORA_TEST_FIXTURES) / "broken_tables" / "missing"});
  EXPECT_EQ(LevelMasterPack::Get()->Max(), 0);
  EXPECT_EQ(RelationMaster::Instance()->Max(), 0);
  EXPECT_EQ(FakeRewardMasterPack::Get()->Get("Find", 1), nullptr);
  EXPECT_EQ(AppConst::AppleID(), "");
}

TEST(TableValidationTest, BrokenRowsAreNamedByFileAndField) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot(), fs::path(VELMORA_TEST_FIXTURES) / "broken_tables"});
  // Registered before the run so that the check has a stage count to compare with: stage 9 of 3 is
  // reported and stage 3 of 3 is not. The registration outlives the test body, so it is removed
  // straight after the run.
  LevelStages::Register("CountedLevel", [] { return 3; });
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  LevelStages::Unregister("CountedLevel");
  struct Expected {
    const char* component;
    const char* field;
    const char* message;
  };
  // The indexes in the field paths count from 0. One row can raise several problems, as levels[2]
  // does for its scene and its stage, and each is expected on its own line.
  const std::vector<Expected> expected = {
      {"LevelMasterPack", "masters[0].dates[0].levels[0].scene", "no scene named 'NoSuchScene'"},
      {"LevelMasterPack", "masters[0].dates[0].levels[1].scene", "'Loading' is not a level scene"},
      {"LevelMasterPack", "masters[0].dates[0].levels[2].scene", "a level needs a scene"},
      {"LevelMasterPack", "masters[0].dates[0].levels[2].stage", "stages are numbered from 1"},
      {"LevelMasterPack", "masters[0].dates[1].levels", "a date needs at least one level"},
      {"LevelMasterPack", "masters[0].dates[0].levels[3].stage", "'CountedLevel' has 3 stages, not 9"},
      {"RelationMaster", "relations[0].name", "a relation row needs the name of its drama"},
      {"RelationMaster", "relations[1].prefab", "a relation row needs a drama template"},
      {"RelationMaster", "relations[2].name", "a second relation row named 'Twice'"},
      {"FakeRewardMasterPack", "masters[0].data[1].localizeKey", "a fake-reward row needs a text key"},
      {"FakeRewardMasterPack", "masters[0].data[1]", "never chosen: an earlier row has the same scene 'Find'"},
      {"FakeRewardMasterPack", "masters[0].data[2].scene", "'Room' is not a level scene"},
      {"FakeRewardMasterPack", "masters[0].data[2].prefab", "a fake-reward row needs the item to show"},
      {"AppConst", "appleID", "the store identifier is empty"},
      {"GiftMaster", "giftGaugeAdditions[1]", "a gain is more than 0 and at most 1"},
      {"GiftMaster", "giftGaugeAdditions[2]", "a gain is more than 0 and at most 1"},
      {"GiftMaster", "giftGaugeAdditions[3]", "is too small to ever fill the gauge"},
  };
  // Two values that lie just within the rules must not be reported. Four gains of a quarter add up
  // to 1, a full gauge.
  for (const auto& error : report.Errors()) {
    EXPECT_NE(error.field, "masters[0].dates[0].levels[4].stage") << "stage 3 of 3 exists";
    EXPECT_NE(error.field, "giftGaugeAdditions[0]") << "a quarter a level fills the gauge";
  }
  // Each expected problem is searched for in the whole report, so further problems do not fail the
  // test. The message needs only to contain the expected words, but the file must lie under
  // broken_tables, so a like problem in the shipped assets does not count.
  for (const Expected& e : expected) {
    bool found = false;
    for (const auto& error : report.Errors())
      found = found || (error.component == e.component && error.field == e.field &&
                        error.message.find(e.message) != std::string::npos &&
                        error.file.find("broken_tables") != std::string::npos);
    EXPECT_TRUE(found) << e.component << " " << e.field << ": " << e.message << "\n" << report.ToString();
  }
}

TEST(TableValidationTest, EmptyTablesAreProblemsNotSilence) {
  // The game would log that level 1 cannot start and show no relation level.
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot(), fs::path(VELMORA_TEST_FIXTURES) / "empty_tables"});
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"masters[0].dates", "a level sequence needs at least one date"},
      {"relations", "the table needs at least one relation row"},
      {"giftGaugeAdditions", "the table needs the gauge's gain for a first gift at least"},
  };
  // Here the message must match in full, and the component is not compared. The file path again
  // ties the problem to the test's own tables.
  for (const auto& [field, message] : expected) {
    bool found = false;
    for (const auto& error : report.Errors())
      found = found || (error.field == field && error.message == message &&
                        error.file.find("empty_tables") != std::string::npos);
    EXPECT_TRUE(found) << field << ": " << message << "\n" << report.ToString();
  }
}

}  // namespace
}  // namespace Velmora::Tests
