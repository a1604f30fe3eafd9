// Plays a can or a bee scene headless through the real scene, physics and
// input, with a look at the world after every frame.
#pragma once

#include <functional>
#include <string>

#include "app/stages/StagePlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/level/StageSolution.h"
#include "game/minigames/can_bee/ThrowingScene.h"

namespace Velmora::Tests::Throwing {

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

// The number of the camera view in force (0 when none is).
inline int CameraInForce(const Game::ThrowingScene& scene) {
  const Game::VirtualCameraManager* cameras = scene.cameraManager.Get();
  if (cameras == nullptr) return 0;
  for (int n = 1; n <= 3; ++n)
    if (const auto* view = cameras->GetVirtualCamera(n);
        view != nullptr && view->Priority() == Game::VirtualCameraManager::ActivePriority)
      return n;
  return 0;
}

inline bool Projectile(const Game::ThrowingScene& scene) {
  const Game::BulletController* bullet = scene.bulletCtrl.Get();
  return bullet != nullptr && bullet->GetGameObject().ActiveInHierarchy();
}

inline bool UnderRightHand(const Engine::Transform* t) {
  return t != nullptr && t->Parent() != nullptr && t->Parent()->Name() == "RightHand";
}

}  // namespace Velmora::Tests::Throwing

namespace Velmora::Tests::Throwing {

// The expression the girl shows (-1 before her face is found or when none is shown).
inline int FaceShown(const Game::ThrowingScene& scene) {
  const Game::GirlController* girl = scene.girlCtrl.Get();
  const Game::FaceController* face = girl != nullptr ? girl->GetFaceController() : nullptr;
  if (face == nullptr) return -1;
  for (size_t i = 0; i < face->models.size(); ++i)
    if (const Engine::GameObject* m = face->models[i].Get(); m != nullptr && m->ActiveSelf())
      return static_cast<int>(i);
  return -1;
}

}  // namespace Velmora::Tests::Throwing
