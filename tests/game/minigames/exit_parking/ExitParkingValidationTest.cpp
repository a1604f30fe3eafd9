// `velmora validate` re-solves every template: it names a stage whose par or
// stored line disagrees with the solver, a car off the grid, a stage the
// couple cannot leave, and one where another car can reach the exit.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "tests/common/TempAssets.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

using Engine::AssetDatabase;

nlohmann::json Shipped(int stage) {
  const auto path = AssetDatabase::DefaultRoot() /
                    ("prefabs/exit_parking/stages/ExitParkingStage0" + std::to_string(stage) + ".json");
  return nlohmann::json::parse(TempDir::Read(path.string()));
}
void Put(TempAssets& assets, int stage, const nlohmann::json& prefab) {
  assets.Write("prefabs/exit_parking/stages/ExitParkingStage0" + std::to_string(stage) + ".json", prefab);
}
nlohmann::json& Child(nlohmann::json& prefab, const std::string& name) {
  for (auto& child : prefab["children"])
    if (child.value("name", "") == name) return child;
  throw std::runtime_error("no child " + name);
}

TEST(ExitParkingValidationTest, NamesEveryStageTheSolverDisagreesWith) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  TempAssets assets;
  // 1: a car between the couple and the exit, free to drive out itself.
  nlohmann::json first = Shipped(1);
  first["children"].push_back(
      {{"prefab", "ParkingCar"}, {"name", "CarX"}, {"position", {2.5, 0.6, 1.25}}, {"rotation", {0, 90, 0}}});
  Put(assets, 1, first);
  // 2: a par one too high.
  nlohmann::json second = Shipped(2);
  second["components"][0]["par"] = 4;
  Put(assets, 2, second);
  // 3: a stored line naming a car the stage does not have.
  nlohmann::json third = Shipped(3);
  third["components"][0]["solution"][0]["car"] = "CarZ";
  Put(assets, 3, third);
  // 4: a car 0.7 off its cells.
  nlohmann::json fourth = Shipped(4);
  Child(fourth, "CarA")["position"][0] = Child(fourth, "CarA")["position"][0].get<double>() + 0.7;
  Put(assets, 4, fourth);
  // 5: a wall in the couple's row.
  nlohmann::json fifth = Shipped(5);
  fifth["children"].push_back(
      {{"prefab", "ParkingWall"}, {"name", "Extra"}, {"position", {3.75, 0.7, 1.25}}, {"scale", {2.5, 1.4, 2.5}}});
  Put(assets, 5, fifth);
  assets.Use();

  Engine::LoadReport report;
  Engine::Validation::Run(report);
  const std::string all = report.ToString();
  auto has = [&](const std::string& part) { return all.find(part) != std::string::npos; };
  EXPECT_TRUE(
      has("ExitParkingStage01.json, component 'ExitParkingStage': another car can reach the exit "
          "after: CarX forward (every car would freeze)"))
      << all;
  EXPECT_TRUE(
      has("ExitParkingStage02.json, component 'ExitParkingStage', field 'par': the par is 4, the solver finds 3"))
      << all;
  EXPECT_TRUE(has("the stored solution takes 3 slides, not the par 4")) << all;
  EXPECT_TRUE(
      has("ExitParkingStage03.json, component 'ExitParkingStage', field 'solution[0].car': the stage has no "
          "car 'CarZ'"))
      << all;
  EXPECT_TRUE(
      has("ExitParkingStage04.json, component 'ExitParkingStage': the car 'ExitParkingStage04/CarA' "
          "is not on two whole cells of the 8 x 8 grid"))
      << all;
  EXPECT_TRUE(has("ExitParkingStage05.json, component 'ExitParkingStage', field 'par': the date car cannot leave"))
      << all;
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
}

}  // namespace
}  // namespace Velmora::Tests
