// Content checks of the exit parking scene for `velmora validate`: the scene
// has its five templates and the parts the intro works with, and every
// template is re-solved: it must sit on the grid, be solvable, keep the par
// the solver finds with a stored solution of that many slides that drives the
// couple out, and let no other car reach the exit in any reachable state (the
// probe's goal flag never clears, so every car would freeze).
#include <fmt/format.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/exit_parking/ExitParkingBoard.h"
#include "game/minigames/exit_parking/ExitParkingScene.h"
#include "game/minigames/exit_parking/ExitParkingSolver.h"
#include "game/minigames/exit_parking/ExitParkingStage.h"
#include "game/tables/LevelStages.h"

// Answers with the constant, not with what a scene file holds; CheckScene compares the scene's
// list with the same constant.
VELMORA_REGISTER_LEVEL_STAGES("ExitParking", []() -> std::optional<int> {
  return Velmora::Game::ExitParking::ExitParkingScene::TemplateCount;
})

namespace Velmora::Game::ExitParking {

namespace {

using Engine::LoadReport;

// Words a solver line from the driver's view: a slide of +1 by a car whose `forward` is -1 reads
// "backward". The indices must belong to `board`, as they do for lines solved from it.
std::string Describe(const ExitParkingBoard& board, const std::vector<ExitParkingSlide>& slides) {
  std::string line;
  for (const ExitParkingSlide& slide : slides) {
    const auto& car = board.cars[static_cast<size_t>(slide.car)];
    line += fmt::format("{} {}, ", car.name, slide.direction * car.forward > 0 ? "forward" : "backward");
  }
  // The guard matters for an empty line, where size() - 2 would wrap to a huge length.
  if (line.size() >= 2) line.resize(line.size() - 2);  // the last ", "
  return line;
}

// Checks in stages, each relying on the one before: build, find the stored data, read the grid,
// solve, then compare. It returns early where the next step would have nothing sound to work on.
void CheckTemplate(Engine::World& sandbox, const Engine::PrefabRef& stage, LoadReport& report) {
  const auto prefab = stage.Get();
  if (!prefab) return;  // the reference check names a missing template
  const std::string file = prefab->File();
  // What the build reports stays in this local report and is not passed on; only the findings of
  // this check reach `report`.
  LoadReport building;
  Engine::GameObject* root = Engine::BuildPrefab(sandbox, *prefab, nullptr, building);
  if (root == nullptr) return;
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, "", "ExitParkingStage", field, message});
  };
  const ExitParkingStage* stored = root->GetComponent<ExitParkingStage>();
  if (stored == nullptr) {
    problem("", "the stage's root needs an ExitParkingStage with its par and solution");
    return;
  }
  std::vector<std::string> geometry;
  const ExitParkingBoard board = ExitParkingBoard::FromStage(*root, geometry);
  for (const std::string& message : geometry) problem("", message);
  // All geometry problems are listed before stopping. Solving a partial board would give a
  // misleading par, as refused cars and walls are absent from it.
  if (!geometry.empty()) return;
  const ExitParkingSolver solver(board);
  const ExitParkingSolution solved = solver.Solve();
  // Does not return, so a wrong par or solution is still reported in the same run.
  if (solved.otherCarReachesGoal)
    problem("", fmt::format("another car can reach the exit after: {} (every car would freeze)",
                            Describe(board, solved.otherCarLine)));
  if (!solved.par) {
    problem("par", fmt::format("the date car cannot leave ({} states reached)", solved.statesReached));
    return;
  }
  if (stored->par != *solved.par)
    problem("par", fmt::format("the par is {}, the solver finds {} ({})", stored->par, *solved.par,
                               Describe(board, solved.slides)));
  std::vector<ExitParkingSlide> slides;
  for (size_t i = 0; i < stored->solution.size(); ++i) {
    const ExitParkingMove& move = stored->solution[i];
    int car = -1;
    // The search does not stop at the first match, so of two cars with one name the later is used.
    for (size_t c = 0; c < board.cars.size(); ++c)
      if (board.cars[c].name == move.car) car = static_cast<int>(c);
    if (car < 0) problem(fmt::format("solution[{}].car", i), fmt::format("the stage has no car '{}'", move.car));
    if (move.direction != 1 && move.direction != -1)
      problem(fmt::format("solution[{}].direction", i), "a car slides forward (1) or backward (-1)");
    // Stored directions are relative to the car's facing, the solver's to its line: a stored -1
    // for a car with `forward` -1 becomes +1. An unknown car is kept as -1, which makes Replay
    // refuse the list instead of playing it with a slide missing.
    slides.push_back({car, car < 0 ? move.direction : move.direction * board.cars[static_cast<size_t>(car)].forward});
  }
  const auto replayed = solver.Replay(slides);
  if (!replayed)
    problem("solution", "the stored slides do not drive the date car out");
  else if (*replayed != stored->par)
    problem("solution", fmt::format("the stored solution takes {} slides, not the par {}", *replayed, stored->par));
}

void CheckScene(const ExitParkingScene& scene, const std::string& file, Engine::World& sandbox, LoadReport& report) {
  const std::string at = scene.GetTransform().Path();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, at, "ExitParkingScene", field, message});
  };
  if (scene.stages.size() != static_cast<size_t>(ExitParkingScene::TemplateCount))
    problem("stages", fmt::format("the scene needs {} stage templates, found {}", ExitParkingScene::TemplateCount,
                                  scene.stages.size()));
  // Init accepts any number of surroundings and would show a third one like the normal one, so a
  // wrong count only comes to light here.
  if (scene.envs.size() != 2) problem("envs", "the scene needs its two surroundings (normal, second stage)");
  if (scene.cameraManager.Get() == nullptr)
    problem("cameraManager", "must be set");
  else if (scene.cameraManager->GetVirtualCamera(ExitParkingScene::ClearCamera) == nullptr)
    problem("cameraManager", "the scene switches to cameras 2 and 3: name three cameras");
  // The scene skips these parts quietly when they are unset, and without the probe the avoid hint
  // ends at once, so a gap would be easy to miss in play.
  if (scene._detector.Get() == nullptr) problem("_detector", "must be set");
  if (scene.swipeUI.Get() == nullptr) problem("swipeUI", "must be set");
  if (scene.avoidUI.Get() == nullptr) problem("avoidUI", "must be set");
  if (scene.overAll.Get() == nullptr) problem("overAll", "must be set");
  // Runs whatever was found above, so one pass reports the scene's and the templates' problems
  // together.
  for (const Engine::PrefabRef& stage : scene.stages) CheckTemplate(sandbox, stage, report);
}

void CheckExitParkingScenes(LoadReport& report) {
  for (const Engine::AssetInfo& asset : SceneFilesNaming("ExitParkingScene")) {
    // A fresh world for each scene file, so that objects of one scene and its built templates are
    // not found again while checking the next.
    Engine::World sandbox;
    if (!BuildSceneSandbox(sandbox, asset.name)) continue;  // reported by the loading
    for (const ExitParkingScene* scene : sandbox.FindObjectsOfType<ExitParkingScene>(true))
      CheckScene(*scene, asset.path.string(), sandbox, report);
  }
}

}  // namespace

}  // namespace Velmora::Game::ExitParking

VELMORA_REGISTER_VALIDATION("exit_parking.stages", Velmora::Game::ExitParking::CheckExitParkingScenes)
