// What `velmora validate` rejects in the shopping table: an outfit that is
// no girl skin of the skin table (unknown, or a boy's), too few answers for
// the scene's buttons, a right answer that names no button, an answer that
// is no text of the text table.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

TEST(ShoppingValidationTest, TheShippedTableIsSound) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  // The check looks for the table's own name in the report, so a problem in some other shipped
  // table does not fail this test, and the whole report is printed when it does.
  const std::string all = ValidationProblems();
  EXPECT_EQ(all.find("ShoppingStageMaster"), std::string::npos) << all;
}

// Row 0 is sound and stands as the control. Rows 1 to 6 each break one rule and keep their other
// fields valid, so a message can be tied to its row by the zero-based index in the field path.
TEST(ShoppingValidationTest, NamesEveryRowThatCannotBePlayedAsWritten) {
  TempAssets assets;
  const nlohmann::json answers = {"SHOPPING_01_A", "SHOPPING_01_B", "SHOPPING_01_C", "SHOPPING_01_D"};
  assets.Write("tables/ShoppingStageMaster.json",
               {{"type", "Velmora.Game.Shopping.StageMaster"},
                {"stages",
                 {{{"skinName", "girl_05"}, {"messages", answers}, {"correctIndex", 0}},
                  {{"skinName", "boy_03"}, {"messages", answers}, {"correctIndex", 1}},
                  {{"skinName", "girl_77"}, {"messages", answers}, {"correctIndex", 2}},
                  {{"skinName", "girl_09"}, {"messages", {"SHOPPING_01_A", "SHOPPING_01_B"}}, {"correctIndex", 0}},
                  {{"skinName", "girl_11"}, {"messages", answers}, {"correctIndex", 4}},
                  {{"skinName", "girl_12"}, {"messages", answers}, {"correctIndex", -1}},
                  {{"skinName", "girl_13"},
                   {"messages", {"SHOPPING_01_A", "NO_SUCH_TEXT", "SHOPPING_01_C", "SHOPPING_01_D"}},
                   {"correctIndex", 0}}}}});
  assets.Use();
  // The report is taken as a string while the temporary table is in use. The shipped root is then
  // restored ahead of the expectations, so the tests that follow in this process do not read the
  // broken table.
  const std::string all = ValidationProblems();
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  EXPECT_EQ(all.find("stages[0]"), std::string::npos) << "a sound row: " << all;
  EXPECT_NE(all.find("field 'stages[1].skinName': 'boy_03' is not a girl skin"), std::string::npos) << all;
  EXPECT_NE(all.find("field 'stages[2].skinName': 'girl_77' is not a skin of the skin table"), std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'stages[3].messages': needs an answer for each of the 4 answer buttons, has 2"),
            std::string::npos)
      << all;
  // The two bad indexes sit just outside the range on either side: 4 is one past the last button,
  // and -1 in the next row is one before the first.
  EXPECT_NE(all.find("field 'stages[4].correctIndex': must name one of the 4 answer buttons (0 to 3), found 4"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'stages[5].correctIndex'"), std::string::npos) << all;
  // Only the second of this row's four answers is unknown, hence messages[1].
  EXPECT_NE(all.find("field 'stages[6].messages[1]': 'NO_SUCH_TEXT' is not a key of the text table"), std::string::npos)
      << all;
}

}  // namespace
}  // namespace Velmora::Tests
