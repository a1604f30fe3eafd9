// The gift rules: the gauge's gains in single precision, which gift comes
// next, receiving and declining, the start-up rule, and a gift the table no
// longer has.
#include <gtest/gtest.h>

#include "game/flow/GiftManager.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "game/tables/GiftMaster.h"
#include "tests/common/SaveSandbox.h"
#include "tests/game/meta/SkinTables.h"

namespace Velmora::Tests {
namespace {

// Checks the gift rules directly on GiftManager and GiftMaster, without a world or frames. A case
// writes its gift and skin tables, puts the gift, gauge, count and owned skins into the save,
// calls one rule and reads the save back. The rules meet in that save: clears raise the gauge,
// receiving or declining empties it and picks the next gift, and that choice depends on the skins
// already owned. Loops call Reopen between rows because the rules read whatever the save still
// holds.
class GiftManagerTest : public ::testing::Test {
 protected:
  // Gifts in order A, B, C (boy, girl, boy), all locked; and the defaults. The gift table's gains
  // give 4, 4, 5, 5 and then 6 levels to a gift.
  void UseGifts() {
    UseGains({0.25F, 0.25F, 0.2F, 0.2F, 0.1667F});
    // The number after a name is its place in the gift order. The two defaults have none and
    // boy_shop has 0, so these three never come up as gifts.
    UseSkinTable(assets,
                 {{"boy_01"}, {"girl_01"}, {"boy_A", 1}, {"girl_B", 2}, {"boy_C", 3}, {"boy_shop", 0, false, 200}});
  }
  void UseGains(const std::vector<float>& gains) {
    assets.Write("tables/GiftMaster.json", {{"type", "GiftMaster"}, {"giftGaugeAdditions", gains}});
  }
  // Cleared levels until the gauge is full (20 at most).
  static int LevelsToFill() {
    int levels = 0;
    // The cap of 20 ends the loop when the gauge cannot move, as with a gain of 0 or no gift to
    // work towards.
    while (GiftManager::GiftGauge() < 1.0F && levels < 20) {
      GiftManager::IncreaseGiftGauge();
      ++levels;
    }
    return levels;
  }
  SaveSandbox sandbox;
  TempAssets assets;
};

TEST_F(GiftManagerTest, TheGaugeFillsInFourFourFiveFiveThenSixLevels) {
  UseGifts();
  struct Case {
    int received;
    float gain;
    int levels;
  };
  // The count of gifts received picks the gain: 0 takes the first entry, 4 the fifth, and 7 is
  // past the end and keeps the last. A negative count is treated as 0.
  const std::vector<Case> cases = {{0, 0.25F, 4},   {1, 0.25F, 4},   {2, 0.2F, 5},    {3, 0.2F, 5},
                                   {4, 0.1667F, 6}, {5, 0.1667F, 6}, {7, 0.1667F, 6}, {-1, 0.25F, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    // Without this the gauge filled by the row before would still stand at 1, and LevelsToFill
    // would return 0.
    sandbox.Reopen();
    SaveData::SetGiftGetCount(c.received);
    EXPECT_EQ(GiftManager::GetGiftGaugeAddition(), c.gain);
    // With 0.1667F five clears give about 0.8335 and the sixth passes 1, hence 6 levels.
    EXPECT_EQ(LevelsToFill(), c.levels);
    EXPECT_EQ(GiftManager::GiftGauge(), 1.0F) << "the store keeps the gauge at 1 at most";
  }
}

TEST_F(GiftManagerTest, TheGainsComeFromTheGiftTableAndTheLastOneHoldsPastItsEnd) {
  struct Case {
    const char* name;
    std::vector<float> gains;
    int received;
    float gain;
    int levels;
  };
  // 0.5F and 0.125F are exact in binary, so their sums reach 1 exactly after 2 and 8 clears.
  const std::vector<Case> cases = {
      {"the first gift", {0.5F, 0.125F}, 0, 0.5F, 2},
      {"the second gift", {0.5F, 0.125F}, 1, 0.125F, 8},
      {"past the table's end", {0.5F, 0.125F}, 6, 0.125F, 8},
      {"a table without gains: the built-in pace", {}, 4, 0.1667F, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseGains(c.gains);
    // One locked gift has to exist, since the gauge stands still without a gift.
    UseSkinTable(assets, {{"boy_01"}, {"girl_01"}, {"boy_A", 1}});
    sandbox.Reopen();
    SaveData::SetGiftGetCount(c.received);
    EXPECT_EQ(GiftManager::GetGiftGaugeAddition(), c.gain);
    EXPECT_EQ(LevelsToFill(), c.levels);
  }
}

TEST(GiftMasterTest, LevelsToFillAddsUpInSinglePrecision) {
  struct Case {
    float gain;
    int levels;
  };
  // Ten additions of 0.1F pass 1 (kept at 1); eleven of 0.0834F stay under it; a gain too small to
  // move the gauge off its way to 1 never fills it.
  const std::vector<Case> cases = {{1.0F, 1},     {0.25F, 4}, {0.2F, 5},  {0.1667F, 6}, {0.1F, 10},
                                   {0.0834F, 12}, {0.0F, 0},  {-0.5F, 0}, {1e-9F, 0}};
  // A result of 0 means the gauge never fills. Zero and negative gains do not raise it, and 1e-9F
  // stalls at about 0.031, where the step is less than half the distance to the next float and
  // rounds away.
  for (const Case& c : cases) EXPECT_EQ(GiftMaster::LevelsToFill(c.gain), c.levels) << c.gain;
}

TEST_F(GiftManagerTest, TheNextGiftComesRoundInGiftOrderSkippingOwnedOnes) {
  UseGifts();
  struct Case {
    const char* name;
    std::vector<std::string> unlocked;
    std::string previous;
    std::string next;
  };
  // The search begins after the previous gift, wraps at the end and tries the previous one last.
  // From boy_C with A and B owned it passes both and comes back to boy_C. A previous name the
  // table lacks gives no starting point, so the search begins at the first gift.
  const std::vector<Case> cases = {
      {"after B comes C", {}, "girl_B", "boy_C"},
      {"after C comes A again", {}, "boy_C", "boy_A"},
      {"a received A is passed over", {"boy_A"}, "boy_A", "girl_B"},
      {"owned ones are passed over on the way round", {"boy_A", "girl_B"}, "boy_C", "boy_C"},
      {"an unknown previous starts from the first", {}, "boy_gone", "boy_A"},
      {"no previous starts from the first locked one", {"boy_A"}, "", "girl_B"},
      {"all owned: none", {"boy_A", "girl_B", "boy_C"}, "girl_B", ""},
      {"all owned, none stored: none", {"boy_A", "girl_B", "boy_C"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox.Reopen();
    for (const auto& skin : c.unlocked) SaveData::UnlockSkin(skin);
    EXPECT_EQ(GiftManager::GetNextGiftSkin(c.previous), c.next);
  }
}

TEST_F(GiftManagerTest, EqualGiftOrdersKeepTheTableOrder) {
  // X and Z share order 2, so the rotation is Y, X, Z: Y first for its lower order, then X before
  // Z as they stand in the table.
  UseSkinTable(assets, {{"boy_01"}, {"girl_01"}, {"boy_X", 2}, {"girl_Y", 1}, {"boy_Z", 2}});
  EXPECT_EQ(GiftManager::GetNextGiftSkin(""), "girl_Y");
  EXPECT_EQ(GiftManager::GetNextGiftSkin("girl_Y"), "boy_X");
  EXPECT_EQ(GiftManager::GetNextGiftSkin("boy_X"), "boy_Z");
  EXPECT_EQ(GiftManager::GetNextGiftSkin("boy_Z"), "girl_Y");
}

TEST_F(GiftManagerTest, DecliningAndReceivingFollowTheRotation) {
  UseGifts();
  SaveData::SetGiftSkin("girl_B");
  SaveData::SetGiftGauge(1.0F);
  // Declining empties the gauge and moves on one place without unlocking anything, so girl_B stays
  // locked and can come round again.
  GiftManager::ResetGift();  // declined
  EXPECT_EQ(SaveData::GiftSkin(), "boy_C");
  EXPECT_EQ(SaveData::GiftGauge(), 0.0F);
  GiftManager::ResetGift();  // declined
  EXPECT_EQ(SaveData::GiftSkin(), "boy_A");
  GiftManager::ReceiveGift();
  EXPECT_TRUE(SaveData::IsUnlockedSkin("boy_A"));
  EXPECT_EQ(SaveData::GiftSkin(), "girl_B") << "B was declined before A, so it comes next";
  GiftManager::ResetGift();
  EXPECT_EQ(SaveData::GiftSkin(), "boy_C") << "A is never offered again";
  // From boy_C the round would reach boy_A, but that is owned now, so girl_B follows.
  GiftManager::ResetGift();
  EXPECT_EQ(SaveData::GiftSkin(), "girl_B");
}

TEST_F(GiftManagerTest, ASingleLockedGiftIsOfferedAgainWhenDeclined) {
  UseGifts();
  SaveData::UnlockSkin("boy_A");
  SaveData::UnlockSkin("boy_C");
  SaveData::SetGiftSkin("girl_B");
  // The round finds A and C owned and ends at girl_B itself, so declining the last locked gift
  // brings it back.
  GiftManager::ResetGift();
  EXPECT_EQ(SaveData::GiftSkin(), "girl_B");
  ASSERT_NE(GiftManager::GiftSkinData(), nullptr);
  EXPECT_EQ(GiftManager::GiftSkinData()->name, "girl_B");
}

TEST_F(GiftManagerTest, TheFirstGiftOfAFreshSaveIsTheFirstOneNotOwned) {
  UseGifts();
  // Bought in the shop before any gift was chosen: offering it would give nothing new.
  SaveData::UnlockSkin("boy_A");
  // This has to be checked before GiftSkin() is called, because that read picks the default and
  // stores it.
  EXPECT_FALSE(DataSerializer::Instance().GetData(SaveData::GiftSkinKey).has_value());
  EXPECT_EQ(SaveData::GiftSkin(), "girl_B");
  EXPECT_EQ(DataSerializer::Instance().GetData(SaveData::GiftSkinKey), SaveValue(std::string("girl_B")))
      << "the default is stored under the key";
  SaveData::UnlockSkin("girl_B");
  // The stored name is returned as it is, even though the skin is owned by now; ownership counts
  // when a next gift is chosen.
  EXPECT_EQ(SaveData::GiftSkin(), "girl_B") << "once stored it stays until the gauge moves on";
}

TEST_F(GiftManagerTest, ReceivingEquipsTheGiftOnItsSideAndSavesEverythingAtOnce) {
  UseGifts();
  struct Case {
    std::string gift;
    std::string boy;
    std::string girl;
    std::string next;
  };
  // A gift changes the skin of its own side only: boy_A leaves the girl on girl_01, and girl_B
  // leaves the boy on boy_01.
  const std::vector<Case> cases = {{"boy_A", "boy_A", "girl_01", "girl_B"}, {"girl_B", "boy_01", "girl_B", "boy_C"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gift);
    // ReceiveGift writes to disk, so Reopen alone would carry the first row's unlocked skin into
    // the second. Each row gets a sandbox of its own.
    SaveSandbox fresh;
    SaveData::SetGiftSkin(c.gift);
    SaveData::SetGiftGetCount(2);
    SaveData::SetGiftGauge(1.0F);
    GiftManager::ReceiveGift();
    // A new launch reads only what reached the disk.
    fresh.Reopen();
    EXPECT_TRUE(SaveData::IsUnlockedSkin(c.gift));
    EXPECT_EQ(SaveData::GiftGetCount(), 3);
    EXPECT_EQ(SaveData::BoySkin(), c.boy);
    EXPECT_EQ(SaveData::GirlSkin(), c.girl);
    EXPECT_EQ(SaveData::GiftGauge(), 0.0F);
    EXPECT_EQ(SaveData::GiftSkin(), c.next);
  }
}

TEST_F(GiftManagerTest, AFullGaugeAtStartUpCountsAsDeclined) {
  UseGifts();
  struct Case {
    float gauge;
    float gaugeAfter;
    std::string giftAfter;
  };
  // Only a full gauge counts as a gift left unanswered: girl_B gives way to boy_C and the gauge
  // restarts. At 0.75 both the gauge and the gift are kept for the next session.
  const std::vector<Case> cases = {{1.0F, 0.0F, "boy_C"}, {0.75F, 0.75F, "girl_B"}, {0.0F, 0.0F, "girl_B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gauge);
    sandbox.Reopen();
    SaveData::SetGiftSkin("girl_B");
    SaveData::SetGiftGauge(c.gauge);
    GiftManager::Initialize();
    EXPECT_EQ(SaveData::GiftGauge(), c.gaugeAfter);
    EXPECT_EQ(SaveData::GiftSkin(), c.giftAfter);
    // Start-up passes the gift on without handing it over.
    EXPECT_FALSE(SaveData::IsUnlockedSkin("girl_B"));
  }
}

TEST_F(GiftManagerTest, AGiftNameTheTableLacksCountsAsNoGift) {
  UseGifts();
  for (const std::string name : {"", "boy_gone"}) {
    SCOPED_TRACE(name);
    sandbox.Reopen();
    SaveData::SetGiftSkin(name);
    SaveData::SetGiftGauge(0.5F);
    EXPECT_EQ(GiftManager::GiftSkinData(), nullptr);
    EXPECT_FALSE(GiftManager::HasGift());
    GiftManager::IncreaseGiftGauge();
    EXPECT_EQ(SaveData::GiftGauge(), 0.5F) << "without a gift the gauge does not move";
    // Receiving without a valid gift changes nothing: the count stays 0 and only the two default
    // skins are unlocked.
    GiftManager::ReceiveGift();
    EXPECT_EQ(SaveData::GiftGetCount(), 0);
    EXPECT_EQ(SaveData::GetSkinUnlockData(), (StringList{"boy_01", "girl_01"}));
  }
  // At start-up a name the table lost is replaced by the next gift; an empty one stays empty.
  SaveData::SetGiftSkin("boy_gone");
  // The lost name has no place in the order, so the search starts from the first gift and finds
  // boy_A, still locked.
  GiftManager::Initialize();
  EXPECT_EQ(SaveData::GiftSkin(), "boy_A");
  SaveData::SetGiftSkin("");
  GiftManager::Initialize();
  EXPECT_EQ(SaveData::GiftSkin(), "");
}

}  // namespace
}  // namespace Velmora::Tests
