// The kiss's content check: a room left open on one side lets a steered kiss
// fly for ever, lips without the target tag can never be reached, and a kiss
// that starts active could meet something before it is blown.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "tests/common/TempAssets.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

using Engine::AssetDatabase;

// Breaks a copy of the kiss scene in memory, validates it as the scene in use and searches the
// report's text for the expected messages. ShippedScene supplies the JSON, Named finds the node to
// damage and ValidateWith writes the result to temporary assets before it runs the check. The
// first test validates the unchanged assets, which shows that the messages come from the damage.
nlohmann::json ShippedScene() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return nlohmann::json::parse(TempDir::Read((AssetDatabase::DefaultRoot() / "scenes/Kiss.json").string()));
}

// Looks at the given array and not at its children. The pointer leads into the caller's JSON, so
// edits through it change the scene; it is null when no node has the name.
nlohmann::json* Named(nlohmann::json& nodes, const std::string& name) {
  for (auto& node : nodes)
    if (node.value("name", "") == name) return &node;
  return nullptr;
}

std::string ValidateWith(const nlohmann::json& scene) {
  TempAssets assets;
  assets.Write("scenes/Kiss.json", scene);
  assets.Use();
  Engine::LoadReport report;
  Engine::Validation::Run(report);
  return report.ToString();
}

TEST(KissValidationTest, TheShippedSceneHasNoProblem) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  Engine::LoadReport report;
  Engine::Validation::Run(report);
  const std::string all = report.ToString();
  // Other content may have problems of its own; this fails only on text that names KissScene.
  EXPECT_EQ(all.find("KissScene"), std::string::npos) << all;
}

TEST(KissValidationTest, ARoomOpenOnOneSideIsRejectedOnEveryStage) {
  nlohmann::json scene = ShippedScene();
  nlohmann::json* room = Named(scene["objects"], "Room");
  ASSERT_NE(room, nullptr);
  nlohmann::json& walls = (*room)["children"];
  for (auto it = walls.begin(); it != walls.end(); ++it)
    if (it->value("name", "") == "RightWall") {
      // erase invalidates the iterator, so the loop has to stop here.
      walls.erase(it);
      break;
    }
  const std::string all = ValidateWith(scene);
  EXPECT_NE(all.find("field 'stage 1': "), std::string::npos) << all;
  EXPECT_NE(all.find("rays from the release point meet nothing"), std::string::npos) << all;
  EXPECT_NE(all.find("the kiss could fly for ever"), std::string::npos) << all;
}

TEST(KissValidationTest, UntaggedLipsAndAKissActiveFromTheStartAreRejected) {
  nlohmann::json scene = ShippedScene();
  nlohmann::json* lips = Named(scene["objects"], "Lips");
  ASSERT_NE(lips, nullptr);
  // The tag goes from all the children, so that no other collider can still pass as the target.
  for (auto& child : (*lips)["children"]) child.erase("tag");
  nlohmann::json* kiss = Named(scene["objects"], "Kiss");
  ASSERT_NE(kiss, nullptr);
  (*kiss)["active"] = true;
  // Both faults are in one scene, so the check has to go on after the first problem it finds.
  const std::string all = ValidateWith(scene);
  EXPECT_NE(all.find("the lips need a trigger collider tagged \"ShootTarget\""), std::string::npos) << all;
  EXPECT_NE(all.find("the kiss waits inactive until it is blown"), std::string::npos) << all;
}

}  // namespace
}  // namespace Velmora::Tests
