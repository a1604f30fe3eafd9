// The game manager played through a real world: starting a level, booking a
// clear one frame later, and the routing after a finish, with a test level
// scene (Test.LevelScene) on a table of dates of 3, 5 and 4 levels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneRegistry.h"
#include "game/save/DataSerializer.h"
#include "tests/common/LogCapture.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays levels through the game manager on real frames and checks what a start, a clear, a game
// over and a finish do to the save, the SDK calls and the next scene. The fixture writes its
// tables and registers one-object scenes under these names before it launches. A case then sets
// the save, starts the level with PlayLevel, ends it through the level scene, and lets frames pass
// before it looks at the result. GameManager, SaveData and the scene registry are reached through
// static calls, so cases share them and each must set the values it depends on.
constexpr const char* kMetaScenes[] = {"Gift", "Relation", "FakeReward"};

class GameManagerTest : public ::testing::Test, protected FlowHarness {
 protected:
  void SetUp() override {
    json relations = json::array();
    for (const char* name : {"First", "Second", "Third"})
      relations.push_back({{"name", name}, {"prefab", "RelationDrama01"}});
    assets.Write("tables/RelationMaster.json", {{"type", "RelationMaster"}, {"relations", relations}});
    WriteFakeRewardRing(true);
    UseAssets();
    // The name is captured by value because the builder runs long after this loop has ended.
    for (const char* name : kMetaScenes)
      Engine::SceneRegistry::Register(name, [name](Engine::World& w) { return w.CreateGameObject(name) != nullptr; });
    // Start-up works out a relation from the saved level, so the reset to 0 has to come after it.
    Launch();
    // These cases set the relation themselves.
    SaveData::SetRelation(0);
  }
  void TearDown() override {
    // The registry outlives the fixture; names left in it would be found by later tests.
    for (const char* name : kMetaScenes) Engine::SceneRegistry::Unregister(name);
  }

  // Starts the saved level and plays until its scene has loaded and started.
  TestLevelScene& PlayLevel() {
    GameManager::StartLevel();
    Frames(2);
    // The reference is to the scene loaded now. The next PlayLevel loads a new one, so take its
    // result instead of keeping this.
    return Level();
  }
  // Clears the level and lets the booking happen.
  void ClearLevel() {
    Level().Clear();
    Frames(2);
  }
};

TEST_F(GameManagerTest, StartingALevelLoadsItsSceneInitialisesItsStageAndReportsTheStart) {
  SaveData::SetLevel(5);
  TestLevelScene& level = PlayLevel();
  EXPECT_EQ(Scene(), "TestLevel");
  EXPECT_EQ(level.initStages, std::vector<int>{5});
  EXPECT_TRUE(level.firstPlayAtInit) << "StartLevel was raised before Init";
  // StartLevel is raised to 5 only after Init, which is how Init can still tell a first play; on
  // the second run it is 5 already.
  EXPECT_EQ(SaveData::StartLevel(), 5);
  // The whole list is compared, so the order counts and no further SDK call may slip in.
  EXPECT_EQ(platform.sdk->Ops(), (std::vector<std::string>{"SendEvent", "ReportLevelStart"}));
  EXPECT_EQ(platform.sdk->CallsOf("SendEvent")[0]["name"], "self_Start");
  EXPECT_EQ(platform.sdk->CallsOf("SendEvent")[0]["attributes"], json({{"level", "5"}, {"start", "1"}}));
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart")[0]["level"], "5");

  // Playing the level again is no longer a first play.
  TestLevelScene& again = PlayLevel();
  EXPECT_FALSE(again.firstPlayAtInit);
}

TEST_F(GameManagerTest, AClearIsBookedOneFrameLaterAndReportsTheClearedLevel) {
  SaveData::SetLevel(2);
  SaveData::SetRelation(1);
  // No frame runs between this clear and the next check, which is what shows that booking waits.
  PlayLevel().Clear();
  EXPECT_EQ(SaveData::Level(), 2) << "booked in the same frame";
  Frames(2);
  EXPECT_EQ(SaveData::Level(), 3);
  // The booking moves Level on to 3, while AchieveLevel and the finish report keep the cleared
  // level, 2.
  EXPECT_EQ(SaveData::AchieveLevel(), 2);
  // Relation 1 is the first date, which has 3 levels, so one clear fills a third of the gauge.
  EXPECT_FLOAT_EQ(SaveData::RelationGauge(), 1.0F / 3.0F);
  const auto finish = platform.sdk->CallsOf("ReportLevelFinish");
  ASSERT_EQ(finish.size(), 1U);
  EXPECT_EQ(finish[0]["level"], "2");
  EXPECT_EQ(finish[0]["result"], "1");
  // The booking is a checkpoint.
  EXPECT_EQ(sandbox.Reopen().GetData(SaveData::LevelKey), SaveValue(std::int32_t{3}));
}

TEST_F(GameManagerTest, ClearingTheLastLevelWrapsToTheFirst) {
  // 3 + 5 + 4 levels make 12 the last one.
  SaveData::SetLevel(12);
  PlayLevel();
  ClearLevel();
  EXPECT_EQ(SaveData::Level(), 1);
  EXPECT_EQ(SaveData::AchieveLevel(), 12);
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelFinish")[0]["level"], "12");
}

TEST_F(GameManagerTest, AClearAfterAGameOverBooksNothingAndAGameOverAfterAClearKeepsIt) {
  SaveData::SetLevel(4);
  TestLevelScene& lost = PlayLevel();
  // Whichever result comes first decides the level, even when both come in the same frame.
  lost.GameOver();
  lost.Clear();
  // One frame more than a booking needs, so that a late one would still be caught.
  Frames(3);
  EXPECT_EQ(SaveData::Level(), 4);
  EXPECT_TRUE(platform.sdk->CallsOf("ReportLevelFinish").empty());

  TestLevelScene& won = PlayLevel();
  won.Clear();
  won.GameOver();
  Frames(3);
  EXPECT_EQ(SaveData::Level(), 5);
}

TEST_F(GameManagerTest, TheFinishRoutesGiftThenRelationThenFakeRewardThenTheNextLevel) {
  struct Case {
    const char* name;
    bool cleared;
    float giftGauge;
    std::string giftSkin;
    float relationGauge;  // 0 after the booking: the relation scene is due
    int relation;         // odd: the fake-reward row of TestLevel applies
    const char* scene;
    float giftGaugeAfter;
  };
  // A finish goes to the first scene that is due. Relation 5 is past the three relations in the
  // table, so that row falls through to the fake reward. Relation 2 is even and its gauge is not
  // 0, so nothing is due and the next level starts. A game over skips all of this and leaves even
  // a full gift gauge alone.
  const std::vector<Case> cases = {
      {"gift first, though all are due", true, 1.0F, "girl_02", 0.0F, 1, "Gift", 1.0F},
      {"no gift skin left: the gauge restarts", true, 1.0F, "", 0.0F, 1, "Relation", 0.0F},
      {"a gift the skin table lacks counts as none", true, 1.0F, "girl_gone", 0.0F, 1, "Relation", 0.0F},
      {"relation before fake reward", true, 0.5F, "girl_02", 0.0F, 1, "Relation", 0.5F},
      {"relation past the table", true, 0.0F, "girl_02", 0.0F, 5, "FakeReward", 0.0F},
      {"fake reward", true, 0.0F, "girl_02", 0.5F, 1, "FakeReward", 0.0F},
      {"the next level", true, 0.0F, "girl_02", 0.5F, 2, "TestLevel", 0.0F},
      {"game over replays the level", false, 1.0F, "girl_02", 0.0F, 1, "TestLevel", 1.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox.Reopen();
    SaveData::SetLevel(4);
    TestLevelScene& level = PlayLevel();
    if (c.cleared) {
      ClearLevel();
    } else {
      level.GameOver();
    }
    // Set after the booking, which moves the relation gauge itself, so that Finish sees exactly
    // the row's values.
    SaveData::SetGiftGauge(c.giftGauge);
    SaveData::SetGiftSkin(c.giftSkin);
    SaveData::SetRelationGauge(c.relationGauge);
    SaveData::SetRelation(c.relation);
    Level().Finish(c.cleared);
    Frames(1);
    EXPECT_EQ(Scene(), c.scene);
    // Going to the gift scene does not spend the gauge; it restarts here only when it is full and
    // there is no gift to give.
    EXPECT_FLOAT_EQ(SaveData::GiftGauge(), c.giftGaugeAfter);
    EXPECT_EQ(SaveData::Level(), c.cleared ? 5 : 4);
    if (std::string(c.scene) == "TestLevel") {
      EXPECT_EQ(Level().initStages, std::vector<int>{SaveData::Level()});
    }
    // The finish is a checkpoint.
    EXPECT_EQ(sandbox.Reopen().GetData(SaveData::LevelKey), SaveValue(std::int32_t{c.cleared ? 5 : 4}));
  }
}

TEST_F(GameManagerTest, AMetaSceneMissingFromTheBuildIsPassedOver) {
  // A build without the gift scene: neither the test's stand-in nor the shipped file.
  Engine::SceneRegistry::Unregister("Gift");
  const Engine::SceneRegistry::Resolver files = Engine::SceneRegistry::GetResolver();
  Engine::SceneRegistry::SetResolver([files](const std::string& name) -> Engine::SceneRegistry::Builder {
    // An empty builder tells the registry that the scene does not exist. The check on files
    // matters because calling an empty std::function throws.
    if (name == "Gift" || !files) return {};
    return files(name);
  });
  // Restoring in a destructor also covers an early return from the case, so the changed resolver
  // cannot leak into other tests.
  struct RestoreResolver {
    Engine::SceneRegistry::Resolver files;
    ~RestoreResolver() { Engine::SceneRegistry::SetResolver(files); }
  } restore{files};
  SaveData::SetLevel(1);
  PlayLevel();
  ClearLevel();
  SaveData::SetGiftGauge(1.0F);
  SaveData::SetGiftSkin("boy_02");
  SaveData::SetRelationGauge(0.0F);
  SaveData::SetRelation(2);
  LogCapture log;
  Level().Finish(true);
  Frames(1);
  EXPECT_EQ(Scene(), "Relation");
  EXPECT_TRUE(log.Contains("scene 'Gift' is not in this build"));
  EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 1.0F) << "the gift waits for its scene";
}

TEST_F(GameManagerTest, ASavedLevelOutsideTheTableStartsLevelOne) {
  // 13 is the first number past the 12 levels, and 0 is the first below level 1.
  for (int saved : {13, 40, 0, -3}) {
    SCOPED_TRACE(saved);
    sandbox.Reopen();
    SaveData::SetLevel(saved);
    LogCapture log;
    TestLevelScene& level = PlayLevel();
    EXPECT_EQ(level.initStages, std::vector<int>{1});
    // The save itself is corrected, not just the stage that is played.
    EXPECT_EQ(SaveData::Level(), 1);
    EXPECT_TRUE(log.Contains("outside the level table"));
  }
  SaveData::SetLevel(99);
  // Merely asking about the next level corrects a bad saved level as well.
  EXPECT_FALSE(GameManager::IsBonusLevelNext());
  EXPECT_EQ(SaveData::Level(), 1);
}

TEST_F(GameManagerTest, ALevelTableWithoutLevelsStartsNothing) {
  assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({}));
  assets.Use({fs::path(VELMORA_TEST_FIXTURES) / "assets"});
  LogCapture log;
  GameManager::StartLevel();
  Frames(1);
  EXPECT_EQ(Scene(), "");
  EXPECT_TRUE(log.Contains("the level table has no levels"));
  // Nothing is reported either, so the SDK never sees a start without a level.
  EXPECT_TRUE(platform.sdk->Calls().empty());
}

TEST_F(GameManagerTest, AFailedSaveWriteNeitherStopsTheBookingNorTheRouting) {
  SaveData::SetLevel(2);
  SaveData::SetRelation(2);
  SaveData::SetRelationGauge(0.0F);
  PlayLevel();
  const fs::path blocker = DataSerializer::Instance().FilePath(SaveData::LevelKey).string() + ".tmp";
  // A save is written under the .tmp name first. A folder of that name, with something inside,
  // keeps the file from being created there.
  fs::create_directories(blocker / "inside");
  LogCapture log;
  ClearLevel();
  EXPECT_EQ(SaveData::Level(), 3);
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelFinish").size(), 1U);
  EXPECT_TRUE(log.Contains("Filed to write file : filepath="));
  Level().Finish(true);
  Frames(1);
  EXPECT_EQ(Scene(), "TestLevel");
  // The value in memory has moved on while Saved stays false, and that marks the entry for another
  // try at the next checkpoint.
  EXPECT_FALSE(DataSerializer::Instance().Entry(SaveData::LevelKey)->Saved);

  fs::remove_all(blocker);
  // Level 3 is the one playing now, so this clear books 4, and with the folder gone the write
  // succeeds.
  Level().Clear();
  Frames(2);
  EXPECT_EQ(sandbox.Reopen().GetData(SaveData::LevelKey), SaveValue(std::int32_t{4}))
      << "retried at the next checkpoint";
}

TEST(GameManagerBonusTest, BonusLevelsAreTaxiRidesAndFindFromStageTwo) {
  // Taxi scenes count at any stage, also under a longer name such as TaxiToPark. Find counts from
  // stage 2, and the match is case-sensitive.
  const std::vector<std::tuple<const char*, int, bool>> cases = {
      {"Taxi", 1, true}, {"Taxi", 7, true}, {"TaxiToPark", 1, true}, {"Find", 1, false}, {"Find", 2, true},
      {"Find", 9, true}, {"Pin", 1, false}, {"Kiss", 2, false},      {"find", 2, false}};
  for (const auto& [scene, stage, bonus] : cases)
    EXPECT_EQ(GameManager::IsBonusLevel({scene, stage}), bonus) << scene << " " << stage;
}

}  // namespace
}  // namespace Velmora::Tests
