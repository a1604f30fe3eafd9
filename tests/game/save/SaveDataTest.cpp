// Saved progress through its facade: defaults, clamping, list operations,
// furniture keys, damaged files, and the flush on pause and quit.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/World.h"
#include "game/flow/GiftManager.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;

using Reader = std::function<SaveValue()>;

// Each row pairs a key on disk with its accessor and default. The key strings are part of the save
// format: under a renamed key, old values would no longer be found.
TEST(SaveDataTest, AFreshSaveReadsItsDefaults) {
  SaveSandbox sandbox;
  const std::vector<std::tuple<const char*, Reader, SaveValue>> cases = {
      {"first_launch", [] { return SaveValue(SaveData::FirstLaunch()); }, std::int64_t{0}},
      {"level", [] { return SaveValue(SaveData::Level()); }, std::int32_t{1}},
      {"start_level", [] { return SaveValue(SaveData::StartLevel()); }, std::int32_t{0}},
      {"achieve_level", [] { return SaveValue(SaveData::AchieveLevel()); }, std::int32_t{0}},
      {"enable_ads", [] { return SaveValue(SaveData::EnableAds()); }, true},
      {"enable_haptic", [] { return SaveValue(SaveData::EnableHaptic()); }, true},
      {"EnableMusicKey", [] { return SaveValue(SaveData::EnableMusic()); }, true},
      {"coin", [] { return SaveValue(SaveData::Coin()); }, std::int32_t{0}},
      {"relation", [] { return SaveValue(SaveData::Relation()); }, std::int32_t{0}},
      {"relation_gauge", [] { return SaveValue(SaveData::RelationGauge()); }, 0.0F},
      {"gift_gauge", [] { return SaveValue(SaveData::GiftGauge()); }, 0.0F},
      {"gift_get_count", [] { return SaveValue(SaveData::GiftGetCount()); }, std::int32_t{0}},
      {"boy_skin", [] { return SaveValue(SaveData::BoySkin()); }, std::string("boy_01")},
      {"girl_skin", [] { return SaveValue(SaveData::GirlSkin()); }, std::string("girl_01")},
      {"skin_unlock", [] { return SaveValue(SaveData::GetSkinUnlockData()); }, StringList{"boy_01", "girl_01"}},
      {"furniture_unlock", [] { return SaveValue(SaveData::GetFurnitureUnlockData()); },
       StringList{"furniture_Chair01", "furniture_Table01", "furniture_Floor01", "furniture_Wall01"}},
      {"interior_put", [] { return SaveValue(SaveData::GetInteriorPutData()); }, StringList{}},
      {"additional_reward", [] { return SaveValue(SaveData::AdditionalReward()); }, false},
      {"has_reviewed", [] { return SaveValue(SaveData::HasReviewed()); }, false},
      {"introduction_seen", [] { return SaveValue(SaveData::IntroductionSeen()); }, false},
      {"furniture_Table", [] { return SaveValue(SaveData::GetFurniture(FurnitureEnum::Table)); },
       std::string("furniture_Table01")},
      {"furniture_Wall", [] { return SaveValue(SaveData::GetFurniture(FurnitureEnum::Wall)); },
       std::string("furniture_Wall01")},
  };
  // Reading comes first in each pass, because the entry checked afterwards exists only once the
  // accessor has run.
  for (const auto& [key, read, expected] : cases) {
    EXPECT_EQ(read(), expected) << key;
    // The first read stored the default under the key, to be written with the next Apply.
    const CacheData* entry = DataSerializer::Instance().Entry(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(entry->Data, expected) << key;
    // Unsaved is what makes the later Apply write the default; marked as saved, it would never
    // reach the disk.
    EXPECT_FALSE(entry->Saved) << key;
  }
  EXPECT_TRUE(fs::is_empty(sandbox.StoreDirectory())) << "reads must not touch the disk";
  // One Apply has to write every default read above, and the loop below finds each in its own
  // file.
  ASSERT_TRUE(SaveData::Apply());
  for (const auto& [key, read, expected] : cases)
    EXPECT_EQ(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(key)), expected) << key;
}

// Stored gauges stay within 0 to 1. NaN needs a rule of its own, since every ordering comparison
// with it is false and a plain clamp would let it through; here it becomes 0.
TEST(SaveDataTest, GaugesAreClampedOnEveryWrite) {
  SaveSandbox sandbox;
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<float, float>> cases = {{1.3F, 1.0F},
                                                      {-0.2F, 0.0F},
                                                      {0.5F, 0.5F},
                                                      {1.0F, 1.0F},
                                                      {inf, 1.0F},
                                                      {-inf, 0.0F},
                                                      {std::numeric_limits<float>::quiet_NaN(), 0.0F}};
  // Both gauges take the same inputs, so a clamp missing from either setter shows up.
  for (const auto& [written, stored] : cases) {
    SaveData::SetGiftGauge(written);
    SaveData::SetRelationGauge(written);
    EXPECT_EQ(SaveData::GiftGauge(), stored) << written;
    EXPECT_EQ(SaveData::RelationGauge(), stored) << written;
  }
}

// Coins stay between 0 and the largest int, whatever the change.
TEST(SaveDataTest, CoinChangesSaturateInsteadOfWrapping) {
  SaveSandbox sandbox;
  constexpr int most = std::numeric_limits<int>::max();
  // Adding this to a full purse overflows even long long, so summing in 64 bits and clamping
  // afterwards would not be enough.
  constexpr long long huge = std::numeric_limits<long long>::max();
  struct Case {
    int start;
    long long delta;
    int expected;
  };
  // With most - 7 coins, adding 10 would go 3 past the limit, so the result is most; 5 - 10 stops
  // at 0. The value -huge - 1 is the smallest long long, which cannot be negated without overflow.
  const Case cases[] = {
      {100, 50, 150}, {most - 7, 10, most}, {most, most, most}, {most, huge, most},
      {5, -10, 0},    {0, -huge - 1, 0},    {most, -most, 0},   {40, -40, 0},
  };
  for (const Case& c : cases) {
    SaveData::SetCoin(c.start);
    SaveData::AddCoin(c.delta);
    EXPECT_EQ(SaveData::Coin(), c.expected) << c.start << " + " << c.delta;
  }
}

TEST(SaveDataTest, ListOperationsNeverDuplicate) {
  SaveSandbox sandbox;
  // girl_01 is unlocked by default, so this checks that the first unlock on a fresh save starts
  // from the default list and adds nothing twice.
  SaveData::UnlockSkin("girl_01");
  EXPECT_EQ(SaveData::GetSkinUnlockData(), (StringList{"boy_01", "girl_01"}));
  SaveData::UnlockSkin("boy_03");
  SaveData::UnlockSkin("boy_03");
  EXPECT_EQ(SaveData::GetSkinUnlockData(), (StringList{"boy_01", "girl_01", "boy_03"}));
  EXPECT_TRUE(SaveData::IsUnlockedSkin("boy_03"));
  EXPECT_FALSE(SaveData::IsUnlockedSkin("boy_04"));

  // Chair 01 is one of the four defaults, so the size stays 4. The new interior piece then goes to
  // the end and makes it 5, however often it is unlocked.
  SaveData::UnlockFurniture(FurnitureEnum::Chair, "01");
  EXPECT_EQ(SaveData::GetFurnitureUnlockData().size(), 4U);
  SaveData::UnlockFurniture(FurnitureEnum::Interior, "05");
  SaveData::UnlockFurniture(FurnitureEnum::Interior, "05");
  EXPECT_EQ(SaveData::GetFurnitureUnlockData().back(), "furniture_Interior05");
  EXPECT_EQ(SaveData::GetFurnitureUnlockData().size(), 5U);

  // Toggling puts a piece into the room or takes it out again, so unlike unlocking, a second call
  // undoes the first.
  SaveData::ToggleInterior("02");
  SaveData::ToggleInterior("04");
  const StringList before = SaveData::GetInteriorPutData();
  SaveData::ToggleInterior("04");
  EXPECT_EQ(SaveData::GetInteriorPutData(), StringList{"02"});
  SaveData::ToggleInterior("04");
  // Lists compare in order, so "04" has to return to the same place it had before.
  EXPECT_EQ(SaveData::GetInteriorPutData(), before);
}

TEST(SaveDataTest, FurnitureIsStoredUnderItsCategoryKey) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  SaveData::SetFurniture(FurnitureEnum::Chair, "03");
  // The stored text is the full name, category key plus number, and not the bare "03" that was
  // passed in.
  EXPECT_EQ(store.GetData("furniture_Chair"), SaveValue(std::string("furniture_Chair03")));
  EXPECT_EQ(SaveData::GetFurniture(FurnitureEnum::Chair), "furniture_Chair03");
  // Choosing a piece does not unlock it: the choice and the unlock list are separate values, and a
  // caller that wants both has to set both.
  EXPECT_FALSE(SaveData::IsUnlockedFurniture(FurnitureEnum::Chair, "03"));
  SaveData::UnlockFurniture(FurnitureEnum::Chair, "03");
  EXPECT_TRUE(SaveData::IsUnlockedFurniture(FurnitureEnum::Chair, "03"));

  // Interior pieces have no single slot, since several can stand in the room at once. The call
  // goes to the interior_put list, and no furniture_Interior key may appear.
  SaveData::SetFurniture(FurnitureEnum::Interior, "02");
  EXPECT_FALSE(store.ExistsData("furniture_Interior"));
  EXPECT_EQ(SaveData::GetInteriorPutData(), StringList{"02"});

  // This overload takes the raw key and gives back the caller's fallback when nothing is stored
  // under it.
  EXPECT_EQ(SaveData::GetFurniture("any_key", "fallback"), "fallback");
  EXPECT_EQ(SaveData::GetFurnitureName(FurnitureEnum::Floor, "07"), "furniture_Floor07");
}

// Numbers outside the enum must not fail: 5 and -1 have an empty name, which leaves the bare
// prefix "furniture_" as their key.
TEST(SaveDataTest, FurnitureCategoriesHaveTheirKeys) {
  const std::vector<std::tuple<FurnitureEnum, const char*, const char*>> cases = {
      {FurnitureEnum::Table, "Table", "furniture_Table"},          {FurnitureEnum::Chair, "Chair", "furniture_Chair"},
      {FurnitureEnum::Floor, "Floor", "furniture_Floor"},          {FurnitureEnum::Wall, "Wall", "furniture_Wall"},
      {FurnitureEnum::Interior, "Interior", "furniture_Interior"}, {static_cast<FurnitureEnum>(5), "", "furniture_"},
      {static_cast<FurnitureEnum>(-1), "", "furniture_"}};
  for (const auto& [category, name, key] : cases) {
    EXPECT_EQ(FurnitureEnumExtensions::ToStringQuick(category), name);
    EXPECT_EQ(FurnitureEnumExtensions::GetKey(category), key);
    // The default is the key followed by "01": "furniture_Table" gives "furniture_Table01", the
    // same text a fresh save reads.
    EXPECT_EQ(FurnitureEnumExtensions::GetDefaultName(category), std::string(key) + "01");
  }
}

TEST(SaveDataTest, DamagedOrOtherKindFilesReadAsDefaultsAndHealOnApply) {
  SaveSandbox sandbox;
  auto& store = DataSerializer::Instance();
  // Writes past the store, straight into its folder, so the store must be reopened before it is
  // asked for these keys.
  auto write = [&](const char* key, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(store.FilePath(key), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  // A well-formed file of the wrong kind: it decodes without error, and only the check of the kind
  // can turn it down.
  write("level", DataSerializer::FileImage(std::string("twelve")));
  write("coin", {0, 2, 1});
  write("enable_ads", {0x80, 1, 0});
  write("skin_unlock", DataSerializer::FileImage(std::int32_t{3}));
  // Everything above must be on disk by now; the reads below then start from the files.
  sandbox.Reopen();

  LogCapture log;
  EXPECT_EQ(SaveData::Level(), 1);
  // The default 0 alone would not prove that the damaged file was rejected; the log line checked
  // further down does.
  EXPECT_EQ(SaveData::Coin(), 0);
  EXPECT_TRUE(SaveData::EnableAds());
  EXPECT_EQ(SaveData::GetSkinUnlockData(), (StringList{"boy_01", "girl_01"}));
  // The message names the key, the kind found and the kind expected. A file that cannot be decoded
  // at all has no kind to report, so for "coin" only the key is checked.
  EXPECT_TRUE(log.Contains("saved value 'level' holds a value of kind string where kind integer belongs"));
  EXPECT_TRUE(log.Contains("saved value 'coin'"));

  // The defaults given out by the reads count as changed values, so Apply replaces the damaged
  // files with them and the next start reads cleanly.
  ASSERT_TRUE(SaveData::Apply());
  auto& fresh = sandbox.Reopen();
  EXPECT_EQ(fresh.GetData("level"), SaveValue(std::int32_t{1}));
  EXPECT_EQ(fresh.GetData("coin"), SaveValue(std::int32_t{0}));
}

// A key whose file cannot be read at all (a folder in its place) reads as
// its default like a damaged one, with one log line, and never throws.
TEST(SaveDataTest, AKeyThatCannotBeReadAsAFileReadsAsItsDefault) {
  struct Case {
    const char* key;
    Reader read;
    SaveValue expected;
  };
  // One accessor for each of five value types, since a default has to work for integers, floats,
  // strings and lists alike.
  const Case cases[] = {
      {"coin", [] { return SaveValue(SaveData::Coin()); }, std::int32_t{0}},
      {"level", [] { return SaveValue(SaveData::Level()); }, std::int32_t{1}},
      {"relation_gauge", [] { return SaveValue(SaveData::RelationGauge()); }, 0.0F},
      {"girl_skin", [] { return SaveValue(SaveData::GirlSkin()); }, std::string("girl_01")},
      {"skin_unlock", [] { return SaveValue(SaveData::GetSkinUnlockData()); }, StringList{"boy_01", "girl_01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A sandbox per case keeps the blocked folder of one key away from the next.
    SaveSandbox sandbox;
    // Creating a folder at the value's own path means the path exists but cannot be read as a
    // file.
    fs::create_directories(DataSerializer::Instance().FilePath(c.key) / "inside");
    sandbox.Reopen();
    LogCapture log;
    SaveValue first;
    ASSERT_NO_THROW(first = c.read());
    EXPECT_EQ(first, c.expected);
    // The second read must give the same default without trying the path again, which the count of
    // one log line below confirms.
    EXPECT_EQ(c.read(), c.expected);
    std::string why;
    // ReadFile hands its reason to the caller through the second argument and does not add to the
    // log count checked next.
    EXPECT_EQ(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(c.key), &why), std::nullopt);
    EXPECT_EQ(why, "it is a folder, not a file");
    EXPECT_EQ(log.Count(std::string("saved value '") + c.key + "'"), 1) << testing::PrintToString(log.lines);
    // The store's own reads log once too, however often they come.
    auto& fresh = sandbox.Reopen();
    // Unlike the facade, the bare store gives no default: each read says that there is no value.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fresh.GetData(c.key), std::nullopt);
    // The same capture is still running, so 2 is the one line from the facade plus one for these
    // three reads together.
    EXPECT_EQ(log.Count(std::string("saved value '") + c.key + "'"), 2);
    // Saving over the folder fails, is logged, and the game goes on.
    EXPECT_NO_THROW(SaveData::Apply());
  }
}

TEST(SaveDataTest, GiftSkinDefaultComesFromTheGiftRules) {
  SaveSandbox sandbox;
  // The function that supplies the default is shared state that outlives the sandbox, which is why
  // the test must put the game's own one back at the end.
  SaveData::SetGiftSkinDefault({});
  EXPECT_EQ(SaveData::GiftSkin(), "") << "no gift rules installed: no skin left to give";
  // The read above stored its empty default under the key. Without reopening, that value would be
  // found and the new function never asked.
  sandbox.Reopen();
  SaveData::SetGiftSkinDefault([] { return std::string("girl_05"); });
  EXPECT_EQ(SaveData::GiftSkin(), "girl_05");
  SaveData::SetGiftSkin("boy_02");
  // A stored gift skin wins over the function, which counts only while the key has no value.
  EXPECT_EQ(SaveData::GiftSkin(), "boy_02");
  // The game's own rules again, for the tests that follow.
  GiftManager::InstallGiftSkinDefault();
}

TEST(SaveDataTest, PauseAndQuitPutChangedValuesOnDisk) {
  SaveSandbox sandbox;
  Engine::World world;
  sandbox.PointWorld(world);
  // Initialize ties the save to the application's pause and quit, so no Apply is called by hand in
  // this test.
  SaveData::Initialize();
  auto& app = world.GetApplication();
  const fs::path coinFile = DataSerializer::Instance().FilePath(SaveData::CoinKey);

  SaveData::SetCoin(50);
  // Losing focus must not write, so the 50 coins exist only in memory until the pause.
  app.SetFocused(false);
  EXPECT_FALSE(fs::exists(coinFile)) << "losing focus is not a checkpoint";
  app.SetPaused(true);
  EXPECT_EQ(DataSerializer::ReadFile(coinFile), SaveValue(std::int32_t{50}));
  app.SetPaused(false);

  SaveData::SetCoin(70);
  app.SetPaused(true);  // a resume in between: the next pause writes again
  EXPECT_EQ(DataSerializer::ReadFile(coinFile), SaveValue(std::int32_t{70}));
  app.SetPaused(false);

  SaveData::SetCoin(80);
  EXPECT_EQ(DataSerializer::ReadFile(coinFile), SaveValue(std::int32_t{70})) << "resuming wrote";
  // Quitting writes by itself, with no pause before it.
  app.Quit();
  EXPECT_EQ(DataSerializer::ReadFile(coinFile), SaveValue(std::int32_t{80}));
  // Read back through a reopened store, as the next start of the game would do it.
  EXPECT_EQ(sandbox.Reopen().GetData(SaveData::CoinKey), SaveValue(std::int32_t{80}));
}

}  // namespace
}  // namespace Velmora::Tests
