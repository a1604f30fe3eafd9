// Helpers of the driving games' tests: the shipped stages and solutions, the
// lines every stage is played with, and plays of the real scene headless.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/level/StageSolution.h"
#include "game/minigames/taxi/DrivingAutopilot.h"
#include "game/minigames/taxi/DrivingScene.h"
#include "game/minigames/taxi/DrivingStageMaster.h"

namespace Velmora::Tests::Driving {

using Game::Driving::DrivingScene;
using Game::Driving::DrivingStageMaster;

inline const std::vector<std::string>& DrivingScenes() {
  static const std::vector<std::string> scenes{"Taxi", "TaxiToPark"};
  return scenes;
}

inline std::shared_ptr<const DrivingStageMaster> ShippedStages(const std::string& scene) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  return Engine::AssetDatabase::Load<DrivingStageMaster>(DrivingStageMaster::AssetNameFor(scene.c_str()));
}

// The solution kept for a shipped stage (the shipped assets made the asset roots first).
inline std::shared_ptr<const StageSolution> ShippedSolution(const std::string& scene, int stage) {
  ShippedStages(scene);
  return StageSolution::For(scene, stage);
}

// Every (scene, stage) shipped.
inline std::vector<std::pair<std::string, int>> ShippedStageList() {
  std::vector<std::pair<std::string, int>> all;
  for (const auto& scene : DrivingScenes())
    if (auto master = ShippedStages(scene))
      for (int stage = 1; stage <= master->Max(); ++stage) all.emplace_back(scene, stage);
  return all;
}

// Where the finger goes down while driving: the middle of the road, below the panel's place.
inline constexpr float kHoldX = 270.0F;
inline constexpr float kHoldY = 420.0F;

// The bonus line: the offer taken, the screen held from the start to the end.
inline StageLine BonusLine() {
  StageLine line;
  line.name = "bonus";
  line.ending = StageEnding::Clear;
  line.steps = Engine::Json::array({
      {{"do", "wait"}, {"seconds", 0.1}},
      {{"do", "tap"}, {"object", "Canvas/BonusRoot/Watch"}},
      {{"do", "press"}, {"at", {kHoldX, kHoldY}}},
      {{"do", "wait"}, {"seconds", 25}},
  });
  return line;
}

inline DrivingScene* SceneOf(Engine::World& world) { return world.FindObjectOfType<DrivingScene>(true); }

// Plays the stage with the driving rule doing the holding (the offer declined), at a seed;
// `decisions` gets the frames at which the finger went down (true) or up (false).
inline App::StagePlayReport DriveByRule(const std::string& scene, int stage, unsigned long long seed,
                                        std::vector<std::pair<int, bool>>* decisions = nullptr) {
  StageSolution solution;
  solution.scene = scene;
  solution.stage = stage;
  solution.seed = seed;
  solution.settleSeconds = 0.0F;
  StageLine line;
  line.ending = StageEnding::Clear;
  line.steps = Engine::Json::array({
      {{"do", "wait"}, {"seconds", 0.1}},
      {{"do", "tap"}, {"object", "Canvas/BonusRoot/NoThanks"}},
      {{"do", "wait"}, {"seconds", 30}},
  });
  App::StagePlaySettings settings;
  settings.seed = seed;
  int frame = 0;
  bool held = false;
  settings.afterFrame = [&](Engine::World& world) {
    ++frame;
    DrivingScene* driving = SceneOf(world);
    if (driving == nullptr || !driving->RideStarted() || driving->GetEnding() != DrivingScene::Ending::None) return;
    const auto* car = driving->playerCarCtrl.Get();
    if (car == nullptr) return;
    const bool hold = Game::Driving::DrivingAutopilot::ShouldHold(*car, world);
    if (hold == held) return;
    held = hold;
    auto& input = world.GetSystem<Engine::Input>();
    if (hold)
      input.PushPointerDown({kHoldX, kHoldY});
    else
      input.PushPointerUp({kHoldX, kHoldY});
    if (decisions != nullptr) decisions->emplace_back(frame, hold);
  };
  return App::StagePlayer::Play(solution, line, settings);
}

}  // namespace Velmora::Tests::Driving
