// Plays a scene of the throwing games (the can, the bee, the kiss) headless
// through the real scene, physics and input, with a look at the world after
// every frame; and builds one of them on its own for calling its code directly.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/stages/StagePlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/ModelController.h"
#include "game/level/StageSolution.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests::ProjectileKit {

using Engine::Json;
using Engine::World;

constexpr float kFrame = 1.0F / 60.0F;

inline Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
inline Json Tap(const std::string& object) { return {{"do", "tap"}, {"object", object}}; }
inline Json Start() { return Tap("Canvas/TapToStart"); }
inline Json Skip() { return Tap("Interface/Skip"); }
inline Json Sdk(const std::string& outcome) { return {{"do", "sdk"}, {"outcome", outcome}}; }
inline Json Drag(int dx, int dy, int frames) {
  return {{"do", "drag"}, {"from", {270, 480}}, {"to", {270 + dx, 480 + dy}}, {"frames", frames}};
}

template <class Scene>
struct Play {
  std::string scene;
  int stage = 1;
  Json steps = Json::array();
  StageEnding ending = StageEnding::Clear;
  Json checks = Json::array();
  float settle = 1.0F;
  std::function<void(World&)> started;
  std::function<void(World&, Scene&)> look;  // after every frame
};

// A play of stage `stage` of the scene file `scene` with these steps, expected to end so.
template <class Scene>
Play<Scene> PlayOf(const std::string& scene, int stage, Json steps, StageEnding ending = StageEnding::Clear) {
  Play<Scene> play;
  play.scene = scene;
  play.stage = stage;
  play.steps = std::move(steps);
  play.ending = ending;
  return play;
}

template <class Scene>
App::StagePlayReport PlayIt(const Play<Scene>& play) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  StageSolution solution;
  solution.scene = play.scene;
  solution.stage = play.stage;
  solution.settleSeconds = play.settle;
  StageLine line;
  line.ending = play.ending;
  line.steps = play.steps;
  line.checks = play.checks;
  App::StagePlaySettings settings;
  settings.started = play.started;
  settings.afterFrame = [&play](World& world) {
    if (!play.look) return;
    if (Scene* scene = world.FindObjectOfType<Scene>()) play.look(world, *scene);
  };
  return App::StagePlayer::Play(solution, line, settings);
}

inline Engine::GameObject* Find(World& world, const std::string& path) {
  for (Engine::GameObject* root : world.RootObjects()) {
    if (root->Name() == path) return root;
    const std::string prefix = root->Name() + "/";
    if (path.rfind(prefix, 0) == 0)
      if (Engine::Transform* t = root->GetTransform().Find(path.substr(prefix.size()))) return &t->GetGameObject();
  }
  return nullptr;
}

inline bool Active(World& world, const std::string& path) {
  Engine::GameObject* o = Find(world, path);
  return o != nullptr && o->ActiveInHierarchy();
}

// Renames every part of `model` called `from` to `to`, so that a test can take away a part the game looks for.
inline void RenameParts(Engine::GameObject& model, const std::string& from, const std::string& to) {
  for (Engine::Transform* t : model.GetComponentsInChildren<Engine::Transform>(true))
    if (t->Name() == from) t->GetGameObject().SetName(to);
}

// The animator state a character is in ("" without a character or an animator).
inline std::string StateOf(const Game::ModelController* character) {
  const Engine::Animator* animator = character != nullptr ? character->GetAnimator() : nullptr;
  return animator != nullptr ? animator->GetCurrentStateInfo().name : "";
}

// The shipped scene `name` built, not started, in a world with a save of its
// own: `built` says whether the file built, `scene` is its `Scene` (or null).
template <class Scene>
struct BuiltScene {
  // The shipped assets are in use before the world is made.
  struct UsedAssets : TempAssets {
    UsedAssets() { Use(); }
  };

  SaveSandbox save;
  UsedAssets assets;
  World world;
  Engine::LoadReport report;
  bool built = false;
  Scene* scene = nullptr;

  explicit BuiltScene(const std::string& name) {
    save.PointWorld(world);
    built = Engine::BuildSceneFile(world, name, report);
    scene = world.FindObjectOfType<Scene>();
  }
};

}  // namespace Velmora::Tests::ProjectileKit
