// Scenes by name. A scene is built by a function; the asset loader registers
// one for every scene file, and tests may register their own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmora::Engine {

class World;

class SceneRegistry {
 public:
  // Builds the scene's objects into the world; returns false (after logging) when it cannot.
  using Builder = std::function<bool(World&)>;
  // Answers a builder for names not registered directly (scene files), or an empty function.
  using Resolver = std::function<Builder(const std::string&)>;

  static void Register(const std::string& name, Builder builder);
  static void Unregister(const std::string& name);
  static void SetResolver(Resolver resolver);
  // The resolver in force (for a test that hides a scene file behind its own).
  static Resolver GetResolver();
  static Builder Find(const std::string& name);
  static bool Exists(const std::string& name) { return static_cast<bool>(Find(name)); }
  static std::vector<std::string> RegisteredNames();
};

}  // namespace Velmora::Engine
