// `velmora validate` on the shops: the shipped panels pass; a cell template
// missing a layer, tabs that miss or repeat a category, a scene that gives the
// shop no cameras and a badge without an image are each named where they are.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Validation.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

json ReadShipped(const std::string& relative) {
  std::ifstream in(Engine::AssetDatabase::DefaultRoot() / relative);
  return json::parse(in);
}

std::vector<Engine::LoadError> ShopProblems() {
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  std::vector<Engine::LoadError> problems;
  for (const auto& e : report.Errors())
    if (e.component == "SkinShopController" || e.component == "SkinImageUI" || e.component == "FurnitureImageUI" ||
        e.component == "NotificationIcon" || e.component == "FurnitureSelectButton")
      problems.push_back(e);
  return problems;
}

TEST(ShopValidationTest, TheShippedShopsPass) {
  TempAssets assets;
  assets.Use();
  EXPECT_TRUE(ShopProblems().empty());
}

TEST(ShopValidationTest, EachBrokenPartIsNamedByFileObjectComponentAndField) {
  TempAssets assets;
  // A skin cell without its price.
  json cell = ReadShipped("prefabs/room/SkinCell.json");
  cell["components"][3].erase("priceText");
  assets.Write("prefabs/room/SkinCell.json", cell);
  // Tabs: the table twice, no decorations.
  json shops = ReadShipped("prefabs/room/Shops.json");
  shops["components"][1]["furnitureSelectButtons"][4] = "FurniturePanel/Body/Tabs/Table";
  assets.Write("prefabs/room/Shops.json", shops);
  // A badge on an object without an image.
  assets.Write("prefabs/room/LooseBadge.json",
               {{"name", "LooseBadge"},
                {"children",
                 json::array({{{"name", "Badge"},
                               {"components", json::array({{{"type", "NotificationIcon"}, {"_enum", "Shop"}}})}}})}});
  // A scene that places the shops without cameras.
  assets.Write("scenes/ShopsWithoutCameras.json",
               {{"objects", json::array({{{"name", "Canvas"},
                                          {"components", json::array({{{"type", "Canvas"}}})},
                                          {"children", json::array({{{"prefab", "Shops"}}})}}})}});
  assets.Use();

  struct Expected {
    std::string fileEnd, object, component, field, message;
  };
  const std::vector<Expected> expected = {
      {"SkinCell.json", "", "SkinImageUI", "priceText", "must be set"},
      {"Shops.json", "", "SkinShopController", "furnitureSelectButtons", "no tab opens the category Interior"},
      {"Shops.json", "", "SkinShopController", "furnitureSelectButtons", "more than one tab opens the category Table"},
      {"LooseBadge.json", "Badge", "NotificationIcon", "", "a badge needs an Image on its object"},
      {"ShopsWithoutCameras.json", "Canvas/Shops", "SkinShopController", "cameraManager", "must be set"},
      // The scene's shop is the same prefab, with the same tabs.
      {"ShopsWithoutCameras.json", "Canvas/Shops", "SkinShopController", "furnitureSelectButtons",
       "no tab opens the category Interior"},
      {"ShopsWithoutCameras.json", "Canvas/Shops", "SkinShopController", "furnitureSelectButtons",
       "more than one tab opens the category Table"},
      // So is the room's.
      {"Room.json", "Canvas/Shops", "SkinShopController", "furnitureSelectButtons",
       "no tab opens the category Interior"},
      {"Room.json", "Canvas/Shops", "SkinShopController", "furnitureSelectButtons",
       "more than one tab opens the category Table"},
  };
  const auto problems = ShopProblems();
  for (const Expected& e : expected) {
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const Engine::LoadError& p) {
      return p.file.ends_with(e.fileEnd) && p.objectPath == e.object && p.component == e.component &&
             p.field == e.field && p.message == e.message;
    });
    EXPECT_TRUE(found) << e.fileEnd << " " << e.object << " " << e.component << "." << e.field << ": " << e.message;
  }
  // Nothing else: the rest of the shipped content stays sound.
  EXPECT_EQ(problems.size(), expected.size()) << [&] {
    std::string all;
    for (const auto& p : problems) all += p.ToString() + "\n";
    return all;
  }();
}

}  // namespace
}  // namespace Velmora::Tests
