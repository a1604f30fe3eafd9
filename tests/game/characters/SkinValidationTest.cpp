// `velmora validate` on the skin table: the shipped table and models pass,
// and each kind of broken row or model is reported where it is.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "tests/common/ValidationProblems.h"
#include "tests/game/meta/SkinTables.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// The counterpart of the broken cases: an empty report on the untouched assets shows that their
// problems come from what each case adds.
TEST(SkinValidationTest, TheShippedSkinsAndModelsPass) {
  TempAssets assets;
  assets.Use();
  EXPECT_EQ(ValidationProblems(), "");
}

struct BrokenSkin {
  const char* name;
  std::vector<SkinRow> rows;
  // Pieces of text that must all occur in the report, in whatever order; other problems in the
  // report do not fail the case.
  std::vector<std::string> mentions;
  // Added behind the rows above, so after two of them it is skins[2]. Null adds nothing.
  json extraRow = nullptr;  // a row written by hand
};

// GoogleTest finds this by its name and parameter type and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BrokenSkin& c, std::ostream* os) { *os << c.name; }

class BrokenSkinTest : public ::testing::TestWithParam<BrokenSkin> {
 protected:
  void SetUp() override {
    // Models and a controller the rows below may use.
    assets.Write(
        "prefabs/NoRightHand.json",
        {{"prefab", "boy_01"},
         {"name", "NoRightHand"},
         {"overrides", json::array({{{"path", "Hips/Spine/RightArm/RightForeArm/RightHand"}, {"name", "Hand_R"}}})}});
    assets.Write("prefabs/Faceless.json", {{"prefab", "CharacterBody"}, {"name", "Faceless"}});
    assets.Write(
        "prefabs/NoKiss.json",
        {{"prefab", "boy_01"},
         {"name", "NoKiss"},
         {"overrides", json::array({{{"path", ""}, {"type", "Animator"}, {"controller", "NoKissController"}}})}});
    // Made from the shipped controller with one state taken out, so the copy keeps up with changes
    // to the other states.
    std::ifstream shipped(Engine::AssetDatabase::DefaultRoot() / "anim/couple/CoupleController.json");
    json controller = json::parse(shipped);
    auto& states = controller["states"];
    for (auto it = states.begin(); it != states.end(); ++it)
      if ((*it)["name"] == "Kiss") {
        // Erasing invalidates the iterator, so the loop has to end right here.
        states.erase(it);
        break;
      }
    assets.Write("anim/NoKissController.json", controller);
    std::filesystem::create_directories(assets.Root() / "pictures");
    // The file exists under a picture's name but cannot be decoded, which is a different problem
    // from a missing file.
    std::ofstream(assets.Root() / "pictures/garbled.png") << "not a picture";
  }
  TempAssets assets;
};

TEST_P(BrokenSkinTest, IsReportedWithItsFileAndField) {
  const BrokenSkin& c = GetParam();
  json pack = SkinPack({c.rows});
  if (!c.extraRow.is_null()) pack["masters"][0]["skins"].push_back(c.extraRow);
  assets.Write("tables/SkinMasterPack.json", pack);
  // Only after the table and the models are written, so that the database is set up on the
  // finished folder.
  assets.Use();
  const std::string report = ValidationProblems();
  for (const auto& mention : c.mentions) EXPECT_NE(report.find(mention), std::string::npos) << report;
}

// The picture goes into gaugeFill alone while the icon stays a shipped one, so a bad picture is a
// fault of one field.
json Row(const std::string& name, const std::string& prefab, const std::string& picture = "boy_01_icon.png") {
  return {{"name", name}, {"prefab", prefab}, {"gaugeFill", picture}, {"icon", "boy_01_icon.png"}};
}

// These two fill indexes 0 and 1 in most cases, which puts the broken row at skins[2]. A repeated
// name is reported at its second row, hence skins[3] there. Leaving out girl_01 is a problem in
// itself, so the other cases include it.
const SkinRow kBoy{"boy_01"};
const SkinRow kGirl{"girl_01"};

// The name of a case also becomes part of the test's name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSkinTest,
    ::testing::Values(
        BrokenSkin{"NeitherBoyNorGirl",
                   {kBoy, kGirl, {"cat_01"}},
                   {"SkinMasterPack.json", "masters[0].skins[2].name", "neither"}},
        BrokenSkin{"TwiceTheSameName",
                   {kBoy, kGirl, {"boy_03"}, {"boy_03"}},
                   {"masters[0].skins[3].name", "a second row named 'boy_03'"}},
        BrokenSkin{"NoDefaultGirl", {kBoy, {"girl_02"}}, {"masters[0].skins", "the default skin 'girl_01' is missing"}},
        BrokenSkin{"NegativePrice", {kBoy, kGirl, {"boy_03", 0, false, -5}}, {"masters[0].skins[2].price", "negative"}},
        BrokenSkin{"MissingBone",
                   {kBoy, kGirl},
                   {"NoRightHand.json", "no bone named 'RightHand'",
                    "the clips move 'Hips/Spine/RightArm/RightForeArm/RightHand'"},
                   Row("boy_09", "NoRightHand")},
        BrokenSkin{"NoFace",
                   {kBoy, kGirl},
                   {"Faceless.json", "component 'FaceController'", "has no face"},
                   Row("boy_09", "Faceless")},
        BrokenSkin{"ControllerWithoutAState",
                   {kBoy, kGirl},
                   {"NoKissController.json", "no state 'Kiss'"},
                   Row("boy_09", "NoKiss")},
        BrokenSkin{"UnreadablePortrait",
                   {kBoy, kGirl},
                   {"masters[0].skins[2].gaugeFill", "'garbled.png' is not a readable picture"},
                   Row("boy_09", "boy_09", "garbled.png")},
        BrokenSkin{"MissingModel",
                   {kBoy, kGirl},
                   {"SkinMasterPack.json", "no prefab named 'boy_77'"},
                   Row("boy_09", "boy_77")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
