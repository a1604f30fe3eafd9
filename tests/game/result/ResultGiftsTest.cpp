// What the result screens read of the gift rules and the skin table.
#include <gtest/gtest.h>

#include "game/result/ResultGifts.h"
#include "game/save/SaveData.h"
#include "tests/common/SaveSandbox.h"
#include "tests/game/meta/SkinTables.h"

namespace Velmora::Tests {
namespace {

namespace Gifts = Result::ResultGifts;

// Sets skin names in a sandboxed save and checks what the result screens get for them from a small
// skin table. The gauge picture and the gauge itself depend on the saved gift having a row, and
// the icons on the saved boy and girl skins.
TEST(ResultGiftsTest, TheGaugePictureIsTheGiftsPortraitAndNoneWithoutAGiftRow) {
  SaveSandbox sandbox;
  TempAssets assets;
  UseSkinTable(assets, {{"boy_01"}, {"girl_01"}, {"girl_B", 2}, {"boy_C", 3}});
  // An empty gift name and a name without a row both give no value at all, not an empty string.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {{"girl_B", "girl_01_portrait.png"},
                                                                                 {"boy_C", "boy_01_portrait.png"},
                                                                                 {"", std::nullopt},
                                                                                 {"girl_gone", std::nullopt}};
  for (const auto& [gift, picture] : cases) {
    SaveData::SetGiftSkin(gift);
    EXPECT_EQ(Gifts::GiftGaugePicture(), picture) << gift;
  }
  SaveData::SetGiftSkin("girl_B");
  Gifts::IncreaseGiftGauge();
  EXPECT_FLOAT_EQ(Gifts::GiftGauge(), 0.25F);
  SaveData::SetGiftSkin("girl_gone");
  // The gauge keeps the 0.25 from the raise before, as this gift has no row.
  Gifts::IncreaseGiftGauge();
  EXPECT_FLOAT_EQ(Gifts::GiftGauge(), 0.25F) << "no gift, no raise";

  // No boy or girl skin has been saved yet, so these are the icons of a fresh save.
  EXPECT_EQ(Gifts::BoyIcon(), "boy_01_icon.png");
  EXPECT_EQ(Gifts::GirlIcon(), "girl_01_icon.png");
  // Unlike the gauge picture, an icon for an unknown skin is an empty string.
  SaveData::SetBoySkin("boy_404");
  EXPECT_EQ(Gifts::BoyIcon(), "");
}

}  // namespace
}  // namespace Velmora::Tests
