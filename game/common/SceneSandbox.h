// For the content checks: the scene files that place a given component, and
// a scene or a prefab built into a sandbox world with nothing woken, to look
// at its parts as the file sets them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Game {

// Whether the file names the component type `type` (as "type" in its text).
bool SceneFileMentions(const std::filesystem::path& file, const std::string& type);

// The scene assets whose file names `type`, in the asset database's order.
std::vector<Engine::AssetInfo> SceneFilesNaming(const std::string& type);

// Builds the scene `name` into `sandbox` with nothing woken; false when it does
// not build cleanly (the loading's own check reports that).
bool BuildSceneSandbox(Engine::World& sandbox, const std::string& name);

// Calls `look(scene)` with the first `Scene` of the scene `name` built in a
// sandbox; false when there is no such scene file, it does not build cleanly
// or it holds no `Scene`.
template <class Scene, class Look>
bool WithSandboxScene(const std::string& name, Look&& look) {
  if (!Engine::AssetDatabase::Find(Engine::AssetKind::Scene, name)) return false;
  Engine::World sandbox;
  if (!BuildSceneSandbox(sandbox, name)) return false;
  const auto scenes = sandbox.FindObjectsOfType<Scene>(true);
  if (scenes.empty()) return false;
  look(*scenes.front());
  return true;
}

// Builds one instance of `prefab` into `sandbox` with nothing woken: its root,
// or null when it does not build cleanly (the prefab's own check reports that).
Engine::GameObject* BuildPrefabSandbox(Engine::World& sandbox, const Engine::Prefab& prefab);

}  // namespace Velmora::Game
