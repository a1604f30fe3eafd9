/*
 * Maps scene names to builder functions, with an optional resolver as a fallback for names not in
 * the map. Both live in function-local statics, created on first use, so registration also works
 * during static initialisation.
 */
#include "engine/core/SceneRegistry.h"

namespace Velmora::Engine {

namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
  static std::map<std::string, SceneRegistry::Builder> builders;
  return builders;
}
SceneRegistry::Resolver& CurrentResolver() {
  static SceneRegistry::Resolver resolver;
  return resolver;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
void SceneRegistry::Unregister(const std::string& name) { Builders().erase(name); }
void SceneRegistry::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }
SceneRegistry::Resolver SceneRegistry::GetResolver() { return CurrentResolver(); }

SceneRegistry::Builder SceneRegistry::Find(const std::string& name) {
  // A direct registration wins over the resolver, which is asked only when the name is missing
  // from the map.
  if (auto it = Builders().find(name); it != Builders().end()) return it->second;
  if (CurrentResolver()) return CurrentResolver()(name);
  return {};
}

std::vector<std::string> SceneRegistry::RegisteredNames() {
  std::vector<std::string> names;
  // The map yields names in sorted order; scenes known only to the resolver are not listed.
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

}  // namespace Velmora::Engine
