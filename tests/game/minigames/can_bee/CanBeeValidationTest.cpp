// The can and bee content checks: a room open on one side lets a steered
// projectile fly for ever, a stage without its target (the hole, the bee, the
// miss areas) cannot be won or lost as it should, and a scene missing a view
// or with its projectile active from the start is not a throwing scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "tests/common/TempAssets.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

using Engine::AssetDatabase;

// Breaks copies of the shipped scenes and stage prefabs one part at a time and checks that content
// validation names each fault. A test parses a shipped JSON file, edits it in memory, writes it
// into a TempAssets under the same relative path and searches the report's text for the expected
// message. The edited files must be written before Validate is called, because it switches to them
// and runs the validation at once.
nlohmann::json Shipped(const std::string& relative) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return nlohmann::json::parse(TempDir::Read((AssetDatabase::DefaultRoot() / relative).string()));
}

// The pointer leads into the array itself, so edits through it change the scene; adding to or
// erasing from that same array would invalidate it.
nlohmann::json* Named(nlohmann::json& nodes, const std::string& name) {
  for (auto& node : nodes)
    if (node.value("name", "") == name) return &node;
  return nullptr;
}

void Erase(nlohmann::json& nodes, const std::string& name) {
  for (auto it = nodes.begin(); it != nodes.end(); ++it)
    if (it->value("name", "") == name) {
      // Erasing invalidates the iterator, so the loop must be left here; only the first match
      // goes, and without a match the array stays as it is.
      nodes.erase(it);
      return;
    }
}

std::string Validate(TempAssets& assets) {
  assets.Use();
  Engine::LoadReport report;
  Engine::Validation::Run(report);
  return report.ToString();
}

TEST(CanBeeValidationTest, TheShippedScenesHaveNoProblem) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  Engine::LoadReport report;
  Engine::Validation::Run(report);
  const std::string all = report.ToString();
  // The report covers all content, so only a mention of these two scenes fails the test.
  EXPECT_EQ(all.find("CanScene"), std::string::npos) << all;
  EXPECT_EQ(all.find("BeeScene"), std::string::npos) << all;
}

TEST(CanBeeValidationTest, AnOpenRoomAMissingFlightViewAndACanActiveFromTheStartAreRejected) {
  nlohmann::json scene = Shipped("scenes/Can.json");
  nlohmann::json* room = Named(scene["objects"], "Room");
  ASSERT_NE(room, nullptr);
  Erase((*room)["children"], "BackWall");
  nlohmann::json* cameras = Named(scene["objects"], "Cameras");
  ASSERT_NE(cameras, nullptr);
  (*cameras)["components"][1]["cameras"].erase(2);
  nlohmann::json* can = Named(scene["objects"], "Can");
  ASSERT_NE(can, nullptr);
  (*can)["active"] = true;
  TempAssets assets;
  assets.Write("scenes/Can.json", scene);
  const std::string all = Validate(assets);
  EXPECT_NE(all.find("the can could fly for ever"), std::string::npos) << all;
  // The view erased above sat at index 2; the message counts from 1, hence camera 3.
  EXPECT_NE(all.find("camera 3 is missing"), std::string::npos) << all;
  EXPECT_NE(all.find("the projectile waits inactive until it is thrown"), std::string::npos) << all;
}

TEST(CanBeeValidationTest, StagesWithoutTheirHoleOrBeeOrMissAreasAreRejected) {
  nlohmann::json canStage = Shipped("prefabs/can_bee/CanStage01.json");
  nlohmann::json* bin = Named(canStage["children"], "Bin");
  ASSERT_NE(bin, nullptr);
  // The hole sits one level deeper, under the bin, while the bee and the miss areas are direct
  // children of their stages.
  Erase((*bin)["children"], "Hole");
  nlohmann::json beeStage = Shipped("prefabs/can_bee/BeeStage02.json");
  Erase(beeStage["children"], "Bee");
  nlohmann::json lonelyBee = Shipped("prefabs/can_bee/BeeStage03.json");
  Erase(lonelyBee["children"], "MissAreas");
  TempAssets assets;
  assets.Write("prefabs/can_bee/CanStage01.json", canStage);
  assets.Write("prefabs/can_bee/BeeStage02.json", beeStage);
  assets.Write("prefabs/can_bee/BeeStage03.json", lonelyBee);
  const std::string all = Validate(assets);
  EXPECT_NE(all.find("has no TrashHoleController"), std::string::npos) << all;
  EXPECT_NE(all.find("has no BeeController"), std::string::npos) << all;
  EXPECT_NE(all.find("has no MissAreaController"), std::string::npos) << all;
}

}  // namespace
}  // namespace Velmora::Tests
