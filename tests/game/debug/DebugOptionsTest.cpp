// The testers' options record, written as the options panel and scripts
// write it (typed text through the registry): values kept sane, every write
// on disk at once, the level played again after a level or stage change, and
// the language and the Find switch recorded without changing the game.
#include "game/debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/assets/Prefab.h"
#include "engine/core/DebugOptionsRegistry.h"
#include "engine/ui/Text.h"
#include "game/save/SaveData.h"
#include "game/tables/LevelStages.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/text/LocalizeTextMaster.h"
#include "tests/game/flow/FlowHarness.h"
#include "tests/game/meta/SkinTables.h"

namespace Velmora::Tests {
namespace {

using Engine::DebugOptionsRegistry;

// Drives the options through the registry by name and text, then checks the result in up to three
// places: the value the panel reads back, the value on disk once the save cache is dropped, and
// the stages handed to a freshly loaded level scene. Each test launches a new world on the
// ProbeBoard scene with a small skin table, so arriving in TestLevel shows that a write started
// the level. Config data and language live in statics that outlast the world, so they are put back
// after each test.
class DebugOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skin rows are written before the launch, so the start-up hooks already run with this
    // table in place.
    UseSkinRows({{"boy_01"}, {"boy_02"}, {"girl_01"}, {"girl_02", 1}, {"boy_03", 2}});
    harness.Launch("ProbeBoard");
    harness.Frames(2);
  }
  void TearDown() override {
    RemoteConfigManager::Data() = RemoteConfigData();
    LocalizeTextMaster::Instance()->language = Engine::SystemLanguage::Unknown;
  }
  void UseSkinRows(const std::vector<SkinRow>& rows) {
    harness.assets.Write("tables/SkinMasterPack.json", SkinPack({rows}));
    // A written table only counts once the assets are indexed again.
    harness.UseAssets();
  }
  // Types a value into an option as the panel takes it.
  void Write(const std::string& option, const std::string& text) {
    // An empty answer means the write was accepted; otherwise the text is the error. A value that
    // gets clamped still counts as accepted.
    EXPECT_EQ(DebugOptionsRegistry::Write(option, text), "") << option << " = " << text;
  }
  // An option without a value reads as "(none)", so a wrong name shows up as a failed comparison.
  std::string Read(const std::string& option) { return DebugOptionsRegistry::Read(option).value_or("(none)"); }
  // What a new launch reads: the file store without its cache.
  template <class T>
  T OnDisk(T (*read)()) {
    harness.sandbox.Reopen();
    return read();
  }
  // Frames until the level scene has been loaded (again) and initialised; the stages it was given.
  std::vector<int> Reloaded() {
    harness.Frames(2);
    // An empty list means the level scene did not come up. Callers compare against a non-empty
    // list or size, so this fails there instead of throwing in Level().
    if (harness.Scene() != "TestLevel") return {};
    return harness.Level().initStages;
  }

  FlowHarness harness;
};

TEST_F(DebugOptionsTest, TheRecordListsItsOptionsAndActionsInOrderUnderTheirCategories) {
  std::vector<std::pair<std::string, std::vector<std::string>>> listed;
  for (const auto& category : DebugOptionsRegistry::Categories()) {
    std::vector<std::string> names;
    for (const auto& option : category.options) names.push_back(option.name);
    listed.emplace_back(category.name, names);
  }
  const decltype(listed) expected = {
      {"Game",
       {"Level", "Stage", "Coin", "Relation", "RelationGauge", "GiftGauge", "BoySkin", "GirlSkin", "UnlockAllSkin"}},
      {"Advertising", {"EnableAds"}},
      {"Localization", {"Languages"}},
      {"AB-Test", {"find_test"}},
      {"Notification", {"SendTestNotification"}}};
  // Compares the whole nested list, so a moved, renamed or added option fails as well as a missing
  // one.
  EXPECT_EQ(listed, expected);
}

TEST_F(DebugOptionsTest, ATypedLevelIsKeptInsideTheLevelTableSavedAndPlayedAtOnce) {
  struct Case {
    const char* typed;
    int stored;
  };
  // The harness's table has 12 levels.
  const std::vector<Case> cases = {{"0", 1}, {"7", 7}, {"13", 12}, {"-4", 1}, {"2147483647", 12}, {"1", 1}};
  // Both ends are clamped: 0 and -4 rise to 1, while 13 and the largest int fall to 12.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Going back to the other scene each time makes sure that the TestLevel seen by Reloaded comes
    // from this write and not from the case before.
    harness.world->LoadSceneNow("ProbeBoard");
    Write("Level", c.typed);
    EXPECT_EQ(OnDisk(SaveData::Level), c.stored);
    EXPECT_EQ(Read("Level"), std::to_string(c.stored));
    EXPECT_EQ(Reloaded().size(), 1U) << "the level scene loads once";
  }
}

TEST_F(DebugOptionsTest, ATypedStageIsKeptInsideTheScenesStageTableAndPlayedAtOnce) {
  struct Case {
    const char* typed;
    int played;
  };
  // The stage count is registered by scene name, and with 5 stages a typed 9 becomes 5 while 0 and
  // -2 become 1.
  LevelStages::Register("TestLevel", [] { return 5; });
  const std::vector<Case> cases = {{"3", 3}, {"0", 1}, {"9", 5}, {"-2", 1}, {"5", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Write("Stage", c.typed);
    EXPECT_EQ(Reloaded(), std::vector<int>{c.played});
    EXPECT_EQ(Read("Stage"), std::to_string(c.played));
  }
  // A scene that does not tell its stage count is only kept from 1 up.
  LevelStages::Unregister("TestLevel");
  Write("Stage", "9");
  EXPECT_EQ(Reloaded(), std::vector<int>{9});
  Write("Stage", "0");
  EXPECT_EQ(Reloaded(), std::vector<int>{1});
}

TEST_F(DebugOptionsTest, AStageWriteOnASavedLevelOutsideTheTableSavesTheLevelItPlays) {
  // The table has only 12 levels, so 50 lies outside it. The stage write stores level 1 for it,
  // not 12 as a typed level of 50 would be.
  SaveData::SetLevel(50);
  SaveData::Apply();
  Write("Stage", "2");
  EXPECT_EQ(OnDisk(SaveData::Level), 1);
  EXPECT_EQ(Reloaded(), std::vector<int>{2});
}

TEST_F(DebugOptionsTest, ALevelChangeKeepsTheStageInsideTheNewScenesTable) {
  LevelStages::Register("TestLevel", [] { return 4; });
  // Set directly, past the option and its clamping, so that only the level write can bring 12 down
  // to the 4 stages of the scene.
  GameManager::stage = 12;
  Write("Level", "2");
  EXPECT_EQ(Reloaded(), std::vector<int>{4});
  LevelStages::Unregister("TestLevel");
}

TEST_F(DebugOptionsTest, WithoutLevelsALevelWriteChangesNothingAndLoadsNothing) {
  harness.assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({}));
  harness.UseAssets();
  // Left without Apply on purpose: the 3 lives only in memory, so a refused write that saved
  // anyway would show up on disk.
  SaveData::SetLevel(3);
  Write("Level", "5");
  Write("Stage", "2");
  harness.Frames(2);
  EXPECT_EQ(OnDisk(SaveData::Level), 1) << "3 was never saved; nothing was written";
  EXPECT_EQ(harness.Scene(), "ProbeBoard");
}

TEST_F(DebugOptionsTest, CoinsRelationAndGaugesAreKeptSaneAndSavedAtOnce) {
  struct Case {
    const char* option;
    const char* typed;
    std::string shown;
  };
  // Coin and relation have a floor of 0, and the gauges are held between 0 and 1, so 1.5 becomes 1
  // and -0.25 becomes 0.
  const std::vector<Case> cases = {
      {"Coin", "250", "250"},          {"Coin", "-5", "0"},
      {"Relation", "3", "3"},          {"Relation", "-1", "0"},
      {"RelationGauge", "0.5", "0.5"}, {"RelationGauge", "1.5", "1"},
      {"GiftGauge", "-0.25", "0"},     {"GiftGauge", "0.75", "0.75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " = " + c.typed);
    Write(c.option, c.typed);
    harness.sandbox.Reopen();  // the value must come back from its file
    EXPECT_EQ(Read(c.option), c.shown);
  }
}

TEST_F(DebugOptionsTest, ASkinMustBeARowOfTheSkinTableForTheRightSide) {
  struct Case {
    const char* option;
    const char* typed;
    const char* kept;
  };
  // The rows run in order, and a refused skin leaves the one kept before it: girl_01, boy_99 and
  // the empty text all leave boy_02. Refusal is silent here, since Write still expects an empty
  // answer.
  const std::vector<Case> cases = {
      {"BoySkin", "boy_02", "boy_02"},     {"BoySkin", "girl_01", "boy_02"},   {"BoySkin", "boy_99", "boy_02"},
      {"BoySkin", "", "boy_02"},           {"GirlSkin", "girl_02", "girl_02"}, {"GirlSkin", "boy_03", "girl_02"},
      {"GirlSkin", "girl_02 ", "girl_02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " = '" + c.typed + "'");
    Write(c.option, c.typed);
    harness.sandbox.Reopen();
    EXPECT_EQ(Read(c.option), c.kept);
  }
}

TEST_F(DebugOptionsTest, ThePanelOffersTheSkinsOfEachSideToPickFrom) {
  const auto boy = DebugOptionsRegistry::Find("BoySkin");
  const auto girl = DebugOptionsRegistry::Find("GirlSkin");
  // The suggestions are a callable that may be unset, so both are checked before they are called.
  ASSERT_TRUE(boy && boy->suggestions && girl && girl->suggestions);
  EXPECT_EQ(boy->suggestions(), (std::vector<std::string>{"boy_01", "boy_02", "boy_03"}));
  EXPECT_EQ(girl->suggestions(), (std::vector<std::string>{"girl_01", "girl_02"}));
}

TEST_F(DebugOptionsTest, UnlockAllSkinTwiceLeavesEachSkinOnceAndResetsTheGift) {
  SaveData::SetGiftGauge(0.5F);
  // A gift has to be pending at the start, or the empty gift skin at the end would prove nothing.
  ASSERT_EQ(SaveData::GiftSkin(), "girl_02");
  for (int run = 0; run < 2; ++run) EXPECT_EQ(DebugOptionsRegistry::Run("UnlockAllSkin"), "");
  harness.sandbox.Reopen();
  // The order is not that of the table: boy_01 and girl_01 lead, and the other three follow in
  // table order. A second run that appended again would show up as repeated names.
  EXPECT_EQ(SaveData::GetSkinUnlockData(), (StringList{"boy_01", "girl_01", "boy_02", "girl_02", "boy_03"}));
  EXPECT_EQ(SaveData::GiftGauge(), 0.0F);
  EXPECT_EQ(SaveData::GiftSkin(), "") << "every gift skin is unlocked, so no gift is left";
}

TEST_F(DebugOptionsTest, TheFindSwitchChangesTheRecordOnlyAndTheLanguageChangesTheTextsShown) {
  Write("find_test", "2");
  EXPECT_EQ(RemoteConfigManager::Data().find_test, 2);
  // The record now holds 2, but the accessor the game uses still answers 1, so changing the record
  // does not switch the game over.
  EXPECT_EQ(RemoteConfigManager::find_test(), 1);
  EXPECT_EQ(Read("find_test"), "1") << "the panel shows the switch the game reads";

  Write("Languages", "English");
  EXPECT_EQ(LocalizeTextMaster::Instance()->language, Engine::SystemLanguage::English);
  EXPECT_EQ(Read("Languages"), "English");
  harness.Frames(2);
  EXPECT_EQ(harness.Scene(), "ProbeBoard") << "the current scene is loaded again";
  // Created after the frames that reload the scene, so the reload cannot take the labels away.
  Engine::GameObject* labels = Engine::Instantiate(*Engine::Prefab::Load("TestLocalizedLabels"));
  ASSERT_NE(labels, nullptr);
  const auto* title = labels->GetTransform().Find("Title")->GetGameObject().GetComponent<Engine::Text>();
  EXPECT_EQ(title->GetText(), LocalizeTextMaster::Instance()->Get("RELATION_1", Engine::SystemLanguage::English));
  // Makes sure the two languages differ for this key; otherwise the check after the next write
  // would pass without any change.
  EXPECT_NE(title->GetText(),
            LocalizeTextMaster::Instance()->Get("RELATION_1", Engine::SystemLanguage::ChineseSimplified));
  Write("Languages", "ChineseSimplified");
  // No frame is stepped in between, so the existing label itself must have changed, not a copy
  // rebuilt by a scene reload.
  EXPECT_EQ(title->GetText(),
            LocalizeTextMaster::Instance()->Get("RELATION_1", Engine::SystemLanguage::ChineseSimplified))
      << "a label that is up reads its key again";
}

TEST_F(DebugOptionsTest, TheAdSwitchIsSavedAtOnce) {
  for (const char* typed : {"false", "true"}) {
    // Writing false and then true makes the second write change the stored value, so both
    // directions reach the disk.
    Write("EnableAds", typed);
    EXPECT_EQ(OnDisk(SaveData::EnableAds), std::string(typed) == "true");
  }
}

TEST_F(DebugOptionsTest, TheTestNotificationIsScheduledInTenSeconds) {
  const auto now = Engine::Clock::FromUnixSeconds(1'750'000'000);
  // A fixed clock lets the fire time be compared exactly, as now plus ten seconds.
  harness.world->GetClock().Set(now);
  // Counted relative to what is already scheduled, so notifications from the launch do not matter.
  const size_t before = harness.platform.notifications->State().Scheduled().size();
  EXPECT_EQ(DebugOptionsRegistry::Run("SendTestNotification"), "");
  const auto& scheduled = harness.platform.notifications->State().Scheduled();
  ASSERT_EQ(scheduled.size(), before + 1);
  EXPECT_EQ(scheduled.back().title, "Test");
  EXPECT_EQ(scheduled.back().text, "This is Test notification.");
  EXPECT_EQ(scheduled.back().fireTime, now + std::chrono::seconds(10));
}

TEST_F(DebugOptionsTest, BadTextChangesNothing) {
  SaveData::SetCoin(40);
  const std::string language = Read("Languages");
  // Text that is no whole int is refused with a message, unlike a number out of range, which is
  // clamped. 99999999999 is beyond the 32-bit maximum of 2147483647, so it counts as unreadable
  // and must not wrap round.
  for (const char* typed : {"", "ten", "12.5", "99999999999"})
    EXPECT_NE(DebugOptionsRegistry::Write("Coin", typed), "") << typed;
  EXPECT_NE(DebugOptionsRegistry::Write("Languages", "Klingon"), "");
  EXPECT_EQ(SaveData::Coin(), 40);
  EXPECT_EQ(Read("Languages"), language);
}

}  // namespace
}  // namespace Velmora::Tests
