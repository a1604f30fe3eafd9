// The monkey's checks of saved progress: each doctored save breaks exactly the
// rule meant for it, and a sound save breaks none.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "app/monkey/SaveInvariants.h"
#include "game/save/SaveData.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

using App::CheckSaveInvariants;

// Two dates of two levels and one make a table of 3 levels in all, counted across dates. That is
// where the cases below get their bounds: level 3 is the last one allowed, 4 is past the table,
// and the cleared level may also be 0.
LevelMaster ThreeLevels() {
  LevelMaster master;
  master.dates.push_back({{{"Pin", 1}, {"Pin", 2}}});
  master.dates.push_back({{{"Pin", 3}}});
  return master;
}

// Sets the value and applies it at once, so memory and file agree when this returns. A failed
// ASSERT_TRUE leaves only this helper; the calling test goes on.
void Store(DataSerializer& store, const char* key, SaveValue value) {
  store.SetData(key, std::move(value));
  ASSERT_TRUE(store.Apply());
}

// Writes the file without telling the store, which goes on holding its earlier value in memory.
// The directory is made first because an ofstream does not create one, and the temporary stream
// closes at the end of the statement, so the bytes are in the file on return.
void WriteRaw(DataSerializer& store, const char* key, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(store.Directory());
  std::ofstream(store.FilePath(key), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One fault laid over the sound save. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct Doctored {
  const char* name;
  std::function<void(DataSerializer&)> doctor;
  const char* expected;  // in the one failure; null: none
};

class SaveInvariantsTest : public ::testing::TestWithParam<Doctored> {};

TEST_P(SaveInvariantsTest, EachRuleCatchesItsFault) {
  SaveSandbox sandbox;
  DataSerializer& store = sandbox.Reopen();
  // A save as a few levels of play leave it.
  Store(store, SaveData::LevelKey, std::int32_t{2});
  Store(store, SaveData::AchieveLevelKey, std::int32_t{1});
  Store(store, SaveData::StartLevelKey, std::int32_t{2});
  Store(store, SaveData::CoinKey, std::int32_t{150});
  Store(store, SaveData::RelationKey, std::int32_t{1});
  Store(store, SaveData::RelationGaugeKey, 0.5F);
  Store(store, SaveData::GiftGaugeKey, 1.0F);
  Store(store, SaveData::SkinUnlockKey, StringList{"boy_01", "girl_01"});
  // Runs after the sound values are stored, so a doctor replaces just what it touches:
  // CoinsBelowZero turns 150 into -1 and leaves the rest valid.
  GetParam().doctor(store);
  // As the running game holds it, then as a later launch finds it.
  for (const bool relaunch : {false, true}) {
    // The false round comes first, so the doctored store is checked before Reopen is called again.
    DataSerializer& view = relaunch ? sandbox.Reopen() : store;
    const auto failures = CheckSaveInvariants(view, ThreeLevels());
    if (GetParam().expected == nullptr) {
      // The message is built only on failure, when the list has a front.
      EXPECT_TRUE(failures.empty()) << failures.front();
    } else {
      // Exactly one: a fault that also trips a second rule fails here. The size may be 0 when this
      // fails, hence the choice of text before back(), and the ASSERT keeps failures[0] below in
      // range.
      ASSERT_EQ(failures.size(), 1U) << (failures.empty() ? "no failure" : failures.back());
      EXPECT_NE(failures[0].find(GetParam().expected), std::string::npos) << failures[0];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveInvariantsTest,
    ::testing::Values(
        Doctored{"Sound", [](DataSerializer&) {}, nullptr},
        Doctored{"LastLevel", [](DataSerializer& s) { Store(s, SaveData::LevelKey, std::int32_t{3}); }, nullptr},
        Doctored{"CoinsBelowZero", [](DataSerializer& s) { Store(s, SaveData::CoinKey, std::int32_t{-1}); },
                 "saved 'coin' is -1, below zero"},
        Doctored{"GiftGaugeAboveOne", [](DataSerializer& s) { Store(s, SaveData::GiftGaugeKey, 1.5F); },
                 "saved gauge 'gift_gauge' is 1.5, outside 0..1"},
        Doctored{"RelationGaugeBelowZero", [](DataSerializer& s) { Store(s, SaveData::RelationGaugeKey, -0.25F); },
                 "saved gauge 'relation_gauge' is -0.25, outside 0..1"},
        Doctored{"GaugeNotANumber", [](DataSerializer& s) { Store(s, SaveData::GiftGaugeKey, std::nanf("")); },
                 "'gift_gauge' is nan, outside 0..1"},
        Doctored{"LevelZero", [](DataSerializer& s) { Store(s, SaveData::LevelKey, std::int32_t{0}); },
                 "saved 'level' is 0, outside the level table (1 to 3)"},
        Doctored{"LevelPastTheTable", [](DataSerializer& s) { Store(s, SaveData::LevelKey, std::int32_t{4}); },
                 "saved 'level' is 4, outside the level table (1 to 3)"},
        Doctored{"ClearedPastTheTable", [](DataSerializer& s) { Store(s, SaveData::AchieveLevelKey, std::int32_t{9}); },
                 "saved 'achieve_level' is 9, outside the level table (0 to 3)"},
        Doctored{"WrongKind", [](DataSerializer& s) { Store(s, SaveData::CoinKey, std::string("lots")); },
                 "saved 'coin' holds a value of kind string (\"lots\") where kind integer belongs"},
        Doctored{"TruncatedFile",
                 [](DataSerializer& s) {
                   // Only the file is spoiled; before the relaunch the store still has the 150
                   // stored earlier. Even so the one failure expected is the decoding, with no
                   // second one for a difference between disk and game.
                   WriteRaw(s, SaveData::CoinKey, {0, 1, 7});
                 },
                 "saved value 'coin' does not decode"},
        Doctored{"EncryptedFlag",
                 [](DataSerializer& s) {
                   // A valid image of 5 with only its first byte replaced, so the flag alone is
                   // what makes decoding fail.
                   auto image = DataSerializer::FileImage(SaveValue(std::int32_t{5}));
                   image[0] = DataSerializer::FlagEncrypted;
                   WriteRaw(s, SaveData::CoinKey, image);
                 },
                 "saved value 'coin' does not decode"},
        Doctored{"EmptyFileOfAnUnknownKey", [](DataSerializer& s) { WriteRaw(s, "someone_elses_key", {}); },
                 "does not decode: the file is empty"}),
    [](const ::testing::TestParamInfo<Doctored>& info) { return std::string(info.param.name); });

// A file changed behind the game's back no longer holds what the game
// believes it saved; a file removed likewise.
TEST(SaveInvariantsDisk, AValueTheGameCallsSavedMustBeOnDisk) {
  SaveSandbox sandbox;
  DataSerializer& store = sandbox.Reopen();
  Store(store, SaveData::LevelKey, std::int32_t{2});
  Store(store, SaveData::CoinKey, std::int32_t{40});
  EXPECT_TRUE(CheckSaveInvariants(store, ThreeLevels()).empty());

  // A well-formed image of 7, so the file decodes and the failure can only come from comparing it
  // with the 40 in memory.
  WriteRaw(store, SaveData::CoinKey, DataSerializer::FileImage(SaveValue(std::int32_t{7})));
  auto failures = CheckSaveInvariants(store, ThreeLevels());
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0], "saved value 'coin' is 7 on disk but 40 in the game, which calls it saved");

  std::filesystem::remove(store.FilePath(SaveData::LevelKey));
  failures = CheckSaveInvariants(store, ThreeLevels());
  // The coin file still holds 7, so its failure stays at index 0 and the missing level file adds a
  // second at index 1.
  ASSERT_EQ(failures.size(), 2U);
  EXPECT_EQ(failures[1], "saved value 'level' has no file, though the game calls it saved");

  // A value changed and not yet written is the game's to write at its next checkpoint, not a fault.
  store.SetData(SaveData::CoinKey, SaveValue(std::int32_t{41}));
  // SetData without Apply: neither key counts as saved any more, which excuses both the stale 7
  // and the missing file. The new values must themselves be in range, and 3 is the last level of
  // the table.
  store.SetData(SaveData::LevelKey, SaveValue(std::int32_t{3}));
  EXPECT_TRUE(CheckSaveInvariants(store, ThreeLevels()).empty());
}

}  // namespace
}  // namespace Velmora::Tests
