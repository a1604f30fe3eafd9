// What `velmora validate` rejects in the flower table: a row without
// flowers, a flower that cannot be dragged (no collider, no FlowerController),
// a row with no flower or two flowers tagged "CorrectFlower".
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

TEST(PickFlowerValidationTest, TheShippedTableIsSound) {
  // Sets the asset root here so that the result does not depend on which root an earlier test in
  // the same process left active.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  // The text covers more than this table, so the check looks for the table's name instead of
  // expecting an empty string; a problem elsewhere does not fail this test, but is printed with
  // it.
  const std::string all = ValidationProblems();
  EXPECT_EQ(all.find("PickFlowerStageMaster"), std::string::npos) << all;
}

// Rows 1 to 5 each break one rule, while rows 0 and 6 are sound. The checks below find a row by
// its zero-based index, so a new row belongs at the end, or the indices in the expected texts must
// move with it.
TEST(PickFlowerValidationTest, NamesEveryRowThatCannotBePlayedAsWritten) {
  TempAssets assets;
  // Has the controller but no collider; the next prefab is the reverse, so each missing part is
  // reported on its own.
  assets.Write("prefabs/TestFlowerBare.json",
               {{"name", "TestFlowerBare"}, {"components", {{{"type", "FlowerController"}}}}});
  assets.Write("prefabs/TestFlowerStill.json",
               {{"name", "TestFlowerStill"}, {"components", {{{"type", "BoxCollider"}, {"size", {0.2, 0.5, 0.2}}}}}});
  // Carries the same tag as the wish flower FlowerPinkGold, so row 3 counts two tagged flowers and
  // must report "found 2".
  assets.Write("prefabs/TestFlowerSecondWish.json",
               {{"prefab", "FlowerBase"}, {"name", "TestFlowerSecondWish"}, {"tag", "CorrectFlower"}});
  assets.Write("tables/PickFlowerStageMaster.json", {{"type", "Velmora.Game.PickFlower.StageMaster"},
                                                     {"stages",
                                                      {{{"flowers", {"FlowerPinkGold", "FlowerBlue"}}},
                                                       {{"flowers", {"FlowerPinkGold", "TestFlowerBare"}}},
                                                       {{"flowers", {"FlowerPinkGold", "TestFlowerStill"}}},
                                                       {{"flowers", {"FlowerPinkGold", "TestFlowerSecondWish"}}},
                                                       {{"flowers", {"FlowerBlue", "FlowerRed"}}},
                                                       {{"flowers", nlohmann::json::array()}},
                                                       {{"flowers", {"FlowerPinkGold"}}}}}});
  assets.Use();
  const std::string all = ValidationProblems();
  // Puts the shipped assets back as soon as the text is collected. The checks below need only the
  // string, and later tests in this process do not inherit the temporary tables.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  EXPECT_EQ(all.find("stages[0]"), std::string::npos) << "a sound row: " << all;
  EXPECT_NE(all.find("field 'stages[1].flowers[1]': the flower 'TestFlowerBare' has no collider"), std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'stages[2].flowers[1]': the flower 'TestFlowerStill' has no FlowerController"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'stages[3].flowers': exactly one flower must be tagged \"CorrectFlower\", found 2"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'stages[4].flowers': exactly one flower must be tagged \"CorrectFlower\", found 0"),
            std::string::npos)
      << all;
  // The empty row gets its own message rather than "found 0", which row 4 gets for having flowers
  // but no tagged one.
  EXPECT_NE(all.find("field 'stages[5].flowers': a stage needs flowers to pick from"), std::string::npos) << all;
  EXPECT_EQ(all.find("stages[6]"), std::string::npos) << "one flower is a row too: " << all;
}

}  // namespace
}  // namespace Velmora::Tests
