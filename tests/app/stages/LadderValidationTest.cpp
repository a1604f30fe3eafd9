// The ladder's content checks: a level without a solution, a stage no level
// plays, a relation table that runs out before the sequence does, and a
// fake-reward row for a mini-game no level plays, and gifts all handed over
// early in the sequence (or past its end) are each named; the shipped ladder
// has none of them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/stages/LadderValidation.h"
#include "engine/assets/AssetDatabase.h"
#include "tests/common/TempAssetRoot.h"

namespace Velmora::Tests {
namespace {

using Engine::AssetDatabase;
using nlohmann::json;

json Level(const std::string& scene, int stage) { return {{"scene", scene}, {"stage", stage}}; }

std::string Problems() {
  Engine::LoadReport report;
  App::CheckLadder(report);
  return report.ToString();
}

TEST(LadderValidation, TheShippedLadderHasNoProblem) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  EXPECT_EQ(Problems(), "");
}

TEST(LadderValidation, MissingSolutionsStagesRowsAndTitlesAreNamed) {
  TempAssetRoot assets;
  // Sequence 0: the pins but the last, and a level of a scene without solutions.
  json first = json::array();
  for (int stage = 1; stage <= 12; ++stage) first.push_back(Level("Pin", stage));
  first.push_back(Level("ProbeBoard", 1));
  // Sequence 1: forty dates of one level: a relation level a level, far past the table.
  json dates = json::array();
  for (int i = 0; i < 40; ++i) dates.push_back({{"levels", json::array({Level("Pin", 1 + i % 13)})}});
  assets.Write("tables/LevelMasterPack.json",
               json{{"type", "LevelMasterPack"},
                    {"masters", json::array({{{"dates", json::array({{{"levels", first}}})}}, {{"dates", dates}}})}}
                   .dump());
  AssetDatabase::Initialize(
      {AssetDatabase::DefaultRoot(), std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets", assets.Path()});
  const std::string problems = Problems();
  for (const char* expected : {
           "field 'masters[0].dates[0].levels[12]': level 13 (ProbeBoard stage 1) has no stage solution",
           "field 'masters[0]': Pin stage 13 is in no level of the sequence",
           "the level sequence 1 reaches relation level 41 (40 levels, one relation level every 1)",
           "no level of any level sequence plays 'TestLevel'",
       })
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
  EXPECT_EQ(problems.find("the level sequence 0 reaches"), std::string::npos) << problems;
  EXPECT_EQ(problems.find("field 'masters[1]': Pin stage"), std::string::npos) << "sequence 1 plays every pin\n"
                                                                               << problems;
}

TEST(LadderValidation, TheGiftsMustBeHandedOverLateInTheSequence) {
  // One sequence of 60 levels (the pins over and over) and the six gift skins of the shipped skin
  // table: the last gift must come between level 41 and level 60 to a player who claims every gift.
  json levels = json::array();
  for (int i = 0; i < 60; ++i) levels.push_back(Level("Pin", 1 + i % 13));
  struct Case {
    const char* name;
    std::vector<float> gains;
    const char* problem;  // "" for none
  };
  const std::vector<Case> cases = {
      {"four, four, five, five, six: all given by level 30", {0.25F, 0.25F, 0.2F, 0.2F, 0.1667F}, "at level 30"},
      {"a table without gains keeps the built-in pace", {}, "at level 30"},
      {"eight levels a gift: the last at level 48", {0.125F}, ""},
      {"ten levels a gift: the last on the last level", {0.1F}, ""},
      {"the last gift on level 40", {0.5F, 0.5F, 0.5F, 0.5F, 0.0625F}, "at level 40"},
      {"twelve levels a gift: the last after the end", {0.0834F}, "at level 72"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempAssetRoot assets;
    assets.Write(
        "tables/LevelMasterPack.json",
        json{{"type", "LevelMasterPack"}, {"masters", json::array({{{"dates", json::array({{{"levels", levels}}})}}})}}
            .dump());
    assets.Write("tables/GiftMaster.json", json{{"type", "GiftMaster"}, {"giftGaugeAdditions", c.gains}}.dump());
    AssetDatabase::Initialize({AssetDatabase::DefaultRoot(), assets.Path()});
    const std::string problems = Problems();
    const auto gifts = problems.find("receives the last of the 6 gift skins");
    if (*c.problem == '\0') {
      EXPECT_EQ(gifts, std::string::npos) << problems;
    } else {
      ASSERT_NE(gifts, std::string::npos) << problems;
      EXPECT_NE(problems.find(c.problem, gifts), std::string::npos) << problems;
      EXPECT_NE(problems.find("between level 41 and the sequence's end"), std::string::npos) << problems;
    }
  }
}

}  // namespace
}  // namespace Velmora::Tests
