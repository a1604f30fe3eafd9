// The skin table: lookups by name, the derived properties of a row against
// the save, and the variant the pack answers.
#include <gtest/gtest.h>

#include "game/save/SaveData.h"
#include "game/tables/SkinMasterPack.h"
#include "tests/common/SaveSandbox.h"
#include "tests/game/meta/SkinTables.h"

namespace Velmora::Tests {
namespace {

class SkinMasterTest : public ::testing::Test {
 protected:
  SaveSandbox sandbox;
  TempAssets assets;
};

TEST_F(SkinMasterTest, GetFindsTheFirstRowOfANameAndNothingForOthers) {
  UseSkinTable(assets, {{"boy_01"}, {"girl_01"}, {"girl_02", 0, false, 100}, {"girl_02", 0, false, 999}});
  struct Case {
    const char* name;
    bool found;
    int price;
  };
  const std::vector<Case> cases = {
      {"girl_02", true, 100},  // the first of two rows of that name
      {"boy_01", true, 0},    {"boy_99", false, 0}, {"", false, 0}, {"BOY_01", false, 0},  // names are compared exactly
      {"boy_01 ", false, 0},
  };
  const auto master = SkinMasterPack::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SkinData* row = master->Get(c.name);
    ASSERT_EQ(row != nullptr, c.found);
    if (row != nullptr) {
      EXPECT_EQ(row->price, c.price);
    }
  }
}

TEST_F(SkinMasterTest, TheDerivedPropertiesFollowTheNameAndTheSave) {
  UseSkinTable(assets, {{"boy_01"}, {"girl_01"}, {"boy_05", 0, true}, {"girl_04", 3}, {"boy_07", 0, false, 500}});
  // A save whose unlocked list holds neither the always-unlocked skin nor the gift.
  SaveData::UnlockSkin("boy_07");
  SaveData::SetGirlSkin("girl_04");
  struct Case {
    const char* name;
    bool boy, girl, gift, unlocked, current;
  };
  const std::vector<Case> cases = {
      {"boy_01", true, false, false, true, true},    // the default skin: in the fresh list and worn
      {"girl_01", false, true, false, true, false},  // unlocked by default, but she wears another
      {"boy_05", true, false, false, true, false},   // always unlocked, whatever the list holds
      {"girl_04", false, true, true, false, true},   // a locked gift she wears (set by hand)
      {"boy_07", true, false, false, true, false},   // bought
  };
  const auto master = SkinMasterPack::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SkinData* row = master->Get(c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->IsBoy(), c.boy);
    EXPECT_EQ(row->IsGirl(), c.girl);
    EXPECT_EQ(row->IsGift(), c.gift);
    EXPECT_EQ(row->IsUnlocked(), c.unlocked);
    EXPECT_EQ(row->IsCurrentSkin(), c.current);
  }
  EXPECT_FALSE(SaveData::IsUnlockedSkin("boy_05")) << "counting it unlocked does not write it";
}

TEST_F(SkinMasterTest, AFreshSaveWearsTheDefaultSkinsOfTheShippedTable) {
  assets.Use();
  const auto master = SkinMasterPack::Get();
  ASSERT_NE(master->GetCurrentBoySkin(), nullptr);
  EXPECT_EQ(master->GetCurrentBoySkin()->name, "boy_01");
  ASSERT_NE(master->GetCurrentGirlSkin(), nullptr);
  EXPECT_EQ(master->GetCurrentGirlSkin()->name, "girl_01");
  SaveData::SetBoySkin("boy_404");
  EXPECT_EQ(master->GetCurrentBoySkin(), nullptr);
}

TEST_F(SkinMasterTest, ThePackAnswersTheVariantOfAnIndexClampedIntoIt) {
  assets.Write("tables/SkinMasterPack.json", SkinPack({{{"boy_01"}}, {{"boy_01"}, {"girl_01"}}}));
  assets.Use();
  const auto pack = SkinMasterPack::Instance();
  const std::vector<std::pair<int, size_t>> cases = {{-1, 1}, {0, 1}, {1, 2}, {7, 2}};
  for (const auto& [index, rows] : cases) EXPECT_EQ(SkinMasterPack::Get(pack, index)->All().size(), rows) << index;
  EXPECT_EQ(SkinMasterPack::Get()->All().size(), 1U) << "the switch in force is 0";

  assets.Write("tables/SkinMasterPack.json", SkinPack({}));
  assets.Use();
  EXPECT_TRUE(SkinMasterPack::Get()->All().empty());
  EXPECT_EQ(SkinMasterPack::Get()->Get("boy_01"), nullptr);
}

}  // namespace
}  // namespace Velmora::Tests
