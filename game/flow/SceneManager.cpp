/*
 * Passes scene requests to the current world and publishes the names of loaded scenes. LoadScene
 * checks the scene registry before it asks the world, and ReloadCurrentScene goes through the same
 * check. Load notices travel from the world's callback through SceneLoadedStream to the
 * subscribers.
 */
#include "game/flow/SceneManager.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "engine/rx/Subject.h"

namespace Velmora {

using Engine::Log;
using Engine::World;

namespace {

// One per world: tells the scene loads of its world to every subscriber.
class SceneLoadedStream final : public Engine::EngineSystem {
 public:
  explicit SceneLoadedStream(World&) {}
  void OnSceneLoaded(World& world) override { loaded.OnNext(world.ActiveSceneName()); }
  Engine::Subject<std::string> loaded;
};

}  // namespace

bool SceneManager::Exists(const std::string& sceneName) { return Engine::SceneRegistry::Exists(sceneName); }

std::string SceneManager::ActiveSceneName() { return World::Current().ActiveSceneName(); }

// True means the request was handed to the world, not that the scene has loaded; code that needs
// the loaded scene subscribes to OnSceneLoadedAsObservable.
bool SceneManager::LoadScene(const std::string& sceneName) {
  if (!Exists(sceneName)) {
    Log::Error("LoadScene === {}: this build has no such scene", sceneName);
    return false;
  }
  Log::Info("LoadScene === {}", sceneName);
  World::Current().LoadScene(sceneName);
  return true;
}

bool SceneManager::ReloadCurrentScene() { return LoadScene(ActiveSceneName()); }

Engine::Observable<std::string> SceneManager::OnSceneLoadedAsObservable() {
  return World::Current().GetSystem<SceneLoadedStream>().loaded.AsObservable();
}

}  // namespace Velmora
