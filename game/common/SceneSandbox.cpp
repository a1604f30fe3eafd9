/*
 * Finds scene files by searching their text for a type name, and builds scenes or prefabs into a
 * sandbox world. Both builders suspend activation before they build and count any unclean report
 * as failure.
 */
#include "game/common/SceneSandbox.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace Velmora::Game {

bool SceneFileMentions(const std::filesystem::path& file, const std::string& type) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // The quotes keep "Skin" from matching inside "SkinPalette". A file that cannot be opened gives
  // empty text and so false.
  return text.str().find("\"" + type + "\"") != std::string::npos;
}

std::vector<Engine::AssetInfo> SceneFilesNaming(const std::string& type) {
  std::vector<Engine::AssetInfo> found;
  for (Engine::AssetInfo& asset : Engine::AssetDatabase::All())
    if (asset.kind == Engine::AssetKind::Scene && SceneFileMentions(asset.path, type))
      found.push_back(std::move(asset));
  return found;
}

bool BuildSceneSandbox(Engine::World& sandbox, const std::string& name) {
  sandbox.SuspendActivation();
  Engine::LoadReport building;
  return Engine::BuildSceneFile(sandbox, name, building) && building.Ok();
}

Engine::GameObject* BuildPrefabSandbox(Engine::World& sandbox, const Engine::Prefab& prefab) {
  sandbox.SuspendActivation();
  Engine::LoadReport building;
  Engine::GameObject* root = Engine::BuildPrefab(sandbox, prefab, nullptr, building);
  return building.Ok() ? root : nullptr;
}

}  // namespace Velmora::Game
