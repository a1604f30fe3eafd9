// `velmora validate` on the relation dramas: the shipped rows pass, and a
// template without a drama, a drama without its couple and an engagement
// without a ring box that opens are each reported with the row's name.
#include <gtest/gtest.h>

#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// Runs the whole validation over the assets and searches its text for complaints about relation
// rows. Problems of other kinds do not fail this test; the full text is printed if it does.
TEST(RelationValidationTest, TheShippedDramasPass) {
  TempAssets assets;
  assets.Use();
  const std::string problems = ValidationProblems();
  EXPECT_EQ(problems.find("relation row"), std::string::npos) << problems;
}

// Builds one table of broken templates and validates it in a single run, so the validator has to
// carry on after the first bad row.
TEST(RelationValidationTest, EachBrokenDramaIsReportedWithItsRow) {
  struct Case {
    const char* row;
    json prefab;
    const char* mention;
  };
  const json couple = json::array({{{"name", "Boy"}}, {{"name", "Girl"}}});
  // Each template goes one step further than the one before: no drama, a drama with only the boy,
  // a couple without a ring box, and a ring box whose animator uses the RelationGauge controller,
  // which has no 'Open' state. Each row therefore meets a different check.
  const Case cases[] = {
      {"NoDrama", {{"name", "NoDrama"}}, "the template has no RelationDramaController"},
      {"NoGirl",
       {{"name", "NoGirl"},
        {"children", json::array({{{"name", "Boy"}, {"components", json::array({{{"type", "BoyController"}}})}}})},
        {"components", json::array({{{"type", "RelationDramaController"}, {"boyCtrl", "Boy"}}})}},
       "no girl to play the drama"},
      {"NoRingBox",
       {{"name", "NoRingBox"},
        {"children", json::array({{{"name", "Boy"}, {"components", json::array({{{"type", "BoyController"}}})}},
                                  {{"name", "Girl"}, {"components", json::array({{{"type", "GirlController"}}})}}})},
        {"components",
         json::array({{{"type", "RelationDramaController_Engaged"}, {"boyCtrl", "Boy"}, {"girlCtrl", "Girl"}}})}},
       "the engagement needs its ring box"},
      {"BoxThatCannotOpen",
       {{"name", "BoxThatCannotOpen"},
        {"children",
         json::array({{{"name", "Boy"}, {"components", json::array({{{"type", "BoyController"}}})}},
                      {{"name", "Girl"}, {"components", json::array({{{"type", "GirlController"}}})}},
                      {{"name", "Box"},
                       {"components", json::array({{{"type", "Animator"}, {"controller", "RelationGauge"}}})}}})},
        {"components", json::array({{{"type", "RelationDramaController_Engaged"},
                                     {"boyCtrl", "Boy"},
                                     {"girlCtrl", "Girl"},
                                     {"ringBoxAnimator", "Box"}}})}},
       "the ring box's animator has no state 'Open'"},
  };
  // One table with every broken row: each is reported under its own name.
  TempAssets assets;
  json relations = json::array();
  for (const Case& c : cases) {
    // The row, its prefab and the file share one name, so the row finds its template and the
    // message can be traced back to the case.
    assets.Write(std::string("prefabs/") + c.row + ".json", c.prefab);
    relations.push_back({{"name", c.row}, {"prefab", c.row}});
  }
  assets.Write("tables/RelationMaster.json", {{"type", "RelationMaster"}, {"relations", relations}});
  assets.Use();
  const std::string problems = ValidationProblems();
  // Searches for the row's name and its message as one string. The right complaint under the wrong
  // row would not match.
  for (const Case& c : cases)
    EXPECT_NE(problems.find(std::string("relation row '") + c.row + "': " + c.mention), std::string::npos)
        << c.row << " in\n"
        << problems;
}

}  // namespace
}  // namespace Velmora::Tests
