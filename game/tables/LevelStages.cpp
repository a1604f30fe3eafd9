/*
 * Maps each scene name to a function that counts its stages, called anew on each Count rather than
 * stored as a number.
 */
#include "game/tables/LevelStages.h"

#include <map>

namespace Velmora {

namespace {
// Built on first use, so static initialisers in other files can register in any order.
std::map<std::string, std::function<std::optional<int>()>>& Counts() {
  static std::map<std::string, std::function<std::optional<int>()>> counts;
  return counts;
}
}  // namespace

bool LevelStages::Register(const std::string& scene, std::function<std::optional<int>()> stageCount) {
  // Registering a scene again replaces its function.
  Counts()[scene] = std::move(stageCount);
  return true;
}

void LevelStages::Unregister(const std::string& scene) { Counts().erase(scene); }

std::optional<int> LevelStages::Count(const std::string& scene) {
  auto it = Counts().find(scene);
  // Calling an empty function would throw, so it counts as none.
  if (it == Counts().end() || !it->second) return std::nullopt;
  return it->second();
}

std::vector<std::string> LevelStages::Scenes() {
  std::vector<std::string> scenes;
  for (const auto& [scene, count] : Counts()) scenes.push_back(scene);
  return scenes;
}

}  // namespace Velmora
