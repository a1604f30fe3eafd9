// `velmora validate` on the vending machine's stages: a machine without the
// blue drink cannot be won, a button without a can drops nothing, a can
// without a drink's picture, and a "choice" of one button are all reported
// in the stage's own file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// Damages an in-memory copy of the shipped third stage, writes it at the same path in a temporary
// asset set and expects the validator's text to name the file, the stage and the fault. Each case
// is a BrokenMachine whose change edits the JSON, mostly through EachDrink and Component; both
// work on references into the document, so the edits land in that copy and not in the shipped
// file. The last test runs the validator over the shipped assets and expects no mention of the
// vendor stages.
json ShippedStage() {
  std::ifstream file(Engine::AssetDatabase::DefaultRoot() / "prefabs/vendor/VendorStage03.json");
  return json::parse(file);
}

// The pointer leads into the node's own array, so it holds only until that array changes. A node
// without components is turned away first, because operator[] on a mutable json would add the
// missing key as null.
json* Component(json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (auto& c : node["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

template <class F>
void EachDrink(json& stage, F change) {
  // Only direct children of the stage are visited; a button nested deeper would be left unchanged.
  for (auto& child : stage["children"])
    if (json* button = Component(child, "Velmora.Game.Vendor.DrinkButton")) change(child, *button);
}

struct BrokenMachine {
  const char* name;
  // A plain function pointer, so the lambdas in the cases below cannot capture anything.
  void (*change)(json& stage);
  std::vector<std::string> mentions;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const BrokenMachine& c, std::ostream* os) { *os << c.name; }

class BrokenVendorStage : public ::testing::TestWithParam<BrokenMachine> {};

TEST_P(BrokenVendorStage, IsReportedInTheStagesFile) {
  json stage = ShippedStage();
  GetParam().change(stage);
  TempAssets assets;
  // The path has to match the one ShippedStage reads, since the checks below look for this file
  // name and for stage 3.
  assets.Write("prefabs/vendor/VendorStage03.json", stage);
  assets.Use();
  const std::string text = ValidationProblems();
  EXPECT_NE(text.find("VendorStage03.json"), std::string::npos) << text;
  EXPECT_NE(text.find("vendor stage 3"), std::string::npos) << text;
  for (const auto& mention : GetParam().mentions) EXPECT_NE(text.find(mention), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenVendorStage,
    ::testing::Values(BrokenMachine{"NoBlueDrink",
                                    [](json& s) {
                                      EachDrink(s, [](json&, json& b) {
                                        // Recolouring keeps the number of buttons, so the missing
                                        // blue drink is the only thing changed.
                                        if (b["canColor"] == "Blue") b["canColor"] = "Green";
                                      });
                                    },
                                    {"canColor", "cannot be won"}},
                      BrokenMachine{"AButtonWithoutACan",
                                    [](json& s) { EachDrink(s, [](json&, json& b) { b.erase("can"); }); },
                                    {"Drink1", "can", "no can to drop"}},
                      BrokenMachine{"ACanWithoutTheGreenPicture",
                                    [](json& s) {
                                      // The cans sit one level below the buttons' level, hence the
                                      // walk over grandchildren.
                                      for (auto& child : s["children"])
                                        if (child.contains("children"))
                                          for (auto& grand : child["children"])
                                            if (json* can = Component(grand, "Velmora.Game.Vendor.Can"))
                                              can->erase("mainTexture_Green");
                                    },
                                    {"mainTexture_Green", "no picture"}},
                      BrokenMachine{"OneButton",
                                    [](json& s) {
                                      json kept = json::array();
                                      bool first = true;
                                      for (auto& child : s["children"]) {
                                        const bool drink =
                                            Component(child, "Velmora.Game.Vendor.DrinkButton") != nullptr;
                                        // Children that are not drinks are always kept and do not
                                        // use up the flag: with a frame and three buttons, the
                                        // frame and the first button remain.
                                        if (!drink || first) kept.push_back(child);
                                        if (drink) first = false;
                                      }
                                      s["children"] = kept;
                                      // The button that is left becomes the blue one, so the
                                      // machine still has its winning drink and only the count is
                                      // wrong.
                                      EachDrink(s, [](json&, json& b) { b["canColor"] = "Blue"; });
                                    },
                                    {"at least two drink buttons"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VendorValidationTest, TheShippedStagesAreSound) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  const std::string text = ValidationProblems();
  EXPECT_EQ(text.find("vendor"), std::string::npos) << text;
}

}  // namespace
}  // namespace Velmora::Tests
