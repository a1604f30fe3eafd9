// The furniture table: the shipped content, lookups by category and name,
// the derived properties of a row against the save, and `velmora validate`
// on broken tables.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Validation.h"
#include "game/save/SaveData.h"
#include "game/tables/FurnitureMaster.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// Each test gets its own save and assets. The table comes from whatever assets.Use has selected,
// so Use must run before FurnitureMaster::Instance.
class FurnitureMasterTest : public ::testing::Test {
 protected:
  SaveSandbox sandbox;
  TempAssets assets;
};

TEST_F(FurnitureMasterTest, TheShippedTableOffersEveryWayOfGettingFurniture) {
  assets.Use();
  const auto master = FurnitureMaster::Instance();
  struct Category {
    FurnitureEnum type;
    size_t atLeast;
  };
  // The numbers are lower bounds, so rows can be added to the shipped table without failing the
  // test.
  for (const Category& c :
       {Category{FurnitureEnum::Table, 4}, Category{FurnitureEnum::Chair, 4}, Category{FurnitureEnum::Floor, 4},
        Category{FurnitureEnum::Wall, 4}, Category{FurnitureEnum::Interior, 6}}) {
    SCOPED_TRACE(FurnitureEnumExtensions::ToStringQuick(c.type));
    size_t rows = 0;
    for (const auto& row : master->All()) rows += row.type == c.type ? 1 : 0;
    EXPECT_GE(rows, c.atLeast);
  }
  std::set<int> coinPrices;
  bool rewarded = false;
  bool gift = false;
  bool empty = false;
  for (const auto& row : master->All()) {
    // Reward rows, gifts and free items are left out. The set keeps different prices, so three
    // items at the same price count as one and would not meet the minimum of 3 below.
    if (!row.reward && !row.IsGift() && row.price > 0) coinPrices.insert(row.price);
    rewarded |= row.reward;
    gift |= row.IsGift();
    empty |= row.gaugeFill.name.find("Empty") != std::string::npos;
  }
  EXPECT_GE(coinPrices.size(), 3U) << "items for coins at several prices";
  EXPECT_TRUE(rewarded);
  EXPECT_TRUE(gift);
  EXPECT_TRUE(empty) << "an item whose picture says it builds nothing";
  ASSERT_NE(master->Get(FurnitureEnum::Interior, "04"), nullptr) << "the flower date's decoration";
}

TEST_F(FurnitureMasterTest, GetFindsTheFirstRowOfACategoryAndName) {
  // Prices tell the rows apart: the two Table rows named "01" differ in nothing else, so 20 shows
  // that the first was found and 30 would mean the second. The Chair row of the same name stands
  // in front of them and catches a lookup that ignores the category.
  assets.Write("tables/FurnitureMaster.json",
               {{"type", "FurnitureMaster"},
                {"furnitures", json::array({{{"type", "Chair"}, {"name", "01"}, {"price", 10}},
                                            {{"type", "Table"}, {"name", "01"}, {"price", 20}},
                                            {{"type", "Table"}, {"name", "01"}, {"price", 30}},
                                            {{"type", "Interior"}, {"name", "04"}, {"price", 40}}})}});
  assets.Use();
  struct Case {
    FurnitureEnum type;
    const char* name;
    int price;  // 0: no row
  };
  const std::vector<Case> cases = {
      {FurnitureEnum::Table, "01", 20},     // the first of two rows
      {FurnitureEnum::Chair, "01", 10},     // the same name in another category is another row
      {FurnitureEnum::Interior, "04", 40},  //
      {FurnitureEnum::Floor, "01", 0},      // no such row
      {FurnitureEnum::Table, "1", 0},       // names are compared exactly
      {FurnitureEnum::Interior, "", 0},
  };
  const auto master = FurnitureMaster::Instance();
  EXPECT_EQ(FurnitureMaster::Instance(), master) << "loaded once";
  for (const Case& c : cases) {
    SCOPED_TRACE(FurnitureEnumExtensions::ToStringQuick(c.type) + c.name);
    const FurnitureData* row = master->Get(c.type, c.name);
    // Both sides are booleans: a row must be found exactly when a price is expected. In the cases
    // with price 0 the row is null, hence the guard before the price is read.
    ASSERT_EQ(row != nullptr, c.price != 0);
    if (row != nullptr) {
      EXPECT_EQ(row->price, c.price);
    }
  }
}

TEST_F(FurnitureMasterTest, SelectionAndUnlockFollowTheSave) {
  assets.Use({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  const auto master = FurnitureMaster::Instance();
  // The rows are held as references through the whole test. Their selected and unlocked state
  // follows the save at the time of the call, so the same row answers differently once the save
  // changes.
  const FurnitureData& table01 = *master->Get(FurnitureEnum::Table, "01");
  const FurnitureData& table02 = *master->Get(FurnitureEnum::Table, "02");
  const FurnitureData& chair01 = *master->Get(FurnitureEnum::Chair, "01");
  const FurnitureData& decoration = *master->Get(FurnitureEnum::Interior, "04");

  // A fresh save: every slot's "01" is owned and shown, no decoration.
  EXPECT_TRUE(table01.IsUnlocked());
  EXPECT_TRUE(table01.IsCurrentSelectedFurniture());
  EXPECT_TRUE(chair01.IsCurrentSelectedFurniture());
  EXPECT_FALSE(table02.IsUnlocked());
  EXPECT_FALSE(table02.IsCurrentSelectedFurniture());
  EXPECT_FALSE(decoration.IsUnlocked());
  EXPECT_FALSE(decoration.IsCurrentSelectedFurniture());
  EXPECT_TRUE(decoration.IsGift());

  // Choosing a table replaces the earlier choice in that slot, so "01" stops being selected once
  // "02" is set. The Interior slot differs in that setting the same name again clears it.
  SaveData::SetFurniture(FurnitureEnum::Table, "02");
  SaveData::UnlockFurniture(FurnitureEnum::Interior, "04");
  SaveData::SetFurniture(FurnitureEnum::Interior, "04");
  EXPECT_FALSE(table01.IsCurrentSelectedFurniture());
  EXPECT_TRUE(table02.IsCurrentSelectedFurniture());
  EXPECT_TRUE(chair01.IsCurrentSelectedFurniture()) << "another slot keeps its choice";
  EXPECT_TRUE(decoration.IsUnlocked());
  EXPECT_TRUE(decoration.IsCurrentSelectedFurniture());
  SaveData::SetFurniture(FurnitureEnum::Interior, "04");
  EXPECT_FALSE(decoration.IsCurrentSelectedFurniture()) << "a second selection takes it away";
}

// Gives the whole report as one string. Empty text means no problem was found, which is what the
// shipped content must give and the broken tables must not.
std::string Validate() {
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  return report.ToString();
}

TEST(FurnitureValidationTest, TheShippedTableAndModelsPass) {
  TempAssets assets;
  assets.Use();
  EXPECT_EQ(Validate(), "");
}

struct BrokenTable {
  const char* name;
  // An object with the key "last" is a signal and not a patch: it removes the last row and leaves
  // row 0 alone. In a real patch a null member deletes that key, so {"icon": null} makes a row
  // without an icon.
  json change;  // merged into row 0 of the fixture table; null removes the row
  // Each text must occur somewhere in the report, and other problems may stand beside it. Renaming
  // row 0 to "02", for example, clashes with row 1 and also leaves the Table slot without its
  // "01".
  std::vector<std::string> mentions;
};

// GoogleTest finds this overload through the argument's type and prints the case's name when it
// shows the parameter.
void PrintTo(const BrokenTable& c, std::ostream* os) { *os << c.name; }

class BrokenFurnitureTest : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenFurnitureTest, IsReportedWhereTheProblemIs) {
  const auto& param = GetParam();
  std::ifstream fixture(std::string(VELMORA_TEST_FIXTURES) + "/assets/tables/FurnitureMaster.json");
  json table = json::parse(fixture);
  // Row 0 is the table "01"; the last row is the decoration "04".
  if (param.change.is_null())
    table["furnitures"].erase(0);
  else if (param.change.contains("last"))
    table["furnitures"].erase(table["furnitures"].size() - 1);
  else
    table["furnitures"][0].merge_patch(param.change);
  TempAssets assets;
  assets.Write("tables/FurnitureMaster.json", table);
  // The written table takes the place of the fixture's own while the other assets still come from
  // the fixture folder, so the one change accounts for the report.
  assets.Use({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  const std::string report = Validate();
  ASSERT_NE(report, "");
  EXPECT_NE(report.find("FurnitureMaster.json"), std::string::npos) << report;
  for (const auto& mention : param.mentions) EXPECT_NE(report.find(mention), std::string::npos) << report;
}

// The lambda at the end names the tests after their cases. GoogleTest accepts letters, digits and
// underscores there and needs the names to differ, which a new case has to respect.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFurnitureTest,
    ::testing::Values(
        BrokenTable{"NameOfThreeCharacters", {{"name", "001"}}, {"furnitures[0].name", "two characters"}},
        BrokenTable{"SameNameTwiceInACategory", {{"name", "02"}}, {"furnitures[1].name", "a second Table row"}},
        BrokenTable{"NegativePrice", {{"price", -5}}, {"furnitures[0].price"}},
        BrokenTable{"NegativeGiftOrder", {{"giftOrder", -1}}, {"furnitures[0].giftOrder"}},
        BrokenTable{"UnreadableThumbnail", {{"gaugeFill", "broken.png"}}, {"furnitures[0].gaugeFill", "broken.png"}},
        BrokenTable{"NoIcon", {{"icon", nullptr}}, {"furnitures[0].icon", "needs its icon"}},
        BrokenTable{"NoDefaultTable", nullptr, {"Table slot has no item \"01\""}},
        BrokenTable{"NoFlowerDecoration", {{"last", true}}, {"decoration \"04\""}},
        BrokenTable{"UnknownCategory", {{"type", "Sofa"}}, {"type"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
