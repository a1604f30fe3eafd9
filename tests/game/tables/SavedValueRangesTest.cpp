// Saved values read from their files that the game cannot hold are brought
// back into range, with one log line naming the key, and the corrected value
// is what the next save writes. The ranges that tables decide (the relation,
// the skins) and those of the facade itself (coins, counts, gauges).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "game/tables/RelationMaster.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"
#include "tests/game/meta/SkinTables.h"

namespace Velmora::Tests {
namespace {

struct RangeCase {
  const char* key;
  SaveValue onDisk;
  std::function<SaveValue()> read;
  SaveValue held;  // what the game reads (and what the next save writes)
};

class SavedValueRangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shipped relation table and a small skin table of both sides.
    UseSkinTable(assets, {{"boy_01"}, {"girl_01"}, {"boy_02"}, {"girl_02"}, {"girl_03"}});
  }
  void Check(const std::vector<RangeCase>& cases) {
    for (const RangeCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.key << " = " << SaveValueToJson(c.onDisk).dump());
      SaveSandbox sandbox;
      DataSerializer::Instance().SetData(c.key, c.onDisk, true);
      sandbox.Reopen();
      LogCapture log;
      EXPECT_EQ(c.read(), c.held);
      EXPECT_EQ(c.read(), c.held);
      const bool corrected = !(c.onDisk == c.held);
      EXPECT_EQ(log.Count(std::string("saved value '") + c.key + "'"), corrected ? 1 : 0)
          << testing::PrintToString(log.lines);
      ASSERT_TRUE(SaveData::Apply());
      EXPECT_EQ(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(c.key)), c.held);
    }
  }
  TempAssets assets;
};

SaveValue Int(int v) { return SaveValue(std::int32_t{v}); }

TEST_F(SavedValueRangesTest, NumbersAndGaugesComeBackIntoTheirRange) {
  const auto coin = [] { return Int(SaveData::Coin()); };
  const auto relation = [] { return Int(SaveData::Relation()); };
  const auto gauge = [] { return SaveValue(SaveData::RelationGauge()); };
  const auto gift = [] { return SaveValue(SaveData::GiftGauge()); };
  const auto count = [] { return Int(SaveData::GiftGetCount()); };
  // One past the shipped table's last relation: the relation scenes are over.
  const int past = RelationMaster::Instance()->Max() + 1;
  Check({
      {"coin", Int(-5), coin, Int(0)},
      {"coin", Int(std::numeric_limits<std::int32_t>::min()), coin, Int(0)},
      {"coin", Int(120), coin, Int(120)},
      {"gift_get_count", Int(-1), count, Int(0)},
      {"relation", Int(-1), relation, Int(0)},
      {"relation", Int(10000), relation, Int(past)},
      {"relation", Int(past), relation, Int(past)},
      {"relation", Int(3), relation, Int(3)},
      {"relation_gauge", SaveValue(std::nanf("")), gauge, SaveValue(0.0F)},
      {"relation_gauge", SaveValue(-3.5F), gauge, SaveValue(0.0F)},
      {"relation_gauge", SaveValue(0.25F), gauge, SaveValue(0.25F)},
      {"gift_gauge", SaveValue(7.0F), gift, SaveValue(1.0F)},
      {"gift_gauge", SaveValue(-std::numeric_limits<float>::infinity()), gift, SaveValue(0.0F)},
  });
}

TEST_F(SavedValueRangesTest, SkinsAreKnownSkinsOfTheirSide) {
  const auto boy = [] { return SaveValue(SaveData::BoySkin()); };
  const auto girl = [] { return SaveValue(SaveData::GirlSkin()); };
  const auto unlocked = [] { return SaveValue(SaveData::GetSkinUnlockData()); };
  Check({
      {"girl_skin", SaveValue(std::string("boy_01")), girl, SaveValue(std::string("girl_01"))},
      {"girl_skin", SaveValue(std::string("girl_99")), girl, SaveValue(std::string("girl_01"))},
      {"girl_skin", SaveValue(std::string("girl_03")), girl, SaveValue(std::string("girl_03"))},
      {"boy_skin", SaveValue(std::string("girl_02")), boy, SaveValue(std::string("boy_01"))},
      {"boy_skin", SaveValue(std::string("")), boy, SaveValue(std::string("boy_01"))},
      {"skin_unlock", SaveValue(StringList{"boy_01", "girl_01", "nobody", "girl_02", "girl_02"}), unlocked,
       SaveValue(StringList{"boy_01", "girl_01", "girl_02"})},
      {"skin_unlock", SaveValue(StringList{"boy_01", "girl_03"}), unlocked, SaveValue(StringList{"boy_01", "girl_03"})},
  });
}

// A list far longer than any table allows is cut to the table's names on
// read, so the lookups of every frame look at a handful of names.
TEST_F(SavedValueRangesTest, AHugeUnlockListIsCutToTheKnownSkins) {
  SaveSandbox sandbox;
  StringList huge;
  for (int i = 0; i < 20000; ++i) huge.push_back("skin_" + std::to_string(i));
  huge.push_back("girl_02");
  DataSerializer::Instance().SetData(SaveData::SkinUnlockKey, SaveValue(huge), true);
  sandbox.Reopen();
  EXPECT_EQ(SaveData::SkinUnlockList(), StringList{"girl_02"});
  EXPECT_TRUE(SaveData::IsUnlockedSkin("girl_02"));
  EXPECT_FALSE(SaveData::IsUnlockedSkin("skin_7"));
  // The reference is the cached list itself, not a copy.
  EXPECT_EQ(&SaveData::SkinUnlockList(), &SaveData::SkinUnlockList());
}

}  // namespace
}  // namespace Velmora::Tests
